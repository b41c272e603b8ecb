/*
 * Declares a component that reacts to the press, not to the finished click, and plays one
 * configurable sound.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"
#include "Scripts/Sounds/SoundFxType.h"

namespace Engine {
class Control;
}

namespace Sounds {
class AudioManager;
}

namespace Corvane::UI::Buttons {

/// Sounds when the button or switch on its object is pressed.
class UIButtonSound final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    Sounds::SoundFxType soundType = Sounds::SoundFxType::Pickup;

    // Null is accepted and leaves the button silent.
    void Construct(Sounds::AudioManager* audioManager);
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    void Awake() override;

    // Set in Awake; stays empty when the object has no control.
    Engine::Ref<Engine::Control> _button;
    Engine::Ref<Sounds::AudioManager> _audioManager;
};

} // namespace Corvane::UI::Buttons
