#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/UI/Screens/CounterScreen.h"

namespace Engine {
class Button;
}

namespace Corvane::UI {
class SpeedSliderController;
class HoldProgress;
} // namespace Corvane::UI

namespace Corvane::Markers {
class MarkersController;
}

namespace Corvane::UI::StatusEffects {
class StatusEffectsHolder;
}

namespace Corvane::UI::Buttons {
class X2RewardButton;
}

namespace Corvane::VFX {
class ReleaseHintView;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

class CustomJoystick;

namespace Corvane::UI::Screens {

/// The HUD of every sea, and the way by which the rest of the game reaches its parts.
class GameScreen final : public CounterScreen {
public:
    Engine::Ref<CustomJoystick> joystick;
    Engine::Ref<SpeedSliderController> speedSlider;
    Engine::Ref<Engine::RectTransform> worldComponents; ///< The parent of every widget that follows the world.
    Engine::Ref<Markers::MarkersController> markersController;
    Engine::Ref<StatusEffects::StatusEffectsHolder> statusEffectsHolder;
    Engine::Ref<HoldProgress> holdProgress;
    Engine::Ref<Buttons::X2RewardButton> x2RewardButton;
    Engine::Ref<VFX::ReleaseHintView> releaseHint;
    Engine::Ref<Engine::Button> pauseButton;
    Engine::Ref<Engine::RectTransform> questlinePanel; ///< May be absent.
    Engine::Ref<Engine::GameObject> windView;          ///< May be absent.

    void Construct(Economy::CurrencyModel& currencyModel, UISystem::Dialogs::DialogsManager& dialogsManager) {
        _currencyModel = &currencyModel;
        _dialogsManager = &dialogsManager;
    }

    /// Clears the view for the idle camera, and brings back just what that hid.
    void SetIdleUiVisible(bool visible);
    /// The speed slider goes along with it.
    void ToggleJoystick(bool active, bool immediately);
    void SetJoystickBoardingMode(bool isBoarding);

    /// Flies an amount between two screen points, in unscaled time. Without a currency it is silent.
    void PlayFlyResourceAnimation(int amount, Engine::Vector3 fromPosition, Engine::Vector3 toPosition,
                                  Engine::Sprite icon, const Engine::Callback<>& onCompleted = {},
                                  std::optional<Economy::CurrencyType> currencyType = std::nullopt);

private:
    void Awake() override;
    void Start() override;
    bool FliesInUnscaledTime() const override { return false; }

    void HideForIdle(Engine::Ref<Engine::GameObject> part);

    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    Engine::Ref<Engine::CanvasGroup> _worldComponentsGroup;
    std::vector<Engine::Ref<Engine::GameObject>> _hiddenForIdle;
};

} // namespace Corvane::UI::Screens
