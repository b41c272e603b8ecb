/*
 * Puts a ship's crew in or out of service at the start of a life, keeping the health component's
 * link, the crew's enabled state and the death callback in step.
 */
#include "Scripts/Units/CrewBinder.h"

#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Crew/Visuals/CrewSkirmishVisualizer.h"
#include "Scripts/Units/UnitEntity.h"

namespace Corvane::Units::CrewBinder {

using namespace Engine;

namespace {

void SetManned(Crew::CrewComponent& crew, const GameObject& owner, bool isManned) {
    // A crew component may sit on the ship's own object, and deactivating that would switch off
    // the whole ship.
    if (&crew.GetGameObject() != &owner) {
        crew.GetGameObject().SetActive(isManned);
    }
    crew.SetEnabled(isManned);
}

} // namespace

bool Bind(Ref<Crew::CrewComponent> crew, Corvane::Components::Health::HealthComponentWithBar& health, GameObject& owner,
          float crewPower, const Callback<>& onCrewDead, UnitEntity& unit) {
    if (!crew) {
        return false;
    }
    // Comes before the power check, so a ship that turns crewless also loses its last life's
    // callback.
    crew->OnCrewDead.RemoveAll(&unit);
    if (crewPower <= 0.0f) {
        health.BindCrew(nullptr);
        SetManned(*crew, owner, false);
        return false;
    }
    crew->Init(crewPower);
    health.BindCrew(crew);
    SetManned(*crew, owner, true);
    crew->OnCrewDead.Add(onCrewDead);
    if (const auto visualizer =
            owner.GetComponentInChildren<Crew::Visuals::CrewSkirmishVisualizer>(Inactive::Include)) {
        visualizer->Init(unit);
    }
    return true;
}

} // namespace Corvane::Units::CrewBinder
