/*
 * Shows one cell of the tree, either a weapon with its tier's colours or nothing. Init and
 * SetEmpty can be called repeatedly as rows are reused, and both end in SetFilled, which resets
 * alpha, input and selection.
 */
#include "Scripts/UI/WeaponEvolution/WeaponEvolutionItem.h"

#include "Engine/Render/Material.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Scripts/UI/AngularShakeTween.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::UI::WeaponEvolution {

using namespace Engine;

namespace {
constexpr float SelectedScale = 1.1f;
}

void WeaponEvolutionItem::Awake() {
    // Subscribed once and reads the handler at the time of the tap, so Init can replace it without
    // subscribing again.
    button->OnClick.Add(this, [this] { _onClick(*this); });
}

void WeaponEvolutionItem::Init(const CannonModel& model, const ClickHandler& onClick) {
    if (_contentMat == nullptr) {
        // A copy of its own, made on the first Init, lets this cell turn grey without changing
        // others that use the same material.
        _contentMat = icon->GetMaterial()->Copy();
        icon->SetMaterial(_contentMat);
        bg->SetMaterial(_contentMat);
    }
    _model = &model;
    GetGameObject().SetName(model.id);
    _onClick = onClick;

    icon->SetSprite(model.icon);
    typeIcon->SetSprite(model.GetTypeIcon());
    frame->SetSprite(model.GetWeaponTierFrame());
    bg->SetColor(model.GetWeaponTierColor());
    if (selected) {
        selected->SetColor(model.GetWeaponTierColor());
    }
    SetFilled(true);
}

void WeaponEvolutionItem::SetEmpty() {
    _model = nullptr;
    _onClick = {};
    SetFilled(false);
}

void WeaponEvolutionItem::SetFilled(bool isFilled) const {
    // Hidden by alpha with its object left active; with raycasts off it catches no taps meanwhile.
    canvasGroup->SetAlpha(isFilled ? 1.0f : 0.0f);
    canvasGroup->SetBlocksRaycasts(isFilled);
    SetInteractable(isFilled);
    // Every refill drops the selection, so it has to be set again after Init.
    SetSelected(false);
}

void WeaponEvolutionItem::SetSelected(bool isSelected) const {
    if (selected) {
        selected->GetGameObject().SetActive(isSelected);
    }
    const Vector3 scale = Vector3::One * (isSelected ? SelectedScale : 1.0f);
    content->GetTransform().SetLocalScale(scale);
    frame->GetTransform().SetLocalScale(scale);
}

void WeaponEvolutionItem::SetInteractable(bool isInteractable) const {
    canvasGroup->SetInteractable(isInteractable);
}

void WeaponEvolutionItem::SetCanEvolve(bool canEvolve) {
    _canEvolve = canEvolve;
    // Greys icon and bg together, since they share the copied material. That exists only after the
    // first Init, which must therefore come before this call.
    _contentMat->SetFloat("_Desatur", canEvolve ? 0.0f : 1.0f);
}

void WeaponEvolutionItem::SetShakeEnabled(bool isEnabled, float delay) const {
    if (isEnabled) {
        shakeTween->Play(delay);
    } else {
        shakeTween->Stop();
    }
}

} // namespace Corvane::UI::WeaponEvolution
