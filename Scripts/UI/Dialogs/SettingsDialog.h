/*
 * Declares a fading dialog that keeps pointers to the services behind its controls and holds no
 * copy of a setting. A change goes out to the audio manager, the vibration controller or the save
 * as it is made, so there is no apply step and closing the dialog discards nothing.
 */
#pragma once

#include "Scripts/UISystem/Dialogs/FadeDialog.h"

namespace Engine {
class Button;
class Slider;
class Text;
class Toggle;
} // namespace Engine

namespace Corvane::Game {
class VibrationController;
}

namespace Corvane::Saves {
class SettingsSave;
}

namespace Corvane::Services::Cloud {
class AuthService;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Sounds {
class AudioManager;
}

namespace Platform {
class IClipboard;
class IDeviceInfo;
class ILinkOpener;
struct PlatformSettings;
} // namespace Platform

namespace Corvane::UI::Dialogs {

/// Volumes, switches and language, and the ways to reach us or to leave for good.
class SettingsDialog final : public UISystem::Dialogs::FadeDialog {
public:
    Engine::Ref<Engine::Button> backButton;
    Engine::Ref<Engine::Slider> musicVolume;
    Engine::Ref<Engine::Slider> effectsVolume;
    Engine::Ref<Engine::Toggle> vibrationToggle;
    Engine::Ref<Engine::Toggle> joystickTypeToggle; ///< On is the dynamic joystick.
    Engine::Ref<Engine::Toggle> damageNumbersToggle;
    Engine::Ref<Engine::Button> copyIDButton;
    Engine::Ref<Engine::Button> contactUsButton;
    Engine::Ref<Engine::Button> communityButton;
    Engine::Ref<Engine::Text> copyIDText;
    Engine::Ref<Engine::Button> deleteAccountButton;
    Engine::Ref<Engine::Text> versionText;

    // Stores the dependencies without using them. It must be called before Awake, which already
    // reads the save.
    void Construct(Services::Cloud::AuthService& authService, Saves::SettingsSave& save,
                   Sounds::AudioManager& audioManager, Services::Localization::LocalizationService& localizationService,
                   Game::VibrationController& vibrationController, Platform::IClipboard& clipboard,
                   Platform::ILinkOpener& links, const Platform::IDeviceInfo& device,
                   const Platform::PlatformSettings& settings);

    // Refreshes the id label before the fade begins.
    void ShowDialog(const Engine::Callback<>& onEnd = {}) override;

private:
    void Awake() override;
    void Start() override;

    // Replaces the id on view with a confirmation, so the label shows the id again after the next
    // ShowDialog.
    void CopyId();
    void ContactUs() const;

    Services::Cloud::AuthService* _authService = nullptr;
    // Source of the starting values of the switches and sliders, and the direct target of two of
    // the switches.
    Saves::SettingsSave* _save = nullptr;
    Engine::Ref<Sounds::AudioManager> _audioManager;
    Services::Localization::LocalizationService* _localizationService = nullptr;
    Game::VibrationController* _vibrationController = nullptr;
    Platform::IClipboard* _clipboard = nullptr;
    Platform::ILinkOpener* _links = nullptr;
    const Platform::IDeviceInfo* _device = nullptr;
    // Supplies the community link and the support address.
    const Platform::PlatformSettings* _settings = nullptr;
};

} // namespace Corvane::UI::Dialogs
