#pragma once

#include "Scripts/Strategies/Input/IInputStrategyFactory.h"

class CustomJoystick;

namespace Corvane::Game {
class GameSettings;
class Wind;
} // namespace Corvane::Game

namespace Corvane::Strategies::Input {

/// Makes the steering of a sea scene's ships, from its wind and its joystick.
class InputStrategyFactory final : public IInputStrategyFactory {
public:
    InputStrategyFactory(const Game::Wind& wind, CustomJoystick& joystick, const Game::GameSettings& gameSettings);

    std::shared_ptr<IInputStrategy> Create(const Units::Data::UnitModel& model,
                                           Engine::Ref<UI::SpeedSliderController> speedSlider) override;

private:
    const Game::Wind* _wind;
    Engine::Ref<CustomJoystick> _joystick;
    const Game::GameSettings* _gameSettings;
};

} // namespace Corvane::Strategies::Input
