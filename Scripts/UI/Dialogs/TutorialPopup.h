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
    void Update() override { MatchHud(); }
    void OnDestroy() override;

    void ApplyData();
    std::string Translate(const std::string& key) const;
    void PopInButton() const;
    void HandleClick();
    void HandleHidden();
    void MatchHud() const;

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
