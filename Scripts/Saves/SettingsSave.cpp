/*
 * Each setter stores its value as given and saves the whole record at once. Only the joystick
 * setter also raises an event; users of the other settings have to ask for the current value.
 */
#include "Scripts/Saves/SettingsSave.h"

#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

void SettingsSave::DeclareFields(RecordFields& fields) {
    fields("musicVolume", _musicVolume)("effectsVolume", _effectsVolume);
    fields("isVibrationOn", _isVibrationOn)("isJoystickDynamic", _isJoystickDynamic);
    fields("isDamageNumbersOn", _isDamageNumbersOn)("language", _language);
}

void SettingsSave::SetMusicVolume(float value) {
    _musicVolume = value;
    SerializationExtensions::Save(*this);
}

void SettingsSave::SetEffectsVolume(float value) {
    _effectsVolume = value;
    SerializationExtensions::Save(*this);
}

void SettingsSave::SetVibration(bool value) {
    _isVibrationOn = value;
    SerializationExtensions::Save(*this);
}

void SettingsSave::SetJoystickType(bool isDynamic) {
    _isJoystickDynamic = isDynamic;
    SerializationExtensions::Save(*this);
    // The field is set before listeners run, so they can read the new choice through
    // IsJoystickDynamic. The event is raised even when the value is the same as before.
    OnJoystickTypeChanged.Raise();
}

void SettingsSave::SetDamageNumbers(bool value) {
    _isDamageNumbersOn = value;
    SerializationExtensions::Save(*this);
}

void SettingsSave::SetLanguage(std::string value) {
    _language = std::move(value);
    SerializationExtensions::Save(*this);
}

} // namespace Corvane::Saves
