/*
 * Counts how long the player's ship stays near a ship that can be boarded, and starts the boarding
 * once the count is full. Each frame Update looks for the nearest candidate, and either passes it
 * to Count and then ApplyPressure, or drops the count through ResetCooldown. These steps share
 * _cooldownTarget, which Count sets and ResetCooldown clears. A lost boarding comes back through
 * HandleBoardingFinished and bars that ship in IsCandidate until FindCandidate sees it dead or far
 * enough away.
 */
#include "Scripts/Crew/PlayerBoardingCooldown.h"

#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Crew/BoardingController.h"
#include "Scripts/Extensions/FloatExtensions.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Interfaces/IDamageSource.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialManager.h"
#include "Scripts/UI/Boarding/AttachedBoardingCooldown.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/UnitEntity.h"

namespace Corvane::Crew {

using namespace Engine;
using namespace BoardingParty;
using Tutorial::Boarding::BoardingTutorialManager;

namespace {

constexpr float PressureInterval = 1.0f; ///< Seconds.
constexpr float PressureDamage = 1.0f;
constexpr float PartingMargin = 2.0f; ///< Beyond the reach.
constexpr float CrewlessSpeedUp = 3.0f;

struct DurationOverride {
    std::optional<float> seconds;
};

} // namespace

class PlayerBoardingCooldown::BoardingDamageSource final : public Interfaces::IDamageSource {
public:
    bool IsPlayer() const override { return true; }
    Interfaces::DamageType GetDamageType() const override { return Interfaces::DamageType::Crew; }
    bool ShowDamageNumber() const override { return false; }
};

std::optional<float> PlayerBoardingCooldown::OverrideCooldownDuration() {
    return PerRun<DurationOverride>().seconds;
}

void PlayerBoardingCooldown::SetOverrideCooldownDuration(std::optional<float> seconds) {
    PerRun<DurationOverride>().seconds = seconds;
}

// The tutorial's ship takes the plain setting, before the override or the walkover can change it.
// For other ships, a crew lost on either side divides the time by three, so 6 seconds become 2.
float PlayerBoardingCooldown::GetCooldownDuration(const Interfaces::IShipUnit& target) const {
    if (BoardingTutorialManager::IsOpenShip(target, 2)) {
        return _gameSettings->boardingCooldownDuration;
    }
    const float duration = OverrideCooldownDuration().value_or(_gameSettings->boardingCooldownDuration);
    const bool isWalkover = _gameSettings->IsCrewlessBoardingEnabled() && (IsCrewLost(target) || IsCrewLost(*Unit()));
    return isWalkover ? duration / CrewlessSpeedUp : duration;
}

// Update calls this in each frame without a candidate. Taking the target out first means that the
// event with 0 is raised once per ended count, not in each idle frame.
void PlayerBoardingCooldown::ResetCooldown() {
    const ShipRef target = std::exchange(_cooldownTarget, nullptr);
    _damageTimer = 0.0f;
    _currentCooldownTime = 0.0f;
    ReturnRing();
    if (target) {
        OnBoardingCooldownProgress.Raise(target, 0.0f);
    }
}

void PlayerBoardingCooldown::Start() {
    if (boardingController) {
        boardingController->OnBoardingFinished.Add(this, &PlayerBoardingCooldown::HandleBoardingFinished);
    }
}

void PlayerBoardingCooldown::Update() {
    if (const ShipRef candidate = IsOnTheLookout() ? FindCandidate() : nullptr) {
        Count(candidate);
        ApplyPressure();
    } else {
        ResetCooldown();
    }
}

ShipRef PlayerBoardingCooldown::Unit() const {
    return boardingController ? boardingController->Unit() : nullptr;
}

bool PlayerBoardingCooldown::IsOnTheLookout() const {
    const ShipRef unit = Unit();
    // The test of unit must come before the calls on it. It also covers boardingController, since
    // Unit gives null without one.
    return _gameSettings->enableBoarding && unit && IsCrewed(*unit) && !unit->IsDead() && !unit->IsBoarded() &&
           !boardingController->IsBoarding() && _unitsRegistry->TryGetUnit(&unit->GetTransform());
}

ShipRef PlayerBoardingCooldown::FindCandidate() {
    const ShipRef unit = Unit();
    // Half the length is added because distances run from the ship's own position: a scan radius
    // of 10 and a length of 8 give a reach of 14. A living ship that beat the player is then
    // barred until it is more than 16 away.
    const float reach = _gameSettings->boardingScanRadius + unit->GetShipLength() * 0.5f;
    if (_lastDefeatedTarget &&
        (_lastDefeatedTarget->IsDead() || Distance(*unit, *_lastDefeatedTarget) > reach + PartingMargin)) {
        _lastDefeatedTarget = nullptr;
    }

    const Vector3 position = unit->GetTransform().Position();
    ShipRef nearest;
    float nearestSqrDistance = Math::Infinity;
    for (const Ref<Units::UnitEntity>& other : _unitsRegistry->Units()) {
        const float sqrDistance = other ? (other->GetTransform().Position() - position).SqrMagnitude() : Math::Infinity;
        // Squared distances spare a root per unit. IsCandidate comes last, so it is asked only
        // about a ship nearer than the best so far, and of two equally near ships the first one
        // stays.
        if (sqrDistance <= FloatExtensions::GetSqr(reach) && sqrDistance < nearestSqrDistance &&
            IsCandidate(other.As<Interfaces::IShipUnit>())) {
            nearest = other.As<Interfaces::IShipUnit>();
            nearestSqrDistance = sqrDistance;
        }
    }
    return nearest;
}

bool PlayerBoardingCooldown::IsCandidate(ShipRef ship) const {
    // Ships that are already boardable are passed over here; PlayerBoardingUI offers its button
    // for those.
    return boardingController->CanBoard(ship) && ship != _lastDefeatedTarget && !ship->IsBoardable() &&
           Unit()->IsWithinCapsuleRange(ship.Get(), _gameSettings->boardingScanRadius) &&
           !BoardingTutorialManager::IsOpenShip(*ship, 0);
}

void PlayerBoardingCooldown::Count(ShipRef candidate) {
    if (candidate != _cooldownTarget) {
        ResetCooldown();
        _cooldownTarget = candidate;
        // A full timer lets the first hit land in this same frame, as ApplyPressure runs right
        // after Count. It must be set after ResetCooldown, which zeroes it.
        _damageTimer = PressureInterval;
    }
    _currentCooldownTime += Time::DeltaTime();
    const float duration = GetCooldownDuration(*candidate);
    // Testing for a full count first keeps a duration of zero away from the division below.
    const bool isFull = _currentCooldownTime >= duration;
    ShowProgress(isFull ? 1.0f : _currentCooldownTime / duration);
    if (isFull) {
        // The count is cleared before the boarding starts, and ApplyPressure then finds no target
        // and does no damage. The parameter still holds the ship after _cooldownTarget has let go
        // of it.
        ResetCooldown();
        boardingController->StartBoarding(candidate);
    }
}

void PlayerBoardingCooldown::ShowProgress(float progress) {
    if (!_activeCooldownUI && uiPool != nullptr) {
        _activeCooldownUI = uiPool->GetFromPool<UI::Boarding::AttachedBoardingCooldown>();
        if (_activeCooldownUI) {
            _activeCooldownUI->Init(_cooldownTarget->GetTransform(), Unit()->GetTransform());
            _activeCooldownUI->SetParams(cooldownUIOffset, cooldownUIScale);
        }
    }
    if (_activeCooldownUI) {
        _activeCooldownUI->UpdateProgress(progress);
        _activeCooldownUI->UpdateMovement();
    }
    OnBoardingCooldownProgress.Raise(_cooldownTarget, progress);
}

void PlayerBoardingCooldown::ReturnRing() {
    if (const auto ring = std::exchange(_activeCooldownUI, nullptr)) {
        uiPool->ReturnToPool(*ring);
    }
}

void PlayerBoardingCooldown::ApplyPressure() {
    if (!_cooldownTarget) {
        return;
    }
    _damageTimer += Time::DeltaTime();
    if (_damageTimer >= PressureInterval) {
        _damageTimer = 0.0f;
        _cooldownTarget->GetDamage(BoardingDamageSource(), PressureDamage);
    }
}

void PlayerBoardingCooldown::HandleBoardingFinished(ShipRef target, bool success) {
    if (!success) {
        _lastDefeatedTarget = target;
    }
}

} // namespace Corvane::Crew
