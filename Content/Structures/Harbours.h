#pragma once

#include "Engine/Core/Color.h"

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Corvane::Structures {
class BlackMarket;
class Jetty;
} // namespace Corvane::Structures

namespace Content {

class SeaMap;

/// Draws a ring on the water around the object.
void AddRing(Engine::GameObject& zone, float radius, Engine::Color color);

/// Makes the marker "Zone" of a placed structure into a trigger that notices ships, with a ring and a sign on the
/// water. Put the structure's component on the answer: switching that object off closes the place.
Engine::GameObject& AddZone(Engine::GameObject& structure, float radius, Engine::Color color, std::string_view sign);

/// The same for any object, with the sign that far ahead of it.
void MakeZone(Engine::GameObject& zone, float radius, Engine::Color color, std::string_view sign, float signOffset);

/// Makes a zone buy coins, which land on its structure's "LootTarget". For a forge, change what it accepts.
Corvane::Structures::BlackMarket& AddMarket(Engine::GameObject& zone, const Engine::GameObject& structure);

/// Makes a zone a berth between its structure's "LeftJoint" and "RightJoint". It has no market, and takes it that the
/// ship starts elsewhere. For a gate, also clear `loadSceneOnDock`.
Corvane::Structures::Jetty& AddBerth(Engine::GameObject& zone, const Engine::GameObject& structure);

/// Gives a placed "Jetty" model its zone, berth and market. Set `dockOnStart` if the ship starts there.
Corvane::Structures::Jetty& AddJetty(Engine::GameObject& pier);

/// Builds a map's "jetty", with its town, where the voyage begins, and its "markets".
void AddHarbours(const SeaMap& map);

} // namespace Content
