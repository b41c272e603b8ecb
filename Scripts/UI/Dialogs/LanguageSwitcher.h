/*
 * Declares the button that shows the current flag, wired to a popup assigned from outside.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::Services::Localization::Data {
class LocalizedFlagMap;
}

namespace Corvane::UI::Dialogs {

class LanguageSelectionPopup;

/// The current language's flag, which opens the choice of languages.
class LanguageSwitcher final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> flagImage;
    // Awake binds the button directly to this popup's Open, so it has to be set by then.
    Engine::Ref<LanguageSelectionPopup> popup;

    // Has to run before the first OnEnable, which uses both. Only addresses are kept, so both
    // objects must outlive the component.
    void Construct(Services::Localization::LocalizationService& localizationService,
                   const Services::Localization::Data::LocalizedFlagMap& flagMap);
    void UpdateFlag();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Services::Localization::LocalizationService* _localizationService = nullptr;
    const Services::Localization::Data::LocalizedFlagMap* _flagMap = nullptr;
};

} // namespace Corvane::UI::Dialogs
