/*
 * Builds a button for each supported language that has a flag, and shows or hides the panel with a
 * transition. Choosing a flag sets the language and closes the panel through the same path as a
 * tap on the background.
 */
#include "Scripts/UI/Dialogs/LanguageSelectionPopup.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Scripts/Services/Localization/Data/LocalizedFlagMap.h"
#include "Scripts/Services/Localization/LocalizationService.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;
using Services::Localization::LocalizationService;
using Services::Localization::Data::Language;
using Services::Localization::Data::LocalizedFlagMap;

void LanguageSelectionPopup::Construct(LocalizationService& localizationService, const LocalizedFlagMap& flagMap) {
    _localizationService = &localizationService;
    _flagMap = &flagMap;
}

void LanguageSelectionPopup::Awake() {
    _transition.emplace(*dialogRectTransform, *background, animationDuration);
    backgroundButton->OnClick.Add(this, &LanguageSelectionPopup::Close);
    for (const Language language : _localizationService->GetSupportedLanguagesEnum()) {
        if (const Sprite flag = _flagMap->GetFlag(language)) {
            Button& item = flagItemTemplate.Instantiate(itemsContainer);
            item.GetGameObject().SetName(ToString(language));
            item.GetComponent<Image>()->SetSprite(flag);
            // The language is captured by value, as the loop variable is gone by the time of the
            // click.
            item.OnClick.Add(this, [this, language] { SelectLanguage(language); });
        }
    }
}

void LanguageSelectionPopup::Open() {
    GetGameObject().SetActive(true);
    // A transition that is already running is left alone here, whereas Close interrupts it.
    if (!_transition->InTransition()) {
        StartRoutine(_transition->Show(nullptr));
    }
}

void LanguageSelectionPopup::Close() {
    // SelectLanguage closes without asking whether the panel is shown, so a hidden one has to be
    // accepted here.
    if (!GetGameObject().IsActiveInHierarchy()) {
        return;
    }
    if (_transition->InTransition()) {
        _transition->InterruptTransition();
    }
    // The object is deactivated only in the end callback, or the hiding would not be seen.
    StartRoutine(_transition->Hide({this, [this] { GetGameObject().SetActive(false); }}));
}

void LanguageSelectionPopup::SelectLanguage(Language language) {
    _localizationService->SetLanguage(language);
    Close();
}

} // namespace Corvane::UI::Dialogs
