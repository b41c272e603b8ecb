/*
 * Answers small questions about a ship's crew, hull and fitness from its components, keeping no
 * state, so that the boarding code judges both ships by the same rules.
 */
#include "Scripts/Crew/BoardingParty.h"

#include "Engine/Scene/Transform.h"
#include "Scripts/Crew/CrewComponent.h"

namespace Corvane::Crew::BoardingParty {

using namespace Engine;

// Not the opposite of IsCrewLost: a living crew whose component is disabled counts as neither
// crewed nor lost.
bool IsCrewed(const Interfaces::IShipUnit& ship) {
    const Ref<CrewComponent> crew = ship.GetCrewComponent();
    return crew && crew->IsActiveAndEnabled() && crew->MaxHealth() > 0.0f;
}

bool IsCrewLost(const Interfaces::IShipUnit& ship) {
    return !ship.GetCrewComponent() || ship.GetCrewComponent()->IsDead();
}

// A ship without a health component counts as having its hull.
bool IsHullLost(const Interfaces::IShipUnit& ship) {
    return ship.GetHealthComponent() && ship.GetHealthComponent()->Health() <= 0.0f;
}

bool CanTakePart(ShipRef ship) {
    return ship && !ship->IsDead() && !IsHullLost(*ship) && IsCrewed(*ship);
}

float Distance(const Interfaces::IUnit& a, const Interfaces::IUnit& b) {
    return Vector3::Distance(a.GetTransform().Position(), b.GetTransform().Position());
}

} // namespace Corvane::Crew::BoardingParty
