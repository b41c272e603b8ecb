/*
 * Wears down two crews against each other for as long as their ships stay in a fight. Contacts and
 * forced starts create one pair per target, and Update then goes through the pairs each frame,
 * either ending them or draining both crews. A list of forced targets, kept apart from the pairs,
 * overrides the usual reasons to stop. Damage adds up in the pair and is shown in batches, while
 * events tell listeners when fights start and end.
 */
#include "Scripts/Crew/CrewSkirmishManager.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/StatusEffects/EliteCrewEffect.h"
#include "Scripts/StatusEffects/StatusEffectsController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Scripts/VFX/DamageNumberSpawner.h"

namespace Corvane::Crew {

using namespace Engine;
using Interfaces::IShipUnit;

namespace {

constexpr float DrainPerSecond = 0.25f; ///< Of the smaller crew's maximum, from both.
constexpr float DefaultDamagePercent = 10.0f;

bool IsManned(const IShipUnit& ship) {
    return ship.GetCrewComponent() && ship.GetCrewComponent()->IsActiveAndEnabled();
}

bool CanFight(const IShipUnit& ship) {
    return IsManned(ship) && !ship.GetCrewComponent()->IsDead() && !ship.GetHealthComponent()->IsDead();
}

// A ship that can already be boarded no longer resists, so an ordinary fight with it neither
// starts nor goes on.
bool CanResist(const IShipUnit& ship) {
    return CanFight(ship) && !ship.IsBoardable();
}

} // namespace

void CrewSkirmishManager::Construct(const Game::GameSettings* settings, VFX::DamageNumberSpawner* damageNumberSpawner) {
    _settings = settings;
    _damageNumberSpawner = damageNumberSpawner;
}

void CrewSkirmishManager::Init(ShipRef self) {
    _selfUnit = self.As<Units::ShipUnitEntity>();
}

void CrewSkirmishManager::RegisterCollision(ShipRef target) {
    if (!IsSkirmishEnabled() || !target || !IsManned(*target)) {
        return;
    }
    // A forced target skips the tests of crew, alliance and position, and goes straight to its
    // pair.
    if (!IsForced(target) && (!CanResist(*target) || !CanSelfFight() || _selfUnit->IsAlly(target.Get()) ||
                              !CheckGeometry(*_selfUnit, *target))) {
        return;
    }
    if (SkirmishPair* const pair = FindPair(target)) {
        // A repeated contact only renews the time, which keeps the grace period from running out.
        pair->lastCollisionTime = Time::GameTime();
    } else {
        StartPair(target, false);
    }
}

void CrewSkirmishManager::ForceStartSkirmish(ShipRef target) {
    if (!target) {
        return;
    }
    // The target is listed before the pair starts, so listeners of the start event, and the next
    // Update, already find it forced.
    if (!IsForced(target)) {
        _forcedBoardingUnits.push_back(target);
    }
    if (SkirmishPair* const pair = FindPair(target)) {
        pair->isForced = true;
    } else {
        StartPair(target, true);
    }
}

// Leaves the pair in place. The next Update judges it by its last contact, so the fight may end at
// once if the hulls have not touched for longer than the grace period.
void CrewSkirmishManager::ForceStopSkirmish(ShipRef target) {
    std::erase(_forcedBoardingUnits, target);
}

bool CrewSkirmishManager::IsSkirmishing(ShipRef target) const {
    return std::ranges::find(_activePairs, target, &SkirmishPair::target) != _activePairs.end();
}

bool CrewSkirmishManager::IsSkirmishEnabled() const {
    return _settings != nullptr && _settings->enableCrewSkirmish;
}

float CrewSkirmishManager::DamagePercent() const {
    return _settings != nullptr ? _settings->skirmishDamagePercent : DefaultDamagePercent;
}

bool CrewSkirmishManager::CheckGeometry(const IShipUnit& self, const IShipUnit& target,
                                        std::optional<float> customThreshold) const {
    const Transform& own = self.GetTransform();
    // The absolute value lets ships on opposite courses count as parallel. At 10 degrees the limit
    // is about 0.985.
    if (std::abs(Vector3::Dot(own.Forward(), target.GetTransform().Forward())) < _minDotProduct) {
        return false;
    }
    const float shorter = std::min(self.GetShipLength(), target.GetShipLength());
    const float longer = std::max(self.GetShipLength(), target.GetShipLength());
    // The centres may lie this far apart along the keel. For lengths of 10 and 20 it is 10 * 0.2 +
    // 10 = 12: the hulls would just touch end to end at 15, so 3 units of overlap remain, which is
    // 0.3 of the shorter one.
    const float maxOffset = shorter * (0.5f - customThreshold.value_or(longitudinalOffsetThreshold)) + longer * 0.5f;
    return std::abs(own.InverseTransformPoint(target.GetTransform().Position()).z) <= maxOffset;
}

void CrewSkirmishManager::Awake() {
    // The cosine is taken once, on waking, so a later change of maxAngleDeviation has no effect on
    // the test.
    _minDotProduct = std::cos(maxAngleDeviation * Math::Deg2Rad);
}

void CrewSkirmishManager::Update() {
    if (!CanSelfFight()) {
        StopAllSkirmishes();
        return;
    }
    // Listeners may add pairs, so none is held across a call.
    for (size_t index = _activePairs.size(); index-- > 0;) {
        if (ShouldStop(_activePairs[index])) {
            StopPair(index);
        } else {
            ApplyDamage(_activePairs[index].target);
        }
    }
}

// The pointer leads into the vector and holds only until a pair is added or removed.
CrewSkirmishManager::SkirmishPair* CrewSkirmishManager::FindPair(ShipRef target) {
    const auto found = std::ranges::find(_activePairs, target, &SkirmishPair::target);
    return found != _activePairs.end() ? &*found : nullptr;
}

bool CrewSkirmishManager::IsForced(ShipRef target) const {
    return std::ranges::find(_forcedBoardingUnits, target) != _forcedBoardingUnits.end();
}

bool CrewSkirmishManager::CanSelfFight() const {
    return _selfUnit && CanFight(*_selfUnit);
}

void CrewSkirmishManager::StartPair(ShipRef target, bool isForced) {
    const float now = Time::GameTime();
    _activePairs.push_back(
        {.target = target, .lastCollisionTime = now, .startTime = now, .isForced = isForced, .lastFlushTime = now});
    OnSkirmishStarted.Raise(target);
    OnSkirmishStateChanged.Raise();
}

bool CrewSkirmishManager::ShouldStop(const SkirmishPair& pair) const {
    // A target that is gone or sunk ends even a forced fight, so this comes before the forced
    // test.
    if (!pair.target || pair.target->IsDead()) {
        return true;
    }
    if (IsForced(pair.target)) {
        return false;
    }
    const bool hasLostContact = Time::GameTime() - pair.lastCollisionTime > collisionExitGracePeriod;
    return !IsSkirmishEnabled() || !CanResist(*pair.target) || hasLostContact ||
           !CheckGeometry(*_selfUnit, *pair.target);
}

void CrewSkirmishManager::StopPair(size_t index) {
    // Copied, because the erase destroys the pair while the event still needs its target. Flushing
    // first shows the damage that had not yet reached a number.
    const ShipRef target = _activePairs[index].target;
    Flush(_activePairs[index]);
    _activePairs.erase(_activePairs.begin() + static_cast<ptrdiff_t>(index));
    OnSkirmishStopped.Raise(target);
    OnSkirmishStateChanged.Raise();
}

void CrewSkirmishManager::StopAllSkirmishes() {
    if (_activePairs.empty()) {
        return;
    }
    // The list is emptied before the first event, so listeners find no active fight, and a pair
    // they start is not part of this loop. The state change is raised once, after them all.
    for (SkirmishPair& pair : std::exchange(_activePairs, {})) {
        Flush(pair);
        OnSkirmishStopped.Raise(pair.target);
    }
    _forcedBoardingUnits.clear();
    OnSkirmishStateChanged.Raise();
}

void CrewSkirmishManager::ApplyDamage(ShipRef target) {
    const Ref<CrewComponent> ownCrew = _selfUnit->crewComponent;
    const Ref<CrewComponent> targetCrew = target->GetCrewComponent();
    // The pair is left alone here. A forced one may thus outlast the enemy crew, with no more
    // damage dealt to either side.
    if (!targetCrew || targetCrew->IsDead()) {
        return;
    }
    // Both sides lose the same base amount, set by the smaller crew. With maximums of 80 and 120
    // that is 20 a second, or 0.4 in a frame of 0.02 seconds. The multiplier then changes only the
    // enemy's loss.
    const float selfDamage =
        Time::DeltaTime() * std::min(ownCrew->MaxHealth(), targetCrew->MaxHealth()) * DrainPerSecond;
    const float targetDamage = selfDamage * EnemyDamageMultiplier();
    ownCrew->ChangeHealth(-selfDamage);
    targetCrew->ChangeHealth(-targetDamage);
    _selfUnit->healthComponent->ShowBar();
    target->GetHealthComponent()->ShowBar();

    // Looked up only now, because the health changes above raise events whose listeners may start
    // pairs and so move the vector's contents.
    SkirmishPair& pair = *FindPair(target);
    pair.accumulatedSelfDamage += selfDamage;
    pair.accumulatedTargetDamage += targetDamage;
    // At 20 damage a second, each number shows about 7 instead of a sliver every frame.
    if (Time::GameTime() - pair.lastFlushTime >= DamageFlushInterval) {
        Flush(pair);
    }
}

float CrewSkirmishManager::EnemyDamageMultiplier() const {
    const auto effects = _selfUnit->statusEffectsController;
    const auto* const elite = effects ? effects->TryGetEffect<StatusEffects::EliteCrewEffect>() : nullptr;
    // Without the effect, or with a multiplier of 0 or less, the enemy takes the plain amount.
    return elite != nullptr && elite->EnemyCrewDamageMultiplier() > 0.0f ? elite->EnemyCrewDamageMultiplier() : 1.0f;
}

void CrewSkirmishManager::Flush(SkirmishPair& pair) {
    const auto show = [this](Ref<Units::UnitEntity> unit, float damage) {
        if (_damageNumberSpawner && unit && damage > 0.0f) {
            _damageNumberSpawner->Show(unit->GetTransform().Position(), damage, Interfaces::DamageType::Crew,
                                       unit.Get());
        }
    };
    // The sums go back to 0 even when nothing can be shown, so old damage does not turn up in a
    // later number.
    show(_selfUnit, std::exchange(pair.accumulatedSelfDamage, 0.0f));
    show(pair.target.As<Units::UnitEntity>(), std::exchange(pair.accumulatedTargetDamage, 0.0f));
    pair.lastFlushTime = Time::GameTime();
}

} // namespace Corvane::Crew
