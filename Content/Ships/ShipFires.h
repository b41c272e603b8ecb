#pragma once

#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
class ParticleSystem;
struct ModelNode;
} // namespace Engine

namespace Content {

struct ShipPlan;

/// Each adds one stopped emitter, at a model's marker. The size is about the width of a flame.
Engine::ParticleSystem& AddFlames(Engine::GameObject& parent, const Engine::ModelNode& marker, float size);
Engine::ParticleSystem& AddFireSmoke(Engine::GameObject& parent, const Engine::ModelNode& marker, float size);

/// Adds the flames and smoke of a burning ship, stopped. The first of them lies along the deck.
std::vector<Engine::Ref<Engine::ParticleSystem>> AddShipFires(Engine::GameObject& parent,
                                                              const Engine::ModelNode& model, const ShipPlan& plan);

} // namespace Content
