#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"

namespace Corvane::Saves {
class TutorialSave;
}

namespace Corvane::Game {

class GameSettings;

/// The one wind of the run. It picks a new direction for every scene, but blows due north until the first voyage is
/// over.
class Wind final : public Engine::Component {
public:
    Engine::Event<> OnWindChanged;

    void Construct(const GameSettings& gameSettings, const Saves::TutorialSave& tutorialSave);

    /// Where it blows to: level and of unit length, or zero before the first scene.
    Engine::Vector3 Direction() const { return _direction; }
    void SetDirection(Engine::Vector3 direction) { _direction = direction; }
    float Strength() const { return _strength; }
    void SetStrength(float strength) { _strength = strength; }

    /// The strength that drives a ship on this heading: the least, within upwindAngle degrees of the wind's eye.
    float GetWindSpeedModifier(Engine::Vector3 forward, float upwindAngle) const;
    Engine::Vector3 GetRandomDirection() const;
    float GetRandomStrength() const;

private:
    void Awake() override;
    void HandleSceneLoaded();

    const GameSettings* _gameSettings = nullptr;
    const Saves::TutorialSave* _tutorialSave = nullptr;
    Engine::Vector3 _direction;
    float _strength = 0.0f;
};

} // namespace Corvane::Game
