/*
 * Drives the panel that shows a questline's current quest. Bind attaches a runner, whose events
 * decide which quest is displayed, while the followed quest's tracker reports progress. A claim
 * hides the panel and sets _isClaimingTransition; quests that arrive meanwhile wait in
 * _pendingHandle until ShowNewQuestDelayed brings the panel back. Construct must run before
 * OnEnable, which uses the localization service unchecked.
 */
#include "Scripts/Questlines/Corvane/UI/QuestlineView.h"

#include "Engine/Render/Animator.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Questlines/Core/IQuestActionHandler.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Corvane/Rewards/QuestRewards.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Sounds/AudioManager.h"
#include "Scripts/UI/AnimatedProgressBar.h"
#include "Scripts/UI/Screens/CounterScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Questlines::Corvane::UI {

using namespace Engine;
using Core::QuestData;
using Core::QuestHandle;
using Core::QuestlineRunner;

namespace {

// Must match the name of the bool parameter in the animator.
constexpr std::string_view IsCollapsedParam = "IsCollapsed";
constexpr float PopInSeconds = 0.3f;
constexpr int PunchVibrato = 5;

// The panel's parts are optional, so these helpers skip the ones that are not set.
void SetActive(const Ref<GameObject>& part, bool isActive) {
    if (part) {
        part->SetActive(isActive);
    }
}

void SetText(const Ref<Text>& part, std::string text) {
    if (part) {
        part->SetText(std::move(text));
    }
}

/// Stops a part, and puts it back as it was authored.
template <class Part>
void ResetPose(const Ref<Part>& part) {
    if (part) {
        Transform& transform = part->GetTransform();
        // Killed first, or a running tween would write over the values set below.
        Tweens::Kill(transform);
        // Parts must be authored at scale 1 without rotation, since these are the values put back.
        transform.SetLocalScale(Vector3::One);
        transform.SetLocalRotation(Quaternion::Identity);
    }
}

} // namespace

void QuestlineView::Construct(Sounds::AudioManager* audioManager,
                              ::Corvane::Services::Localization::LocalizationService& localizationService) {
    _audioManager = audioManager;
    _localizationService = &localizationService;
}

void QuestlineView::Awake() {
    if (panelButton) {
        panelButton->OnClick.Add(this, &QuestlineView::OnPanelClicked);
    }
    // Without a bound runner there is no current quest, and the panel starts in its plain state.
    SetClaimableState(CurrentQuest() && CurrentQuest()->IsReadyToClaim());
}

void QuestlineView::OnEnable() {
    _localizationService->OnLanguageChanged.Add(this, &QuestlineView::HandleLanguageChanged);
    // A quest still waiting gets the full delay again.
    if (_pendingHandle) {
        QueueNewQuest(*_pendingHandle); // Hiding the HUD has ended the wait for it.
    }
}

void QuestlineView::OnDisable() {
    _localizationService->OnLanguageChanged.Remove(this, &QuestlineView::HandleLanguageChanged);
}

void QuestlineView::OnDestroy() {
    KillTweens();
    // Binding null takes the view's handlers off the runner and the tracker, which may both
    // outlive it.
    Bind(nullptr);
}

void QuestlineView::Bind(Ref<QuestlineRunner> runner) {
    if (_runner) {
        _runner->OnQuestActivated.RemoveAll(this);
        _runner->OnQuestReadyToClaim.RemoveAll(this);
        _runner->OnQuestClaimed.RemoveAll(this);
    }
    _runner = runner;
    // Clears what a claim under the old runner left behind, or the new runner's quests would be
    // queued instead of shown.
    _isClaimingTransition = false;
    _showQuestRoutine.Stop();
    _pendingHandle = nullptr;
    SubscribeToProgress(nullptr);
    if (!runner) {
        return;
    }
    runner->OnQuestActivated.Add(this, &QuestlineView::HandleQuestActivated);
    runner->OnQuestReadyToClaim.Add(this, &QuestlineView::HandleQuestReadyToClaim);
    runner->OnQuestClaimed.Add(this, &QuestlineView::HandleQuestClaimed);
    // The runner may already have a quest whose activation event has passed, so it is shown from
    // here.
    if (const Ref<QuestHandle> quest = CurrentQuest()) {
        ShowAndFollow(*quest);
        SetClaimableState(quest->IsReadyToClaim());
        Expand();
    }
}

