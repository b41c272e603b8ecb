/*
 * Keeps the wind's strength and direction, taking the strength from the settings in Awake and the
 * direction anew at each scene load. Construct has to run before Awake, which reads the settings
 * at once.
 */
#include "Scripts/Game/Wind.h"

#include "Engine/Scene/Random.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Extensions/VectorExtensions.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Saves/TutorialSave.h"

namespace Corvane::Game {

using namespace Engine;

void Wind::Construct(const GameSettings& gameSettings, const Saves::TutorialSave& tutorialSave) {
    _gameSettings = &gameSettings;
    _tutorialSave = &tutorialSave;
}

float Wind::GetWindSpeedModifier(Vector3 forward, float upwindAngle) const {
    // Compares the heading with the reversed wind. With an upwindAngle of 30, a heading 20 degrees
    // off it gets minWindStrength, while one at exactly 30 already gets the full strength.
    return Vector3::Angle(forward, -_direction.Normalized()) < upwindAngle ? _gameSettings->minWindStrength : _strength;
}

Vector3 Wind::GetRandomDirection() const {
    return VectorExtensions::GetPointInRadius(Vector3::Zero, Random::Range(0.0f, 360.0f), 1.0f).Normalized();
}

float Wind::GetRandomStrength() const {
    return Random::Range(_gameSettings->minWindStrength, _gameSettings->maxWindStrength);
}

void Wind::Awake() {
    _strength = _gameSettings->maxWindStrength;
    SceneManager::OnSceneLoaded().Add(this, &Wind::HandleSceneLoaded);
}

void Wind::HandleSceneLoaded() {
    _direction =
        _tutorialSave->IsTutorialCompleted(Saves::TutorialType::Base) ? GetRandomDirection() : Vector3::Forward;
}

} // namespace Corvane::Game
