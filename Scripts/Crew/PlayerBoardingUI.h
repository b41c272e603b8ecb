#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Interfaces {
class IUnit;
}

namespace Corvane::UI::Buttons {
class BoardingButtonController;
}

namespace Corvane::Units {
class UnitEntity;
}

namespace Corvane::Crew {

class BoardingController;
class BoardingTargetSelector;

/// Works the boarding button of every enemy ship on the player's behalf: over a beaten ship it can be pressed once the
/// player has come near, and turns into a plain icon when the player leaves.
class PlayerBoardingUI final : public Engine::Component {
public:
    using UnitKey = Engine::Ref<Interfaces::IUnit>;
    using ButtonRef = Engine::Ref<UI::Buttons::BoardingButtonController>;

    Engine::Ref<Units::UnitEntity> unitEntity;
    Engine::Ref<BoardingController> boarding;
    Engine::Ref<BoardingTargetSelector> selector;

    void Construct(const Game::GameSettings& gameSettings) { _gameSettings = &gameSettings; }

    /// It holds through all the lives of a pooled ship.
    void RegisterButton(UnitKey unit, ButtonRef button) { _boardingButtons[unit] = button; }
    void UnregisterButton(UnitKey unit) { _boardingButtons.Remove(unit); }

    static bool IsTargetBoardable(UnitKey target);
    /// Hides every button.
    void RestoreBoardingButtons();

private:
    void Start() override;

    /// Puts a button in its resting state, which is hidden.
    static void ShowBoardingItem(ButtonRef button);
    /// Empty unless that unit could be boarded now.
    ButtonRef FindOfferedButton(UnitKey unit) const;

    void HandleUnitAdded(Engine::Ref<Units::UnitEntity> unit);
    void HandleUnitRemoved(Engine::Ref<Units::UnitEntity> unit);
    void HandleEnteredDockingRange(Engine::Ref<Units::UnitEntity> unit);
    void HandleLeftDockingRange(Engine::Ref<Units::UnitEntity> unit);

    const Game::GameSettings* _gameSettings = nullptr;
    Engine::OrderedMap<UnitKey, ButtonRef> _boardingButtons;
};

} // namespace Corvane::Crew
