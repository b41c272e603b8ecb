/*
 * Picks the typeface for a language from an editable table, with one shared fallback for languages
 * that have none.
 */
#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"
#include "Scripts/Services/Localization/Data/Language.h"

namespace Engine {
class Font;
}

namespace Corvane::Services::Localization::Data {

/// The typeface of running text in each language.
class LocalizedFontMap final : public Engine::DataAsset {
public:
    Engine::OrderedMap<Language, const Engine::Font*> fonts;
    // Not owned. While it is null, GetFont can return null, and callers have to allow for that.
    const Engine::Font* defaultFallback = nullptr;

    const Engine::Font* GetFont(Language language) const {
        if (!fonts.Contains(language)) {
            Engine::Log::Warning(fmt::format("[Font] No mapping for {}, using fallback", language));
        }
        const Engine::Font* const font = fonts.GetOr(language);
        // A language that is listed with a null font ends here as well, but without the warning
        // above.
        return font != nullptr ? font : defaultFallback;
    }
};

} // namespace Corvane::Services::Localization::Data
