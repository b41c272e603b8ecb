/*
 * Draws one cannon's line of fire, shaped once from its range and then moved with it each frame.
 * SetAim subscribes to the cannon's reload events, which drive the material's fill, while
 * UpdateAim decides on visibility, place and colour. OnAwake must have run before SetAim, which
 * uses the line and its material.
 */
#include "Scripts/Ship/Components/Aim/LineAim.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Weapon/Cannon.h"

namespace Corvane::Ship::Components {

using namespace Engine;

namespace {

/// Seconds that the line outlasts its target, so that it does not flicker at the edge of the sector.
constexpr double HideDelay = 0.2;
constexpr float RangePerPoint = 10.0f;
constexpr float PointSpacing = 5.0f;
constexpr float ShrinkPerPoint = 0.04f;

} // namespace

bool LineAim::Release(Weapon::Cannon& cannon) {
    return _cannon == &cannon;
}

void LineAim::OnAwake() {
    _aimLine = GetComponent<LineRenderer>();
    // The fill is written to this material, so sharing it would make other lines fill too.
    _aimMaterial = _aimLine->MakeMaterialUnique();
}

void LineAim::OnDestroyAim() {
    Tweens::Kill(*_aimMaterial);
}

void LineAim::SetAim(Weapon::Cannon& cannon) {
    _cannon = cannon;
    cannon.OnReloaded.Add(this, &LineAim::OnCannonReloaded);
    cannon.OnStartReload.Add(this, &LineAim::OnCannonStartReload);
    ShapeLine();
    Place(cannon.GetTransform().Position(), cannon.GetTransform().Forward());
    // Starts from a full, ready look without waiting for an event; the line stays hidden until
    // UpdateAim finds a target.
    OnCannonReloaded();
    Hide();
}

// A range of 100 gives 10 points, at x from 0 to 45, and a scale of 0.6, so the line ends 27 units
// out in the parent's space. The scale reaches zero at a range of 250, so ranges must stay below
// that.
void LineAim::ShapeLine() {
    const Weapon::Data::CannonModel& model = *_cannon->Model();
    const float points = model.BaseStats().GetOr(StatsSystem::Data::WeaponStatType::Range) / RangePerPoint;
    _aimLine->width = model.aimWidthMultiplier + 1.0f;
    _aimLine->positions.clear();
    for (int i = 0; i < std::lround(points); ++i) {
        _aimLine->positions.push_back(Vector3::Right * (PointSpacing * static_cast<float>(i)));
    }
    GetTransform().SetLocalScale({1.0f - ShrinkPerPoint * points, 1.0f, 1.0f});
}

void LineAim::Place(Vector3 start, Vector3 direction) {
    // The line runs along local x, not forward, hence the quarter turn: a direction with a yaw of
    // 90 needs no rotation.
    GetTransform().SetPositionAndRotation(start, Quaternion::Euler(0.0f, direction.Yaw() - 90.0f, 0.0f));
}

void LineAim::UpdateAim() {
    if (!IsShipDead() && Side()->CheckFire(*_cannon, Side()->GetTargetInLine(_cannon->FireDirection())).canFire) {
        _lastValidTime = Time::PreciseGameTime();
    }
    // With the last valid target at 10.0 seconds, the line still follows the cannon at 10.1 and is
    // hidden at 10.3. A ship's death takes the same path, so its line also lingers briefly.
    if (Time::PreciseGameTime() - _lastValidTime > HideDelay) {
        Hide();
        return;
    }
    const auto ship = Side()->GetRigidbody();
    Place(_cannon->FirePointPosition(), _cannon->GetAimDirection(ship ? ship->LinearVelocity() : Vector3::Zero));
    _aimLine->color = _cannon->IsReady() ? Settings().readyColor : Settings().reloadColor;
    Show();
}

void LineAim::Show() {
    _aimLine->SetEnabled(true);
}

void LineAim::Hide() {
    _aimLine->SetEnabled(false);
}

void LineAim::OnCannonReloaded() {
    _aimLine->color = Settings().readyColor;
    CompleteFill(*_aimMaterial);
}

void LineAim::OnCannonStartReload(float cooldown) {
    StartFill(*_aimMaterial, cooldown);
}

} // namespace Corvane::Ship::Components
