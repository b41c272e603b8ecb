#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
class Slider;
} // namespace Engine

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::UI {

/// The throttle of the alternative control scheme. It is on the HUD only while that is switched on.
class SpeedSliderController final : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Ref<Engine::Slider> slider; ///< Up to 1, or up to 100.

    void Construct(Game::GameSettings& gameSettings) { _gameSettings = &gameSettings; }

    /// The share of the ship's speed, in 0.3..1.
    float Value() const;

    void Refresh();
    void Show() { FadeTo(/*isHidden=*/false); }
    void Hide() { FadeTo(/*isHidden=*/true); }
    void ShowImmediately() { JumpTo(/*isHidden=*/false); }
    void HideImmediately() { JumpTo(/*isHidden=*/true); }

private:
    void Awake() override;
    void Start() override;

    bool IsInPercent() const;
    void FadeTo(bool isHidden);
    void JumpTo(bool isHidden);

    Game::GameSettings* _gameSettings = nullptr;
    bool _isHidden = false;
};

} // namespace Corvane::UI