void QuestlineView::HandleQuestActivated(QuestlineRunner&, QuestHandle& handle) {
    // The panel is hidden during a claim, so the quest waits for the routine that shows it again.
    if (_isClaimingTransition) {
        QueueNewQuest(handle);
        return;
    }
    // Has to come before SwapTo: it kills _panelSwapTween, and would stop a swap that had just
    // begun.
    SetClaimableState(false);
    // With disableCollapse the swap animation is left out too, and the new quest is drawn at once.
    if (disableCollapse) {
        ShowAndFollow(handle);
    } else {
        SwapTo(handle);
    }
    Expand();
}

void QuestlineView::HandleQuestReadyToClaim(QuestlineRunner&, QuestHandle& handle) {
    if (_isClaimingTransition) {
        QueueNewQuest(handle);
        return;
    }
    // A quest already followed only needs its progress animated; another one has to be drawn in
    // full and subscribed to.
    if (_currentProgressHandle == &handle) {
        UpdateProgress(handle, true);
    } else {
        ShowAndFollow(handle);
    }
    SetClaimableState(true);
    Expand();
}

void QuestlineView::HandleQuestClaimed(QuestlineRunner& runner, QuestHandle& handle) {
    // Until ShowNewQuestDelayed or Bind clears this flag, new quests are queued and clicks are
    // ignored.
    _isClaimingTransition = true;
    _pendingHandle = nullptr;
    SetClaimableState(false);
    SubscribeToProgress(nullptr);
    if (!runner.IsClosedOut()) { // A skipped quest pays nothing.
        PlayRewardFlyAnimations(handle.Data());
    }
    // Comes after SetClaimableState, which resets the scale to 1. Hiding by scale leaves the
    // object active, so the delay routine can run on it.
    GetTransform().SetLocalScale(Vector3::Zero);
}

void QuestlineView::HandleProgressChanged() {
    const Ref<QuestHandle> quest = _currentProgressHandle;
    // Nothing is lost by ignoring these: UpdateQuestDisplay reads the progress afresh when a quest
    // is shown.
    if (!quest || quest != CurrentQuest() || _isClaimingTransition) {
        return;
    }
    // A collapsed panel opens first, and the progress animation waits for expandAnimationDuration
    // so that it plays on the open panel.
    if (_isCollapsed) {
        const Callback<> showProgress{this, [this, quest] {
                                          // The panel may follow another quest by the time the
                                          // delay ends.
                                          if (quest && quest == _currentProgressHandle) {
                                              UpdateProgress(*quest, true);
                                          }
                                      }};
        Tweens::DelayedCall(this, expandAnimationDuration, showProgress).SetUnscaled();
    } else {
        UpdateProgress(*quest, true);
    }
    Expand();
}

void QuestlineView::HandleLanguageChanged() {
    if (const Ref<QuestHandle> quest = CurrentQuest()) {
        UpdateQuestDisplay(*quest);
    }
}

void QuestlineView::OnPanelClicked() {
    const Ref<QuestHandle> quest = CurrentQuest();
    if (_isClaimingTransition || !quest) {
        return;
    }
    // The first click on a collapsed panel only opens it, so claiming from there takes a second
    // click.
    if (_isCollapsed) {
        Expand();
        if (quest->IsReadyToClaim()) {
            SetClaimableState(true);
        }
    } else if (quest->IsReadyToClaim()) {
        _runner->ClaimCurrent();
    } else if (actionHandler != nullptr && actionHandler->TryHandleQuestAction(quest->Data())) {
        // The action used up the click, so the panel stays open and its wait starts over.
        RestartCollapseTimer();
    } else if (IsAutoCollapseEnabled()) {
        StopCollapseTimer();
        Collapse();
    }
}

Ref<QuestHandle> QuestlineView::CurrentQuest() const {
    return _runner ? _runner->CurrentQuest() : nullptr;
}

void QuestlineView::SubscribeToProgress(Ref<QuestHandle> handle) {
    // Leaving the old tracker first means one quest at a time drives the panel, and following the
    // same quest again doesn't add the handler twice.
    if (_currentProgressHandle) {
        _currentProgressHandle->Tracker().OnProgressChanged.RemoveAll(this);
    }
    _currentProgressHandle = handle;
    if (handle) {
        handle->Tracker().OnProgressChanged.Add(this, &QuestlineView::HandleProgressChanged);
    }
}

void QuestlineView::ShowAndFollow(QuestHandle& handle) {
    UpdateQuestDisplay(handle);
    SubscribeToProgress(handle);
}

