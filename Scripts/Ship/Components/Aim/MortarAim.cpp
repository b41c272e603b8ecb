/*
 * Moves one circle for a group of mortars, which AddMortar and Release maintain. Each frame a
 * ready mortar, or else the first in the list, supplies the landing point, and the circle glides
 * there or to a resting point. Reload events drive the fill for the group as a whole: it counts as
 * ready while one mortar is.
 */
#include "Scripts/Ship/Components/Aim/MortarAim.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Weapon/Mortar.h"

#include <algorithm>

namespace Corvane::Ship::Components {

using namespace Engine;
using Weapon::Mortar;

namespace {

constexpr float SlideSeconds = 0.3f;
constexpr float NoTargetAlpha = 0.3f;
/// The circle rests where a shell would land at this share of its speed, under this many times the world's gravity.
constexpr float RestSpeedShare = 1.0f / 1.5f;
constexpr float RestGravityModifier = 8.0f;

} // namespace

void MortarAim::OnAwake() {
    _circleMaterial = circle->MakeMaterialUnique();
}

void MortarAim::OnDestroyAim() {
    Tweens::Kill(*_circleMaterial);
    // The mortars can outlive this indicator, so their events must drop it; a reference that has
    // gone empty is skipped.
    for (const Ref<Mortar>& mortar : _mortars) {
        if (mortar) {
            mortar->OnReloaded.RemoveAll(this);
            mortar->OnStartReload.RemoveAll(this);
        }
    }
    _mortars.clear();
}

// Only places the circle. The cannon joins the group through AddMortar, and until then UpdateAim
// shows no target.
void MortarAim::SetAim(Weapon::Cannon& cannon) {
    circle->GetTransform().SetPosition(cannon.GetTransform().Position());
    Show();
}

void MortarAim::AddMortar(Mortar& mortar) {
    // Adding a mortar twice would subscribe the handlers twice.
    if (std::find(_mortars.begin(), _mortars.end(), Ref(mortar)) != _mortars.end()) {
        return;
    }
    _mortars.emplace_back(mortar);
    mortar.OnReloaded.Add(this, &MortarAim::OnMortarReloaded);
    mortar.OnStartReload.Add(this, &MortarAim::OnMortarStartReload);
    OnMortarReloaded();
}

bool MortarAim::Release(Weapon::Cannon& cannon) {
    cannon.OnReloaded.RemoveAll(this);
    cannon.OnStartReload.RemoveAll(this);
    std::erase(_mortars, Ref(cannon));
    // Also true if the list was empty before the call.
    return _mortars.empty();
}

Ref<Mortar> MortarAim::FindReadyMortar() const {
    const auto ready = std::ranges::find_if(_mortars, [](const Ref<Mortar>& mortar) { return mortar->IsReady(); });
    return ready != _mortars.end() ? *ready : nullptr;
}

void MortarAim::UpdateAim() {
    Show();
    // The empty check also protects the call to front() below.
    if (IsShipDead() || _mortars.empty()) {
        ShowNoTarget();
        return;
    }
    const auto readyMortar = FindReadyMortar();
    const Mortar& mortar = readyMortar ? *readyMortar : *_mortars.front();
    if (const auto landing = FindLandingPosition(mortar)) {
        SlideTowards(*landing);
        // Assigning a whole colour also undoes the faint alpha that ShowNoTarget leaves behind.
        circle->color = readyMortar ? Color::White : Settings().reloadColor;
        particle->SetActive(static_cast<bool>(readyMortar));
    } else {
        SlideTowards(DefaultPoint(mortar));
        ShowNoTarget();
        particle->SetActive(false);
    }
}

// Empty without a target, with the closest one outside the sector, or when the mortar finds no
// landing point for it.
std::optional<Vector3> MortarAim::FindLandingPosition(const Mortar& mortar) const {
    const auto target = Side()->GetClosestTarget();
    return target && Side()->IsInSector(target->Position())
               ? mortar.TryGetLandingPosition(*target, Side()->GetRigidbody())
               : std::nullopt;
}

Vector3 MortarAim::DefaultPoint(const Mortar& mortar) const {
    const float speed = mortar.ProjectileSpeed() * RestSpeedShare;
    // Speed squared over gravity is the flat range of a 45 degree shot. A projectile speed of 30
    // rests at 20, and with a gravity of -9.81 that gives 400 / 78.48, about 5.1 units from the
    // ship.
    const float distance = speed * speed / (RestGravityModifier * -Physics::Gravity.y);
    return (Side()->GetTransform().Position() + Side()->GetDirectionVector() * distance).Horizontal();
}

void MortarAim::SlideTowards(Vector3 point) {
    Transform& transform = circle->GetTransform();
    // The step is a share of the remaining gap, so the circle slows as it nears: a frame of 0.03
    // seconds covers a tenth of it.
    transform.SetPosition(Vector3::Lerp(transform.Position(), point, Time::DeltaTime() / SlideSeconds));
}

void MortarAim::ShowNoTarget() {
    circle->color.a = NoTargetAlpha;
}

void MortarAim::Show() {
    circle->GetGameObject().SetActive(true);
}

void MortarAim::Hide() {
    circle->GetGameObject().SetActive(false);
}

// AddMortar calls this too, hence the check: a mortar that joins while all reload must not
// complete the fill.
void MortarAim::OnMortarReloaded() {
    if (FindReadyMortar()) {
        circle->color = Color::White;
        CompleteFill(*_circleMaterial);
        particle->SetActive(true);
    }
}

void MortarAim::OnMortarStartReload(float cooldown) {
    // While another mortar is ready, a shot changes nothing. Once none is, each further start
    // restarts the fill with its own cooldown, and the first mortar to finish completes it.
    if (!FindReadyMortar()) {
        StartFill(*_circleMaterial, cooldown);
        particle->SetActive(false);
    }
}

} // namespace Corvane::Ship::Components
