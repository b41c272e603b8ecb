#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Services/Localization/Data/Language.h"
#include "Scripts/UISystem/Transitions/SimpleDialogTransition.h"

#include <optional>

namespace Engine {
class Button;
class Image;
class RectTransform;
} // namespace Engine

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::Services::Localization::Data {
class LocalizedFlagMap;
}

namespace Corvane::UI::Dialogs {

/// One flag for each language. It belongs to its LanguageSwitcher, and is not known to the DialogsManager.
class LanguageSelectionPopup final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> dialogRectTransform;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Button> backgroundButton;
    float animationDuration = 0.3f;
    Engine::Template<Engine::Button> flagItemTemplate; ///< The flag goes into the Image on the button's object.
    Engine::Ref<Engine::Transform> itemsContainer;

    void Construct(Services::Localization::LocalizationService& localizationService,
                   const Services::Localization::Data::LocalizedFlagMap& flagMap);

    void Open();
    void Close();
    void SelectLanguage(Services::Localization::Data::Language language);

private:
    void Awake() override;

    Services::Localization::LocalizationService* _localizationService = nullptr;
    const Services::Localization::Data::LocalizedFlagMap* _flagMap = nullptr;
    std::optional<UISystem::Transitions::SimpleDialogTransition> _transition;
};

} // namespace Corvane::UI::Dialogs
