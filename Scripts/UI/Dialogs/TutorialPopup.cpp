/*
 * Shows a tutorial message in place of the HUD and brings the HUD back when the message goes.
 * SetData stores the words, ShowDialog applies them, and a press of the button leads through Hide
 * to HandleHidden, which runs the callback once the fade is over. Two flags track this: one is set
 * from show until the start of hiding, the other for the length of the fade out.
 */
#include "Scripts/UI/Dialogs/TutorialPopup.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

#include <algorithm>
#include <cmath>

namespace Corvane::UI::Dialogs {

using namespace Engine;

namespace {

constexpr float ButtonDelay = 1.0f; ///< Seconds, so that a busy thumb does not dismiss the words unread.
constexpr float ButtonPopDuration = 0.2f;

} // namespace

void TutorialPopup::Construct(UISystem::Screens::ScreenManager& screenManager,
                              const Services::Localization::LocalizationService* localizationService) {
    _screenManager = &screenManager;
    _localizationService = localizationService;
}

void TutorialPopup::SetData(const Tutorial::TutorialStageData& data, const Callback<>& buttonCallback) {
    _data = data;
    _buttonCallback = buttonCallback;
}

void TutorialPopup::ShowDialog(const Callback<>& onEnd) {
    if (_isHiding) {
        // The show is kept for HandleHidden. A further request during the same fade replaces this
        // one.
        _waitingShow = onEnd;
        return;
    }
    ApplyData();
    FitPicture();
    FadeDialog::ShowDialog(onEnd);
    _isActive = true;
    MatchHud();
    PopInButton();
    // A show that follows another without a hide would otherwise leave two listeners on the
    // button.
    button->OnClick.RemoveAll(this);
    button->OnClick.Add(this, &TutorialPopup::HandleClick);
}

void TutorialPopup::Hide(const Callback<>& end) {
    if (!_isActive) {
        return;
    }
    _isActive = false;
    _isHiding = true;
    // Kept apart from the button callback, so that a SetData call during the fade does not change
    // what the closing message runs.
    _onHidden = end;
    MatchHud();
    FadeDialog::Hide({this, &TutorialPopup::HandleHidden});
}

void TutorialPopup::OnDestroy() {
    // The pop-in may still be waiting or running, and it works on this transform.
    Tweens::Kill(button->GetTransform());
}

void TutorialPopup::ApplyData() {
    captainImage->SetSprite(_data.speaker);
    messageText->SetText(Translate(_data.message));
    buttonText->SetText(Translate(_data.buttonText));
    infoImage->GetGameObject().SetActive(static_cast<bool>(_data.infoSprite));
    infoImage->SetSprite(_data.infoSprite);
}

std::string TutorialPopup::Translate(const std::string& key) const {
    // Without a localization service the key itself is shown.
    return _localizationService != nullptr ? _localizationService->GetTranslationText(key) : key;
}

void TutorialPopup::PopInButton() const {
    Transform& transform = button->GetTransform();
    Tweens::Kill(transform);
    // At zero scale the button stays out of sight for the 1 second delay, then grows for 0.2
    // seconds, so it is full size after 1.2. Unscaled time keeps this going while the game is
    // paused.
    transform.SetLocalScale(Vector3::Zero);
    Tweens::Scale(transform, 1.0f, ButtonPopDuration).SetDelay(ButtonDelay).SetEase(Ease::OutBack).SetUnscaled();
}

void TutorialPopup::HandleClick() {
    Hide(_buttonCallback);
}

void TutorialPopup::HandleHidden() {
    _isHiding = false;
    // Has to come before the waiting show below, which adds its own listener to the same button.
    button->OnClick.RemoveAll(this);
    // The request is taken out before it is used, so it is shown once.
    if (const auto onEnd = std::exchange(_waitingShow, std::nullopt)) {
        ShowDialog(*onEnd);
    }
    std::exchange(_onHidden, {})();
    MatchHud();
}

void TutorialPopup::FitPicture() const {
    if (!dialogGO || !infoImage->GetGameObject().IsActiveSelf()) {
        return;
    }
    const RectTransform& root = RectTransform::Of(*this);
    RectTransform& card = RectTransform::Of(*dialogGO);
    RectTransform& picture = RectTransform::Of(*infoImage);
    // Both values are divisors below. The width can be zero before the first layout.
    if (root.LocalRect().width <= 0.0f || pictureSize.y <= 0.0f) {
        return;
    }
    const float pointsPerUnit = root.ScreenRect().width / root.LocalRect().width;
    // With 2 screen points to a unit, the middle at 1000 and a clearance of 160, the card may
    // reach 680. A top at 880 is 100 units over, so a picture 468 high shrinks to 368. A negative
    // excess lets it grow back, up to its full height.
    const float highest = root.ScreenRect().Center().y - shipClearance * pointsPerUnit;
    const float over = (card.ScreenRect().Max().y - highest) / pointsPerUnit;
    const float height = std::clamp(picture.LocalRect().height - over, pictureSize.y * smallestPicture, pictureSize.y);
    // Changes under half a unit are ignored, which spares a new layout on each frame's call.
    if (std::abs(height - picture.LocalRect().height) < 0.5f) {
        return;
    }
    picture.SetSize(pictureSize * (height / pictureSize.y));
    card.RebuildLayout();
}

void TutorialPopup::MatchHud() const {
    // A screen drops what it is asked during a fade of its own, so this is repeated for as long as the popup is there.
    const auto hud = _screenManager->GetScreen<Screens::GameScreen>();
    // The HUD and the popup should be in opposite states, so there is work to do just when both
    // are active or both are not.
    if (!hud || hud->Active() != _isActive) {
        return;
    }
    if (_isActive) {
        hud->Hide();
    } else {
        hud->Show();
    }
}

} // namespace Corvane::UI::Dialogs
