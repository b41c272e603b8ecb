/*
 * Chooses a unit's steering by the class of its model first and by its input type second. An AI
 * model gets the sailing strategy whatever its type says, which keeps the interface's promise that
 * such a unit can be given a course.
 */
#include "Scripts/Strategies/Input/InputStrategyFactory.h"

#include "Engine/Core/Log.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/Strategies/Input/AISailingInputStrategy.h"
#include "Scripts/Strategies/Input/AISimpleInputStrategy.h"
#include "Scripts/Strategies/Input/JoystickInputStrategy.h"
#include "Scripts/Units/Data/AIUnitModel.h"

namespace Corvane::Strategies::Input {

using namespace Engine;

InputStrategyFactory::InputStrategyFactory(const Game::Wind& wind, CustomJoystick& joystick,
                                           const Game::GameSettings& gameSettings)
    : _wind(&wind), _joystick(joystick), _gameSettings(&gameSettings) {}

std::shared_ptr<IInputStrategy> InputStrategyFactory::Create(const Units::Data::UnitModel& model,
                                                             Ref<UI::SpeedSliderController> speedSlider) {
    if (const auto* const aiModel = dynamic_cast<const Units::Data::AIUnitModel*>(&model)) {
        // A wrong type is logged but does not stop the ship: an AI model set to AISimple still
        // sails.
        if (model.inputType != InputType::AISailing) {
            Log::Error(
                fmt::format("AI model '{0}' has InputType {1}, which cannot steer an AI ship. Falling back to {2}.",
                            model.name, model.inputType, InputType::AISailing));
        }
        // The strategy keeps pointers to the wind and the ship model, so both must outlive it.
        return std::make_shared<AISailingInputStrategy>(*_wind, *aiModel->shipModel);
    }
    if (model.inputType == InputType::Joystick) {
        return std::make_shared<JoystickInputStrategy>(*_joystick, *_gameSettings, speedSlider);
    }
    // Any other model ends up here, even one whose type is AISailing.
    return std::make_shared<AISimpleInputStrategy>();
}

} // namespace Corvane::Strategies::Input
