#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"

#include <memory>

namespace Engine {
class Material;
class MeshRenderer;
class Sprite;
} // namespace Engine

namespace Corvane::Game {
class Wind;
}

namespace Corvane::Ship::Components {

/// A ship's colours, which stream with the wind until they are struck.
class Flag final : public Engine::Component {
public:
    Engine::Ref<Engine::MeshRenderer> mesh;

    /// Hoists it, also after it was dropped.
    void Init(const Engine::Sprite& sprite, const Game::Wind* wind);
    void DropFlag();

private:
    void Awake() override { EnsureReady(); }
    void Update() override;

    void EnsureReady();

    std::shared_ptr<Engine::Material> _material;
    const Game::Wind* _wind = nullptr;
    Engine::Vector3 _hoistedPosition;
    Engine::Vector3 _hoistedScale;
    bool _isDropped = false;
};

} // namespace Corvane::Ship::Components
