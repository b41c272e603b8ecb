#pragma once

namespace Corvane::Saves {

/// Saves store these numbers.
enum class TutorialType { Base, Equipment, Upgrade, Boarding };

} // namespace Corvane::Saves
