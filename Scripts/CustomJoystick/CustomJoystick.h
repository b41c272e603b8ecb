#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Scripts/CustomJoystick/ITouchPointStrategy.h"

#include <memory>

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
} // namespace Engine

namespace Corvane::Saves {
class SettingsSave;
}

/// The on-screen stick. Any touch that begins on the open sea takes it, even while it is hidden. One arrow shows where
/// the thumb points; the other shows the ship's heading, and turns green as the wind comes astern.
class CustomJoystick final : public Engine::Component {
public:
    /// Whenever a touch ends: the order to fire, or to dock.
    Engine::Event<> OnReleased;
    /// Whenever a touch begins.
    Engine::Event<> OnFirstTouch;

    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Ref<Engine::RectTransform> inputRect;
    Engine::Ref<Engine::RectTransform> actualRect;
    Engine::Ref<Engine::Image> inputArrow;
    Engine::Ref<Engine::Image> actualArrow;
    Engine::Ref<Engine::Image> ring;
    Engine::Ref<Engine::GameObject> boardingIcon; ///< Optional.

    void Construct(Corvane::Saves::SettingsSave& save) { _save = &save; }

    bool IsTouched() const { return _isTouched; }
    bool HasInput() const { return _isTouched && _direction != Engine::Vector2::Zero; }
    /// Up the screen is +z. Its length is 0 to 1.
    Engine::Vector3 DirectionXZ() const { return Engine::Vector3::FromXZ(_direction); }
    float DirectionMagnitude() const { return _directionMagnitude; }
    bool IsHidden() const { return _isHidden; }

    void Show();
    void Hide();
    /// Does nothing while it is hidden.
    void ShowImmediately();
    void HideImmediately();
    /// Swaps the ring for the boarding icon, and takes no touches meanwhile.
    void SetBoardingMode(bool isBoarding);
    /// Puts it back at the bottom of the screen.
    void ApplyFixedLayout();

    void SetActualDirection(Engine::Vector3 direction, float toWind);
    /// Shows someone else's steering, and takes no touches until that is cleared.
    void SetVisualInput(Engine::Vector3 direction, float magnitude);
    void ClearVisualInput();

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void CreateStrategy();
    void HandleJoystickTypeChanged();
    float RestingAlpha() const;
    bool CanStartTouch() const;
    void StartTouch();
    void FollowTouch();
    void EndTouch();
    void Centre();
    void PointInputArrow(Engine::Vector2 direction);
    void SetMagnitude(float magnitude);
    Engine::Routine Fade(float alpha);

    Corvane::Saves::SettingsSave* _save = nullptr;
    std::unique_ptr<ITouchPointStrategy> _strategy;
    Engine::Vector2 _touchPosition; ///< Where the touch is measured from, in pixels.
    Engine::Vector2 _direction;
    float _directionMagnitude = 0.0f;
    Engine::Color _startRingColor;
    bool _isTouched = false;
    bool _isExternalInput = false;
    bool _isBoardingMode = false;
    bool _isHidden = false;
};
