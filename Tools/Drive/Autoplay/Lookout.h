#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include "Scripts/Holding/HoldResourceType.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Transform;
}

namespace Corvane::Pickups {
class PickupObject;
}

namespace Corvane::Structures {
class Jetty;
}

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace Corvane::Units::Player {
class PlayerController;
}

namespace Questlines::Core {
class QuestHandle;
}

/// What a player sees of the game, read from its state: the ship, the enemies and the loot around it, the quests on
/// the panel and where the game's arrows lead.
namespace Drive::Autoplay::Lookout {

/// Null in port, and while no ship is afloat.
Engine::Ref<Corvane::Units::Player::PlayerController> Player();
Engine::Vector3 PlayerPosition();
/// Of the hull that is left, 0..1.
float PlayerHealthShare();
/// Of the crew that is left, 0..1; the hull's for a ship without one.
float PlayerCrewShare();
/// Of the hull or the crew, whichever has less left, 0..1: a ship whose crew is gone is lost with its hull whole.
float PlayerStrengthShare();
/// Of the hold that is filled, 0..1.
float HoldShare();
/// Of one cargo in the hold; none without a ship.
int HoldAmount(Corvane::Holding::HoldResourceType type);

/// The live ones, nearest first.
std::vector<Engine::Ref<Corvane::Units::Enemies::EnemyController>> Enemies();
/// Loot that the ship may sail over, nearest first.
std::vector<Engine::Ref<Corvane::Pickups::PickupObject>> Loot();
/// The jetty that leads into port.
Engine::Ref<Corvane::Structures::Jetty> HomeJetty();

/// The current quests of the panel's questlines, the main one first.
std::vector<Engine::Ref<Questlines::Core::QuestHandle>> Quests();
/// Whether the quest on the panel asks for ships to be taken.
bool IsBoardingWanted();
/// Whether a gun of this id is made to cut down crews rather than hulls.
bool IsForCrews(std::string_view weaponId);

/// Each standing fort as one circle: its middle, and how far from there the reach of its furthest gun goes, plus a
/// margin in metres.
std::vector<std::pair<Engine::Vector3, float>> FortCircles(float margin);

/// Where a tap on this quest would turn the camera; null for one that has no place at sea.
Engine::Ref<Engine::Transform> QuestTarget(const Questlines::Core::QuestHandle& quest);

} // namespace Drive::Autoplay::Lookout
