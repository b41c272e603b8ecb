#pragma once

#include "Scripts/Questlines/Core/IQuestTracker.h"

#include <memory>

namespace Questlines::Core {

class QuestContext;
class QuestData;

enum class QuestState { Pending, Active, ReadyToClaim, Claimed };

/// One quest as it is played. Its runner owns it; hold it by Ref.
class QuestHandle final : public Engine::Object {
public:
    Engine::Event<QuestHandle&> OnStateChanged;
    Engine::Event<QuestHandle&> OnProgressChanged;

    QuestHandle(std::shared_ptr<const QuestData> data, QuestContext& context, bool forceTrackWhilePending);
    ~QuestHandle() override;

    const QuestData& Data() const { return *_data; }
    QuestState State() const { return _state; }
    IQuestTracker& Tracker() const { return *_tracker; }
    bool TracksWhilePending() const { return _tracksWhilePending; }

    /// Never above the target, and at it once the quest is done.
    int CurrentProgress() const;
    int TargetCount() const;

    /// Checks for completion first.
    bool IsReadyToClaim();

    /// Makes a pending quest the current one.
    void Activate();

    /// Only an active quest can become ready.
    void CheckCompletion();

    /// Answers whether it was claimed by this call.
    bool TryClaim(QuestContext& context, bool grantRewards);
    void ForceComplete(QuestContext& context, bool grantRewards);

    void RestoreProgress(int savedProgress);

    /// Without any event or reward.
    void RestoreAsClaimed();

    void EnsureTrackerStarted();
    void StartPassiveTracking();
    void Pause();
    void Resume();

private:
    bool IsCounting() const {
        return _state == QuestState::Active || (_state == QuestState::Pending && _tracksWhilePending);
    }
    void SetState(QuestState state);
    void SetTrackerProgress(int progress);
    void HandleProgressChanged();

    std::shared_ptr<const QuestData> _data;
    QuestState _state = QuestState::Pending;
    std::unique_ptr<IQuestTracker> _tracker;
    bool _tracksWhilePending;
    bool _trackerStarted = false;
};

} // namespace Questlines::Core
