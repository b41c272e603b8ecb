/*
 * Gives each registered text the font that the font map holds for the current language, on
 * registering and again each time the localization service raises OnLanguageChanged.
 */
#include "Scripts/Services/Localization/LocalizedFontDriver.h"

#include "Engine/UI/Text.h"
#include "Scripts/Services/Localization/Data/LocalizedFontMap.h"
#include "Scripts/Services/Localization/LocalizationService.h"

namespace Corvane::Services::Localization {

using namespace Engine;

LocalizedFontDriver::LocalizedFontDriver(LocalizationService& localization, const Data::LocalizedFontMap& fontMap)
    : _localization(&localization), _fontMap(&fontMap) {
    localization.OnLanguageChanged.Add(this, &LocalizedFontDriver::ApplyToAll);
}

void LocalizedFontDriver::Register(Text& text) {
    // Registering a text twice keeps one entry but still applies the font again.
    if (std::ranges::count(_texts, Ref(text)) == 0) {
        _texts.emplace_back(text);
    }
    Apply(text);
}

void LocalizedFontDriver::Unregister(Text& text) {
    std::erase(_texts, Ref(text));
}

void LocalizedFontDriver::Apply(Text& text) const {
    text.SetFont(_fontMap->GetFont(_localization->CurrentLanguageEnum()));
}

void LocalizedFontDriver::ApplyToAll() {
    // The loop dereferences every entry, so those that have become null must go first.
    std::erase(_texts, nullptr);
    for (const Ref<Text>& text : _texts) {
        Apply(*text);
    }
}

} // namespace Corvane::Services::Localization
