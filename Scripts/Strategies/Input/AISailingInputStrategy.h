#pragma once

#include "Scripts/Strategies/Input/IDesiredDirectionInputStrategy.h"

namespace Corvane::Game {
class Wind;
}

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::Strategies::Input {

/// Steers the course it is given, or the nearer tack when that course lies too close to the wind. It eases the sail
/// while the course lies behind it.
class AISailingInputStrategy final : public IDesiredDirectionInputStrategy {
public:
    AISailingInputStrategy(const Game::Wind& wind, const Ship::Data::ShipModel& model) : _wind(&wind), _model(&model) {}

    Engine::Vector3 InputDirection() const override { return _inputDirection; }
    bool HasInput() const override { return _hasInput; }
    void OnDirectionUpdated(Engine::Vector3 forward, float toWind) override;
    void ToggleInput(bool hasInput) override { _hasInput = hasInput; }

    /// With zero it steers on as before.
    void SetDesiredDirection(Engine::Vector3 desired) override { _desiredDirection = desired.Normalized(); }
    /// For so many seconds, whatever it is told, sails on the given course, or with none away from where the bow
    /// pointed when this was called.
    void ComeAway(float seconds, Engine::Vector3 course = Engine::Vector3::Zero);
    /// On the course it was told, or coming round to it, and not coming away.
    bool IsUnderSail() const { return _hasInput && _comeAwaySeconds <= 0.0f; }
    bool IgnoreWindLimit() const override { return _ignoreWindLimit; }
    void SetIgnoreWindLimit(bool ignores) override { _ignoreWindLimit = ignores; }

private:
    Engine::Vector3 SailableCourse(Engine::Vector3 course) const;

    const Game::Wind* _wind;
    const Ship::Data::ShipModel* _model;
    Engine::Vector3 _course;
    Engine::Vector3 _inputDirection; ///< The course, shorter while the ship comes round to it.
    Engine::Vector3 _desiredDirection;
    bool _hasInput = true;
    bool _ignoreWindLimit = false;
    float _comeAwaySeconds = 0.0f;
    Engine::Vector3 _awayCourse; ///< Zero until the first step of coming away.
};

} // namespace Corvane::Strategies::Input