void QuestlineView::SwapTo(Ref<QuestHandle> handle) {
    // Runs between the two tweens, at scale 0, so the content changes unseen. Until then the old
    // quest is still followed, but its progress is ignored because it is no longer current.
    const Callback<> show{this, [this, handle] {
                              if (handle) {
                                  ShowAndFollow(*handle);
                              }
                          }};
    _panelSwapTween = Tweens::Sequence(this)
                          .Append(Tweens::Scale(GetTransform(), 0.0f, questSwapShrinkDuration).SetEase(Ease::InBack))
                          .AppendCallback(show)
                          .Append(Tweens::Scale(GetTransform(), 1.0f, questSwapExpandDuration).SetEase(Ease::OutBack))
                          .SetUnscaled();
}

void QuestlineView::QueueNewQuest(QuestHandle& handle) {
    _pendingHandle = handle;
    SubscribeToProgress(handle);
    // A delay already running is not restarted; it shows whichever quest was queued last.
    if (!_showQuestRoutine.IsRunning()) {
        _showQuestRoutine = StartRoutine(ShowNewQuestDelayed());
    }
}

Routine QuestlineView::ShowNewQuestDelayed() {
    co_await Seconds(disappearCooldown);
    _isClaimingTransition = false;
    // Empties the field as well, so that OnEnable doesn't queue the same quest again.
    const Ref<QuestHandle> quest = std::exchange(_pendingHandle, nullptr);
    if (!quest) {
        co_return;
    }
    UpdateQuestDisplay(*quest);
    // Also makes the panel visible again: KillTweens, called in there, resets the scale that the
    // claim set to 0.
    SetClaimableState(quest->IsReadyToClaim());
    Expand();
    if (const Ref<Transform> parent = GetTransform().Parent()) {
        // Starts after SetClaimableState, whose KillTweens would end a pop-in on the parent.
        parent->SetLocalScale(Vector3::Zero);
        Tweens::Scale(parent, 1.0f, PopInSeconds).SetEase(Ease::OutBack).SetUnscaled();
    }
}

void QuestlineView::UpdateQuestDisplay(QuestHandle& handle) {
    UpdateIcon(handle.Data(), handle.IsReadyToClaim());
    SetText(titleText, handle.Data().GetLocalizedTitle(_localizationService));
    UpdateProgress(handle, false);
}

void QuestlineView::UpdateIcon(const QuestData& quest, bool showsReward) {
    // Needs a bound runner.
    Core::QuestContext& context = _runner->Context();
    // Only the first reward can supply the icon, however many there are.
    const bool hasReward = !quest.rewards.empty() && quest.rewards.front() != nullptr;
    const Sprite rewardIcon = showsReward && hasReward ? quest.rewards.front()->GetIcon(context) : Sprite();
    if (icon) {
        // A reward without an icon falls back to the quest's own.
        icon->SetSprite(rewardIcon ? rewardIcon : quest.GetDisplayIcon(context));
    }
    const std::optional<int> level = quest.GetIconBadgeLevel();
    // The level belongs to the quest's icon, so the badge is hidden while the reward's icon is
    // shown.
    SetActive(levelBadge, level && !rewardIcon);
    SetText(levelBadgeText, level ? std::to_string(*level) : "");
}

void QuestlineView::UpdateProgress(const QuestHandle& handle, bool animated) {
    const int progress = handle.CurrentProgress();
    const int target = handle.TargetCount();
    if (animatedProgressBar) {
        // 3 of 4 gives 0.75. A target of 0 leaves the bar empty instead of dividing by zero.
        animatedProgressBar->SetProgress(target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 0.0f,
                                         animated);
    }
    // 2 of 5 reads as 2/5; a quest with a target of 1 shows no text.
    SetText(progressText, target > 1 ? fmt::format("{0}/{1}", progress, target) : "");
    if (!animated) {
        return;
    }
    Punch(progressText.Get());
    // When the handler has an action for the quest, only the text is punched and the icon stays
    // still.
    if (actionHandler == nullptr || !actionHandler->HasAction(handle.Data())) {
        Punch(icon.Get());
    }
}

void QuestlineView::Punch(const Component* part) const {
    if (part != nullptr) {
        // Finishes a punch still under way, so that quick updates don't build on a half-scaled
        // part.
        Tweens::Complete(part->GetTransform());
        Tweens::PunchScale(part->GetTransform(), Vector3::One * progressPunchScale, progressPunchDuration, PunchVibrato)
            .SetUnscaled();
    }
}

void QuestlineView::SetClaimableState(bool claimable) {
    // Each state starts from rest: the fidgeting and any swap end here, and only the fidgeting can
    // begin again below.
    KillTweens();
    SetActive(glowBackground, claimable);
    SetActive(claimBackground, claimable);
    SetActive(background, !claimable);
    if (const Ref<QuestHandle> quest = CurrentQuest()) {
        UpdateIcon(quest->Data(), claimable);
    }
    if (claimable && container) {
        StartFidgeting();
    }
}

