#pragma once

namespace Corvane::Services::Localization::Data {

/// The term store and the settings know these by their names.
enum class Language { English, German, Italian, Portuguese, Spanish, French, Ukrainian, Polish, Turkish };

} // namespace Corvane::Services::Localization::Data
