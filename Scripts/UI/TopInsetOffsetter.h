#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::UI {

/// Marks what would have to move down under a notch. No device that the game runs on needs that: the safe area of the
/// screens is enough.
class TopInsetOffsetter final : public Engine::Component {
public:
    static constexpr bool HasTopSafeAreaInset() { return false; }
};

} // namespace Corvane::UI
