#include "Scripts/UI/Weapon/WeaponView.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Scripts/UI/Dialogs/WeaponPreviewDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::UI::Weapon {

using namespace Engine;

void WeaponView::Start() {
    button->OnClick.Add(this, &WeaponView::OpenPreview);
}

void WeaponView::SetItem(const CannonModel& model) {
    _model = &model;
    icon->SetSprite(model.icon);
    frame->SetSprite(model.GetWeaponTierFrame());
    background->SetColor(model.GetWeaponTierColor());
    ConfigPreview(model);
}

void WeaponView::ConfigPreview(const CannonModel& model) {
    if (!_preview) {
        _preview = _dialogsManager->GetDialog<WeaponPreviewDialog>();
    }
    _preview->SetItem(&model);
}

void WeaponView::OpenPreview() {
    // A preview that is still fading out would not show, and its camera would be left running.
    if (_model == nullptr || _preview->InTransition()) {
        return;
    }
    ConfigPreview(*_model); // Every view shares the one preview.
    _preview->StartShowCannon();
    _preview->ShowDialog();
}

} // namespace Corvane::UI::Weapon
