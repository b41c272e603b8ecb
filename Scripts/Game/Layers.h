#pragma once

#include "Engine/Scene/LayerMask.h"

/// The game's layers, for cameras and for physics. Which of them meet is set in Content/Game/LayerMatrix.cpp.
namespace Corvane::Layers {

inline constexpr Engine::Layer Default = Engine::Layer::Default; ///< Scenery; solid, if it has a collider.
inline constexpr Engine::Layer Ship{1};                          ///< Hulls.
inline constexpr Engine::Layer Projectile{2};
inline constexpr Engine::Layer Pickup{3};
inline constexpr Engine::Layer Collector{4}; ///< The hold's trigger, which meets only pickups.
inline constexpr Engine::Layer Trigger{5};   ///< Zones that notice hulls: jetties, markets, camps, whirlpools.
inline constexpr Engine::Layer Obstacle{6};  ///< Islands, rocks, forts and gates.
inline constexpr Engine::Layer Hazard{7};    ///< Stops nothing, but ships plan their paths around it.
inline constexpr Engine::Layer Water{8};
inline constexpr Engine::Layer Waves{9};    ///< Wakes and ripples, which only the wave camera sees.
inline constexpr Engine::Layer Wreck{10};   ///< The floating pieces of a ship.
inline constexpr Engine::Layer Sinking{11}; ///< Falls through everything.
inline constexpr Engine::Layer Debris{12};  ///< The flying pieces of a building.
inline constexpr Engine::Layer Preview{13}; ///< Models that only an icon or showroom camera sees.
inline constexpr Engine::Layer Shoal{14};   ///< Unseen; closes water beside the land too narrow for hulls to turn in.

/// What a camera that draws on the screen sees: all but the wave layer.
inline constexpr Engine::LayerMask OnScreen = ~Engine::LayerMask{Waves};

/// What the navigation grid's rays look for.
inline constexpr Engine::LayerMask Unnavigable{Obstacle, Hazard, Shoal};

} // namespace Corvane::Layers
