#pragma once

#include "Engine/Core/Ref.h"

#include <memory>

namespace Corvane::Units::Data {
class UnitModel;
}

namespace Corvane::UI {
class SpeedSliderController;
}

namespace Corvane::Strategies::Input {

class IInputStrategy;

/// Gives a unit the steering that its model asks for.
class IInputStrategyFactory {
public:
    virtual ~IInputStrategyFactory() = default;

    /// That of an AIUnitModel is always an IDesiredDirectionInputStrategy. The slider may be empty.
    virtual std::shared_ptr<IInputStrategy> Create(const Units::Data::UnitModel& model,
                                                   Engine::Ref<UI::SpeedSliderController> speedSlider) = 0;
};

} // namespace Corvane::Strategies::Input
