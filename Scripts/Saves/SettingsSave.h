/*
 * Gives readers the current settings from memory, and keeps the defaults that hold until a stored
 * record or a setter replaces them. Setters change one value each, yet each saves all six.
 */
#pragma once

#include "Engine/Core/Event.h"
#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"

#include <string>

namespace Corvane::Saves {

/// The player's settings, which stay on this device.
class SettingsSave final : public ISavable {
public:
    // Belongs to this object and is not static, so listeners must subscribe on the very instance
    // whose setter is called. It carries no value.
    Engine::Event<> OnJoystickTypeChanged;

    std::string_view Key() const override { return SavesKeys::Settings; }
    void DeclareFields(RecordFields& fields) override;

    float MusicVolume() const { return _musicVolume; }
    float EffectsVolume() const { return _effectsVolume; }
    bool IsVibrationOn() const { return _isVibrationOn; }
    bool IsJoystickDynamic() const { return _isJoystickDynamic; }
    bool IsDamageNumbersOn() const { return _isDamageNumbersOn; }

    /// The language's name; empty until one is chosen.
    const std::string& Language() const { return _language; }

    void SetMusicVolume(float value);
    void SetEffectsVolume(float value);
    void SetVibration(bool value);
    void SetJoystickType(bool isDynamic);
    void SetDamageNumbers(bool value);
    void SetLanguage(std::string value);

private:
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    bool _isVibrationOn = true;
    bool _isJoystickDynamic = false;
    bool _isDamageNumbersOn = false;
    std::string _language;
};

} // namespace Corvane::Saves
