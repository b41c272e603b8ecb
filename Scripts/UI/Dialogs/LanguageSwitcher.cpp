/*
 * Keeps a flag image in step with the current language while enabled, and opens the selection
 * popup on a click.
 */
#include "Scripts/UI/Dialogs/LanguageSwitcher.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Scripts/Services/Localization/Data/LocalizedFlagMap.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/UI/Dialogs/LanguageSelectionPopup.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;

void LanguageSwitcher::Construct(Services::Localization::LocalizationService& localizationService,
                                 const Services::Localization::Data::LocalizedFlagMap& flagMap) {
    _localizationService = &localizationService;
    _flagMap = &flagMap;
}

void LanguageSwitcher::Awake() {
    button->OnClick.Add(popup, &LanguageSelectionPopup::Open);
}

void LanguageSwitcher::OnEnable() {
    _localizationService->OnLanguageChanged.Add(this, &LanguageSwitcher::UpdateFlag);
    // The language may have changed while the component was disabled and not subscribed, so the
    // flag is brought up to date at once.
    UpdateFlag();
}

void LanguageSwitcher::OnDisable() {
    // Pairs with the Add in OnEnable; without it, every further enabling would subscribe once
    // more.
    _localizationService->OnLanguageChanged.Remove(this, &LanguageSwitcher::UpdateFlag);
}

void LanguageSwitcher::UpdateFlag() {
    // A language without a flag leaves the previous picture in place.
    if (const Sprite flag = _flagMap->GetFlag(_localizationService->CurrentLanguageEnum())) {
        flagImage->SetSprite(flag);
    }
}

} // namespace Corvane::UI::Dialogs
