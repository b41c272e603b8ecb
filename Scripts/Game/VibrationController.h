#pragma once

#include "Engine/Core/DataAsset.h"
#include "Platform/Device/IHaptics.h"
#include "Scripts/Saves/SettingsSave.h"

namespace Corvane::Game {

/// The one way to shake the device, which the player can switch off.
class VibrationController final : public Engine::DataAsset {
public:
    void Construct(Saves::SettingsSave& save, Platform::IHaptics& haptics) {
        _save = &save;
        _haptics = &haptics;
    }

    bool IsOn() const { return _save->IsVibrationOn(); }
    void SaveValue(bool isOn) { _save->SetVibration(isOn); }

    void Vibrate(Platform::HapticPreset preset) const {
        if (IsOn()) {
            _haptics->Play(preset);
        }
    }

private:
    Saves::SettingsSave* _save = nullptr;
    Platform::IHaptics* _haptics = nullptr;
};

} // namespace Corvane::Game
