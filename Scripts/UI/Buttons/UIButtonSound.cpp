/*
 * Looks up the control on its own object once, and on pointer down plays the chosen sound if that
 * control accepts input.
 */
#include "Scripts/UI/Buttons/UIButtonSound.h"

#include "Engine/UI/Control.h"
#include "Scripts/Sounds/AudioManager.h"

namespace Corvane::UI::Buttons {

using namespace Engine;

void UIButtonSound::Construct(Sounds::AudioManager* audioManager) {
    _audioManager = audioManager;
}

void UIButtonSound::Awake() {
    _button = GetComponent<Control>();
}

void UIButtonSound::OnPointerDown(const PointerEvent&) {
    // A missing control or audio manager means silence.
    if (_button && _button->AcceptsInput() && _audioManager) {
        _audioManager->PlayFxSound(soundType);
    }
}

} // namespace Corvane::UI::Buttons
