#pragma once

#include "Scripts/Tutorial/TutorialStageData.h"
#include "Scripts/UISystem/Dialogs/FadeDialog.h"

#include <optional>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::UI::Dialogs {

/// The captain's word at the start of a tutorial stage. It takes the place of the HUD until its button is pressed.
/// Asked to show while it is fading out, it comes back with the new words once it has gone.
class TutorialPopup final : public UISystem::Dialogs::FadeDialog {
public:
    Engine::Ref<Engine::Image> captainImage;
    Engine::Ref<Engine::Image> infoImage;
    Engine::Ref<Engine::Text> messageText;
    Engine::Ref<Engine::Text> buttonText;
    Engine::Ref<Engine::Button> button;
    Engine::Vector2 pictureSize{832.0f, 468.0f}; ///< Canvas units, at its fullest.
    /// Canvas units that the card's top keeps under the middle of the screen, where the camera holds the ship. On a
    /// squat screen the card would reach over her, so the picture is drawn smaller, down to `smallestPicture` of its
    /// size.
    float shipClearance = 160.0f;
    float smallestPicture = 0.4f;

    void Construct(UISystem::Screens::ScreenManager& screenManager,
                   const Services::Localization::LocalizationService* localizationService);

    /// For the next show. The callback runs when a press of the button has hidden the popup.
    void SetData(const Tutorial::TutorialStageData& data, const Engine::Callback<>& buttonCallback);
    void ShowDialog(const Engine::Callback<>& onEnd = {}) override;
    void Hide(const Engine::Callback<>& end) override;

    /// From its show until it starts to hide.
    bool IsActive() const { return _isActive; }
    Engine::Ref<Engine::Button> CloseButton() const { return button; }

private:
    void Init() override {}
    /// The window may change its shape at any time.
    void Update() override {
        MatchHud();
        FitPicture();
    }
    void OnDestroy() override;

    void ApplyData();
    std::string Translate(const std::string& key) const;
    void PopInButton() const;
    void HandleClick();
    void HandleHidden();
    void MatchHud() const;
    /// Sizes the picture so that the card keeps under the ship, and lays the card out again if that changed it.
    void FitPicture() const;

    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    const Services::Localization::LocalizationService* _localizationService = nullptr;
    Tutorial::TutorialStageData _data;
    Engine::Callback<> _buttonCallback;
    Engine::Callback<> _onHidden;
    std::optional<Engine::Callback<>> _waitingShow;
    bool _isActive = false;
    bool _isHiding = false;
};

} // namespace Corvane::UI::Dialogs
