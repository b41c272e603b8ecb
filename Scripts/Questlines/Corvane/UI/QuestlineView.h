#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Questlines/Core/QuestlineViewBase.h"

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace Engine

namespace Sounds {
class AudioManager;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Corvane::UI {
class AnimatedProgressBar;
}

namespace Questlines::Core {
class QuestData;
class QuestHandle;
} // namespace Questlines::Core

namespace Questlines::Corvane::UI {

/// Shows a questline's current quest and its progress. A tap leads to where the quest is done; once it is done, the
/// panel shows the reward and fidgets until a tap claims it. Every part may be absent. Durations are unscaled seconds.
class QuestlineView final : public Core::QuestlineViewBase {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<::Corvane::UI::AnimatedProgressBar> animatedProgressBar;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::GameObject> container;      ///< The body, which pulses and jumps.
    Engine::Ref<Engine::GameObject> background;     ///< Shown until the quest is done,
    Engine::Ref<Engine::GameObject> glowBackground; ///< and these two from then on.
    Engine::Ref<Engine::GameObject> claimBackground;
    Engine::Ref<Engine::GameObject> levelBadge;
    Engine::Ref<Engine::Text> levelBadgeText;
    float disappearCooldown = 1.0f; ///< From a claim to the next quest. This one waits while the game is paused.
    Engine::Ref<Engine::Animator> animator; ///< With the bool "IsCollapsed".
    Engine::Ref<Engine::Button> panelButton;
    float collapseDelay = 8.0f;
    int alwaysExpandedQuestCount = 5; ///< So many quests at the start of a questline never collapse.
    bool disableCollapse = true;
    float expandAnimationDuration = 0.3f;
    float questSwapShrinkDuration = 0.2f;
    float questSwapExpandDuration = 0.3f;
    float progressPunchDuration = 0.3f;
    float progressPunchScale = 0.2f;
    float pulseScale = 0.95f;
    float pulseDuration = 0.8f;
    float jumpInterval = 2.0f;
    float jumpDuration = 0.2f;
    float jumpRotation = 7.0f; ///< Degrees.

    void Construct(Sounds::AudioManager* audioManager,
                   ::Corvane::Services::Localization::LocalizationService& localizationService);
    void Bind(Engine::Ref<Core::QuestlineRunner> runner) override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HandleQuestActivated(Core::QuestlineRunner& runner, Core::QuestHandle& handle);
    void HandleQuestReadyToClaim(Core::QuestlineRunner& runner, Core::QuestHandle& handle);
    void HandleQuestClaimed(Core::QuestlineRunner& runner, Core::QuestHandle& handle);
    void HandleProgressChanged();
    void HandleLanguageChanged();
    void OnPanelClicked();

    Engine::Ref<Core::QuestHandle> CurrentQuest() const;
    void SubscribeToProgress(Engine::Ref<Core::QuestHandle> handle);
    void ShowAndFollow(Core::QuestHandle& handle);
    void SwapTo(Engine::Ref<Core::QuestHandle> handle);
    void QueueNewQuest(Core::QuestHandle& handle);
    Engine::Routine ShowNewQuestDelayed();

    void UpdateQuestDisplay(Core::QuestHandle& handle);
    void UpdateIcon(const Core::QuestData& quest, bool showsReward);
    void UpdateProgress(const Core::QuestHandle& handle, bool animated);
    void Punch(const Engine::Component* part) const;
    void SetClaimableState(bool claimable);
    void StartFidgeting();
    void KillTweens();
    void PlayRewardFlyAnimations(const Core::QuestData& quest) const;

    bool IsAutoCollapseEnabled() const;
    void Expand();
    void Collapse();
    void SetCollapsed(bool isCollapsed);
    void RestartCollapseTimer();
    void StopCollapseTimer() { _collapseRoutine.Stop(); }
    Engine::Routine CollapseLater();

    Engine::Ref<Core::QuestlineRunner> _runner;
    bool _isCollapsed = false;
    Engine::RoutineHandle _collapseRoutine;
    Engine::Ref<Core::QuestHandle> _currentProgressHandle;
    Engine::Tween _pulseTween;
    Engine::Tween _jumpTween;
    Engine::Tween _panelSwapTween;
    bool _isClaimingTransition = false; ///< From a claim until the next quest pops in.
    Engine::RoutineHandle _showQuestRoutine;
    Engine::Ref<Core::QuestHandle> _pendingHandle;
    Engine::Ref<Sounds::AudioManager> _audioManager;
    ::Corvane::Services::Localization::LocalizationService* _localizationService = nullptr;
};

} // namespace Questlines::Corvane::UI
