/*
 * Declares the preview dialog, which takes a model in SetItem and gives it to the renderer in
 * StartShowCannon.
 */
#pragma once

#include "Scripts/UISystem/Dialogs/FadeDialog.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane {

class CannonPreviewRenderer;

/// A close look at a weapon, slowly turning.
class WeaponPreviewDialog final : public UISystem::Dialogs::FadeDialog {
public:
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<CannonPreviewRenderer> previewRenderer;
    Engine::Ref<Engine::Text> titleText;
    std::vector<Engine::Ref<Engine::Image>> coloredImages;

    // Has to come before SetItem, which translates the title through this service.
    void Construct(const Services::Localization::LocalizationService& localizationService) {
        _localizationService = &localizationService;
    }

    /// Null is ignored.
    void SetItem(const Weapon::Data::CannonModel* model);
    // Does nothing until SetItem has been given a model.
    void StartShowCannon() const;
    void HideDialog() override;

private:
    void Awake() override;

    const Services::Localization::LocalizationService* _localizationService = nullptr;
    // Not owned, so the model must live as long as it may be shown. HideDialog leaves it set.
    const Weapon::Data::CannonModel* _modelToShow = nullptr;
};

} // namespace Corvane
