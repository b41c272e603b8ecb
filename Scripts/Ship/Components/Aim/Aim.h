#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Material;
}

namespace Corvane::Components::Health {
class HealthComponent;
}

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Weapon {
class Cannon;
}

namespace Corvane::Ship::Components {

class ShipSide;

/// Shows the player where a weapon would shoot, and how far it has reloaded.
class Aim : public Engine::Component {
public:
    void Construct(const Game::GameSettings& gameSettings) { _gameSettings = &gameSettings; }

    void Init(ShipSide& side, Weapon::Cannon& cannon);
    /// A suppressed aim is hidden, as during a boarding.
    void SetSuppressed(bool isSuppressed);
    Engine::Ref<ShipSide> Side() const { return _side; }
    /// Lets go of the cannon, if it shows it. Answers whether that left it with nothing to show.
    virtual bool Release(Weapon::Cannon& cannon) = 0;

protected:
    /// After the base has found the ship's health, when the object wakes.
    virtual void OnAwake() {}
    /// When the object is destroyed: what the indicator tweens or listens to is let go.
    virtual void OnDestroyAim() {}
    virtual void SetAim(Weapon::Cannon& cannon) = 0;
    virtual void UpdateAim() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    const Game::GameSettings& Settings() const { return *_gameSettings; }
    bool IsShipDead() const;
    /// The reload fill, which the aim shaders draw.
    static void StartFill(Engine::Material& material, float seconds);
    static void CompleteFill(Engine::Material& material);

private:
    void Awake() final;
    void LateUpdate() override;
    void OnDestroy() final { OnDestroyAim(); }

    const Game::GameSettings* _gameSettings = nullptr;
    Engine::Ref<ShipSide> _side;
    Engine::Ref<Corvane::Components::Health::HealthComponent> _health;
    bool _isSuppressed = false;
};

} // namespace Corvane::Ship::Components
