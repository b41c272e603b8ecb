/*
 * Fills the preview with a weapon's title and tier tint, and starts or stops the renderer that
 * shows it.
 */
#include "Scripts/UI/Dialogs/WeaponPreviewDialog.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/UI/Weapon/CannonPreviewRenderer.h"
#include "Scripts/UI/Weapon/TierTint.h"

namespace Corvane {

using namespace Engine;

void WeaponPreviewDialog::Awake() {
    FadeDialog::Awake();
    backButton->OnClick.Add(this, &WeaponPreviewDialog::HideDialog);
}

void WeaponPreviewDialog::SetItem(const Weapon::Data::CannonModel* model) {
    if (model == nullptr) {
        return;
    }
    // Kept for StartShowCannon, which is a separate call: setting an item does not start the
    // renderer.
    _modelToShow = model;
    titleText->SetText(_localizationService->GetTranslationText(model->Title()));
    UI::Weapon::TintByTier(coloredImages, *model);
}

void WeaponPreviewDialog::StartShowCannon() const {
    if (_modelToShow != nullptr) {
        previewRenderer->StartShowCannon(*_modelToShow);
    }
}

void WeaponPreviewDialog::HideDialog() {
    FadeDialog::HideDialog();
    // Ends what StartShowCannon began, and runs even if nothing was started.
    previewRenderer->StopShowCannon();
}

} // namespace Corvane
