#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"

namespace Corvane::Interfaces {
class IUnit;
}

namespace Corvane::UI::Buttons {
class BoardingButtonController;
}

namespace Corvane::Crew {

/// Knows the boarding button of every enemy ship, on the player's behalf.
class PlayerBoardingUI final : public Engine::Component {
public:
    void RegisterButton(Engine::Ref<Interfaces::IUnit> unit,
                        Engine::Ref<UI::Buttons::BoardingButtonController> button) {
        _boardingButtons[unit] = button;
    }
    void UnregisterButton(Engine::Ref<Interfaces::IUnit> unit) { _boardingButtons.Remove(unit); }

private:
    Engine::OrderedMap<Engine::Ref<Interfaces::IUnit>, Engine::Ref<UI::Buttons::BoardingButtonController>>
        _boardingButtons;
};

} // namespace Corvane::Crew