// Needs the container, which SetClaimableState checks before the call.
void QuestlineView::StartFidgeting() {
    Transform& body = container->GetTransform();
    _pulseTween = Tweens::Scale(body, pulseScale, pulseDuration)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(Tween::Endless, LoopType::Yoyo)
                      .SetUnscaled();

    // Each tilt takes a share of jumpRotation and of jumpDuration. With a rotation of 10 and a
    // duration of 0.5, the panel turns to 10 in 0.2, to -5 in 0.5 and back to 0 in 0.15.
    const auto tilt = [&](float share, float timeShare, Ease ease) {
        return Tweens::LocalRotate(body, Quaternion::Euler({0.0f, 0.0f, share * jumpRotation}),
                                   timeShare * jumpDuration)
            .SetEase(ease);
    };
    // The interval is part of the loop, so the pause comes before each jump, not just the first.
    // The tilts together last 1.7 times jumpDuration.
    _jumpTween = Tweens::Sequence(body)
                     .AppendInterval(jumpInterval)
                     .Append(tilt(1.0f, 0.4f, Ease::OutQuad))
                     .Append(tilt(-0.5f, 1.0f, Ease::InOutQuad))
                     .Append(tilt(0.0f, 0.3f, Ease::InOutQuad))
                     .SetLoops(Tween::Endless)
                     .SetUnscaled();
}

void QuestlineView::KillTweens() {
    for (const Tween& tween : {_pulseTween, _jumpTween, _panelSwapTween}) {
        tween.Kill();
    }
    // A killed tween leaves its part wherever it was, so the animated parts are put back one by
    // one.
    ResetPose(Ref(this));
    ResetPose(GetTransform().Parent()); // It may be in the middle of a pop-in, and holds the other panels too.
    ResetPose(container);
    ResetPose(background);
    ResetPose(glowBackground);
    ResetPose(icon);
    ResetPose(titleText);
    ResetPose(progressText);
}

void QuestlineView::PlayRewardFlyAnimations(const QuestData& quest) const {
    // Without a screen manager the sounds are left out too, not only the animation.
    if (screenManager == nullptr) {
        return;
    }
    const Vector3 origin = (container ? container->GetTransform() : GetTransform()).Position();
    const auto screen = screenManager->CurrentScreen().As<::Corvane::UI::Screens::CounterScreen>();
    for (const auto& reward : quest.rewards) {
        // Only currency flies to the counter; other kinds of reward are passed over.
        const auto* const currency = dynamic_cast<const Rewards::CurrencyQuestReward*>(reward.get());
        if (currency == nullptr) {
            continue;
        }
        if (_audioManager) {
            // Every currency other than gems gets the coin sound.
            const bool isGems = currency->currencyType == ::Corvane::Economy::CurrencyType::Gems;
            _audioManager->PlayFxSound(isGems ? Sounds::SoundFxType::Gem : Sounds::SoundFxType::Coin);
        }
        // Empty when the current screen is not a CounterScreen; the sound has been played all the
        // same.
        if (screen) {
            screen->PlayFlyCurrencyAnimation(currency->amount, origin, currency->currencyType);
        }
    }
}

bool QuestlineView::IsAutoCollapseEnabled() const {
    // With alwaysExpandedQuestCount at 2, the quests at index 0 and 1 stay open and index 2 is the
    // first that may collapse.
    return _runner && _runner->CurrentQuestIndex() >= alwaysExpandedQuestCount;
}

void QuestlineView::Expand() {
    SetCollapsed(false);
    RestartCollapseTimer();
}

void QuestlineView::Collapse() {
    if (!disableCollapse) {
        SetCollapsed(true);
    }
}

void QuestlineView::SetCollapsed(bool isCollapsed) {
    // Kept even when the animator is missing or disabled, because clicks and progress updates go
    // by this flag.
    _isCollapsed = isCollapsed;
    if (animator && animator->IsEnabled()) {
        animator->SetBool(IsCollapsedParam, isCollapsed);
    }
}

void QuestlineView::RestartCollapseTimer() {
    // Stopping the old routine leaves a single countdown, which runs from the latest activity.
    StopCollapseTimer();
    if (!disableCollapse && IsAutoCollapseEnabled()) {
        _collapseRoutine = StartRoutine(CollapseLater());
    }
}

Routine QuestlineView::CollapseLater() {
    co_await RealSeconds(collapseDelay);
    Collapse();
}

} // namespace Questlines::Corvane::UI
