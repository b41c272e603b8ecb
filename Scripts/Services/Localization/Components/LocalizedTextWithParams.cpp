/*
 * Keeps a text translated while the component is enabled, by subscribing to language changes and
 * rebuilding the whole string each time.
 */
#include "Scripts/Services/Localization/Components/LocalizedTextWithParams.h"

#include "Engine/UI/Text.h"
#include "Scripts/Services/Localization/LocalizationService.h"

namespace Corvane::Services::Localization::Components {

using namespace Engine;

void LocalizedTextWithParams::OnEnable() {
    _localizationService->OnLanguageChanged.Add(this, &LocalizedTextWithParams::UpdateText);
    // The language may have changed while nothing was subscribed, so the text is refreshed at
    // once.
    UpdateText();
}

void LocalizedTextWithParams::OnDisable() {
    _localizationService->OnLanguageChanged.Remove(this, &LocalizedTextWithParams::UpdateText);
}

void LocalizedTextWithParams::UpdateText() {
    std::vector<std::string> arguments;
    arguments.reserve(parameters.size());
    for (const std::string& key : parameters) {
        // The position in the list is the argument's index: the second key fills {1} in the
        // translation.
        arguments.push_back(_localizationService->GetTranslationText(key));
    }
    text->SetText(_localizationService->GetTranslationTextWith(textKey, arguments));
}

} // namespace Corvane::Services::Localization::Components
