#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Units {
class ShipUnitEntity;

} // namespace Corvane::Units

namespace Corvane::Units::Data {
class UnitsRegistry;
}

namespace Corvane::Crew {
class PlayerBoardingUI;
}

namespace Corvane::UI::Buttons {

class BoardingAttachedButton;

/// Owns an enemy ship's boarding button, which it makes at first need and hands to the player's boarding interface.
class BoardingButtonController final : public Engine::Component {
public:
    Engine::Ref<Units::ShipUnitEntity> model;
    Engine::Template<BoardingAttachedButton> buttonTemplate;
    Engine::Vector3 offset{0.0f, 200.0f, 0.0f}; ///< Canvas units.
    float scale = 1.0f;

    /// For a ship of another size: moves the button at once when it is there.
    void SetOffset(Engine::Vector3 newOffset);

    void Construct(UISystem::Screens::ScreenManager& screenManager, Units::Data::UnitsRegistry& unitsRegistry) {
        _screenManager = &screenManager;
        _unitsRegistry = &unitsRegistry;
    }

    /// Without an action it keeps the one it has.
    void Init(const Engine::Callback<>& onClickAction = {});
    void SetAction(const Engine::Callback<>& onClickAction);
    void ShowIcon();
    void ShowButton();
    void ShowSkirmishIcon();
    void Hide();
    void SetInteractable(bool isInteractable);

private:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    BoardingAttachedButton& NeedButton();
    Engine::Ref<Crew::PlayerBoardingUI> GetBoardingUI() const;

    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Units::Data::UnitsRegistry* _unitsRegistry = nullptr;
    Engine::Ref<BoardingAttachedButton> _buttonInstance;
    Engine::Callback<> _storedAction;
};

} // namespace Corvane::UI::Buttons
