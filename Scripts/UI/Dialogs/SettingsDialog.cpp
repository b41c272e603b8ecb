/*
 * Connects the settings controls to the objects that apply or store them, and handles the support,
 * community and account buttons. Awake connects the switches and sliders and fills them from the
 * save, Start connects the remaining buttons, and ShowDialog refreshes the player's id at each
 * opening. Construct has to run before all of these, as they use its pointers unchecked.
 */
#include "Scripts/UI/Dialogs/SettingsDialog.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Platform/Device/IClipboard.h"
#include "Platform/Device/IDeviceInfo.h"
#include "Platform/Device/ILinkOpener.h"
#include "Platform/PlatformSettings.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Saves/SettingsSave.h"
#include "Scripts/Services/Cloud/AuthService.h"
#include "Scripts/Services/Localization/Data/LocalizationKeys.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Services/StoreLinkHelper.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/UI/Dialogs/DeleteProgressPopup.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace Corvane::UI::Dialogs {

using namespace Engine;
using namespace Services::Localization;

void SettingsDialog::Construct(Services::Cloud::AuthService& authService, Saves::SettingsSave& save,
                               Sounds::AudioManager& audioManager, LocalizationService& localizationService,
                               Game::VibrationController& vibrationController, Platform::IClipboard& clipboard,
                               Platform::ILinkOpener& links, const Platform::IDeviceInfo& device,
                               const Platform::PlatformSettings& settings) {
    _authService = &authService;
    _save = &save;
    _audioManager = audioManager;
    _localizationService = &localizationService;
    _vibrationController = &vibrationController;
    _clipboard = &clipboard;
    _links = &links;
    _device = &device;
    _settings = &settings;
}

void SettingsDialog::Awake() {
    FadeDialog::Awake();
    backButton->OnClick.Add(this, &SettingsDialog::HideDialog);
    // Volumes go through the audio manager and vibration through its controller, while the
    // joystick and damage number switches write straight to the save. The starting values of all
    // five are read from the save below.
    musicVolume->OnValueChanged.Add(_audioManager, &Sounds::AudioManager::SetMusicVolume);
    effectsVolume->OnValueChanged.Add(_audioManager, &Sounds::AudioManager::SetEffectsVolume);
    vibrationToggle->OnValueChanged.Add(this, [this](bool isOn) { _vibrationController->SaveValue(isOn); });
    joystickTypeToggle->OnValueChanged.Add(this, [this](bool isOn) { _save->SetJoystickType(isOn); });
    damageNumbersToggle->OnValueChanged.Add(this, [this](bool isOn) { _save->SetDamageNumbers(isOn); });

    musicVolume->SetValue(_save->MusicVolume());
    effectsVolume->SetValue(_save->EffectsVolume());
    vibrationToggle->SetIsOn(_save->IsVibrationOn());
    joystickTypeToggle->SetIsOn(_save->IsJoystickDynamic());
    damageNumbersToggle->SetIsOn(_save->IsDamageNumbersOn());
}

void SettingsDialog::Start() {
    // This opens a separate popup and deletes nothing itself.
    deleteAccountButton->OnClick.Add(this, [this] { GetDialogsManager().OpenDialog<DeleteProgressPopup>(); });
    copyIDButton->OnClick.Add(this, &SettingsDialog::CopyId);
    contactUsButton->OnClick.Add(this, &SettingsDialog::ContactUs);
    communityButton->OnClick.Add(this, [this] { _links->OpenLink(_settings->communityLink); });
    versionText->SetText("v" + _device->AppVersion());
}

void SettingsDialog::ShowDialog(const Callback<>& onEnd) {
    // Set again at each show, because CopyId leaves its "copied" message in the same label.
    copyIDText->SetText(_authService->UserId());
    FadeDialog::ShowDialog(onEnd);
}

void SettingsDialog::CopyId() {
    // The id is taken from the service and not from the label, so a second press still copies the
    // id while the label shows the message. The message stays until the next ShowDialog.
    _clipboard->Copy(_authService->UserId());
    copyIDText->SetText(
        _localizationService->GetTranslationText(Services::Localization::Data::LocalizationKeys::Settings::Copied));
}

void SettingsDialog::ContactUs() const {
    // The id and version stand above the dashed line, so a message typed below it arrives with
    // both. The line breaks are CR LF pairs, as is usual in mail text.
    const std::string body = fmt::format("Player Id: {}\r\nVersion: {}\r\n--------Type your message below--------\r\n ",
                                         _authService->UserId(), _device->AppVersion());
    Services::StoreLinkHelper::OpenMail(_settings->supportAddress, "", body);
}

} // namespace Corvane::UI::Dialogs
