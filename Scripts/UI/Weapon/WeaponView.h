/*
 * Shows one weapon's picture and opens a preview dialog on a tap. Construct must supply the
 * dialogs manager before the first SetItem, which fetches the preview through it and keeps it for
 * later calls.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace Corvane {
class WeaponPreviewDialog;
}

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Corvane::UI::Weapon {

/// A weapon's picture in its tier's frame. A tap on it opens the preview.
class WeaponView final : public Engine::Component {
public:
    using CannonModel = Corvane::Weapon::Data::CannonModel;

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> frame;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Engine::Button> button;

    void Construct(UISystem::Dialogs::DialogsManager& dialogsManager) { _dialogsManager = &dialogsManager; }

    void SetItem(const CannonModel& model);

private:
    void Start() override;

    void ConfigPreview(const CannonModel& model);
    void OpenPreview();

    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    Engine::Ref<WeaponPreviewDialog> _preview;
    // Not owned, so the model must outlive its use here. Null until the first SetItem, and a tap
    // does nothing until then.
    const CannonModel* _model = nullptr;
};

} // namespace Corvane::UI::Weapon
