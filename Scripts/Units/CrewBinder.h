#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Corvane::Components::Health {
class HealthComponentWithBar;
}

namespace Corvane::Crew {
class CrewComponent;
}

namespace Corvane::Units {
class UnitEntity;
}

namespace Corvane::Units::CrewBinder {

/// Mans a ship for a new life, or leaves it crewless when it has no crew power. Answers whether it has a crew.
/// The callback, which must belong to the unit, replaces the one of its last life.
bool Bind(Engine::Ref<Crew::CrewComponent> crew, Corvane::Components::Health::HealthComponentWithBar& health,
          Engine::GameObject& owner, float crewPower, const Engine::Callback<>& onCrewDead, UnitEntity& unit);

} // namespace Corvane::Units::CrewBinder
