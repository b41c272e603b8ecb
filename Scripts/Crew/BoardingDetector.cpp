/*
 * Decides from the present state of two ships whether the player's ship may board the other.
 * CanBoard rules out unfit targets first, then asks about the crews and last about the approach,
 * stopping at the first refusal. Nothing is remembered between calls, so an answer holds only for
 * the moment it was given.
 */
#include "Scripts/Crew/BoardingDetector.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Crew/CrewSkirmishManager.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialManager.h"

namespace Corvane::Crew {

using namespace Engine;
using namespace BoardingParty;
using Interfaces::IShipUnit;
using Tutorial::Boarding::BoardingTutorialManager;

namespace {

// The lesson asks for a better approach with each ship. Angles are degrees from parallel.
constexpr float SecondLessonAngle = 45.0f;
constexpr float ThirdLessonAngle = 30.0f;
constexpr float ThirdLessonOverlap = 0.6f;

Ref<Rigidbody> SailingBodyOf(const IShipUnit& ship) {
    const Ref<Ship::ShipController> instance = ship.ShipInstance();
    if (!instance) {
        return nullptr;
    }
    return instance->root ? instance->root : instance->body;
}

} // namespace

bool BoardingDetector::CanBoard(ShipRef target, bool isCaptureFlowActive) const {
    if (isCaptureFlowActive || !_unit || target == _unit || !CanTakePart(target) || target->IsBoarded() ||
        target->WasBoarded()) {
        return false;
    }
    return CheckCrews(*target) && CheckApproach(*target);
}

bool BoardingDetector::CheckCrews(const IShipUnit& target) const {
    if (!IsCrewed(*_unit)) {
        return false;
    }
    // The setting matters only when the player's own crew is dead: a living crew may board a
    // crewless ship either way, and two dead crews are refused.
    if (IsCrewLost(*_unit) && (!_gameSettings->IsCrewlessBoardingEnabled() || IsCrewLost(target))) {
        return false;
    }
    return !BoardingTutorialManager::IsCageShip(target) || IsCrewLost(target);
}

// Ships opened by the lesson are judged by their own rule alone and skip the speed limit.
bool BoardingDetector::CheckApproach(const IShipUnit& target) const {
    if (BoardingTutorialManager::IsOpenShip(target, 0)) {
        return true;
    }
    if (BoardingTutorialManager::IsOpenShip(target, 1)) {
        return CheckRelaxedAngleCondition(target, SecondLessonAngle);
    }
    if (BoardingTutorialManager::IsOpenShip(target, 2)) {
        return CheckRelaxedAngleCondition(target, ThirdLessonAngle) &&
               _skirmish->CheckGeometry(*_unit, target, ThirdLessonOverlap);
    }
    return CheckVelocityLimit(target) && (target.IsBoardable() || _skirmish->CheckGeometry(*_unit, target));
}

bool BoardingDetector::CheckRelaxedAngleCondition(const IShipUnit& target, float maxAngleDegrees) const {
    const float alignment = Vector3::Dot(_unit->GetTransform().Forward(), target.GetTransform().Forward());
    // The absolute value lets ships facing opposite ways pass too. For 45 degrees the bound is
    // about 0.71, so headings 30 degrees apart (0.87) or 160 apart (0.94) pass, while 60 apart
    // (0.5) fails.
    return std::abs(alignment) >= std::cos(maxAngleDegrees * Math::Deg2Rad);
}

bool BoardingDetector::CheckVelocityLimit(const IShipUnit& target) const {
    const Ref<Rigidbody> own = SailingBodyOf(*_unit);
    const Ref<Rigidbody> other = SailingBodyOf(target);
    // With either body missing there is no speed to compare, and the check passes.
    return !own || !other ||
           (own->LinearVelocity() - other->LinearVelocity()).Magnitude() <= _gameSettings->maxSkirmishRelativeVelocity;
}

} // namespace Corvane::Crew
