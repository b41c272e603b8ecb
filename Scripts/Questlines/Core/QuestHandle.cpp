/*
 * Carries one quest from Pending through Active and ReadyToClaim to Claimed. The tracker does the
 * counting; its reports arrive in HandleProgressChanged, where CheckCompletion compares the count
 * with the target and moves the state on. The state is set before OnStateChanged is raised, since
 * listeners may call back in, for instance to claim at once.
 */
#include "Scripts/Questlines/Core/QuestHandle.h"

#include "Scripts/Questlines/Core/QuestData.h"

namespace Questlines::Core {

using namespace Engine;

// _data is declared before _tracker in the class and so is initialised first; the tracker is
// created from it.
QuestHandle::QuestHandle(std::shared_ptr<const QuestData> data, QuestContext& context, bool forceTrackWhilePending)
    : _data(std::move(data)),
      _tracker(_data->CreateTracker(context)),
      _tracksWhilePending(forceTrackWhilePending || _data->trackWhilePending) {
    _tracker->OnProgressChanged.Add(this, &QuestHandle::HandleProgressChanged);
}

QuestHandle::~QuestHandle() = default;

int QuestHandle::CurrentProgress() const {
    const bool isDone = _state == QuestState::ReadyToClaim || _state == QuestState::Claimed;
    return isDone ? TargetCount() : std::min(_tracker->CurrentProgress(), TargetCount());
}

int QuestHandle::TargetCount() const {
    return _data->TargetCount();
}

bool QuestHandle::IsReadyToClaim() {
    CheckCompletion();
    return _state == QuestState::ReadyToClaim;
}

void QuestHandle::Activate() {
    if (_state != QuestState::Pending) {
        return;
    }
    _state = QuestState::Active;
    EnsureTrackerStarted();
    // A quest that counted while pending may have reached its target already. CheckCompletion then
    // raises first, and the event below follows with the state reached by then.
    CheckCompletion();
    OnStateChanged.Raise(*this);
}

void QuestHandle::CheckCompletion() {
    if (_state == QuestState::Active && _tracker->CurrentProgress() >= TargetCount()) {
        SetState(QuestState::ReadyToClaim);
    }
}

bool QuestHandle::TryClaim(QuestContext& context, bool grantRewards) {
    if (!IsReadyToClaim()) {
        return false;
    }
    // Claimed before paying, so that a claim made from within GrantRewards finds nothing ready and
    // does not pay a second time.
    RestoreAsClaimed();
    if (grantRewards) {
        _data->GrantRewards(context);
    }
    OnStateChanged.Raise(*this);
    return true;
}

void QuestHandle::ForceComplete(QuestContext& context, bool grantRewards) {
    if (_state == QuestState::Claimed) {
        return;
    }
    _state = QuestState::ReadyToClaim; // First, so that the tracker's report of its jump raises nothing.
    SetTrackerProgress(TargetCount());
    OnStateChanged.Raise(*this);
    TryClaim(context, grantRewards);
}

void QuestHandle::RestoreProgress(int savedProgress) {
    SetTrackerProgress(savedProgress);
    CheckCompletion();
}

void QuestHandle::RestoreAsClaimed() {
    _state = QuestState::Claimed;
    _tracker->Deactivate();
}

void QuestHandle::EnsureTrackerStarted() {
    // The flag lets a tracker that began while the quest was pending run on untouched when the
    // quest becomes current.
    if (!std::exchange(_trackerStarted, true)) {
        _tracker->Activate();
    }
}

void QuestHandle::StartPassiveTracking() {
    if (_state == QuestState::Pending && _tracksWhilePending) {
        EnsureTrackerStarted();
    }
}

void QuestHandle::Pause() {
    if (IsCounting()) {
        _tracker->Deactivate();
    }
}

void QuestHandle::Resume() {
    // A tracker that was never started stays off; resuming does not begin the counting.
    if (_trackerStarted && IsCounting()) {
        _tracker->Activate();
    }
}

void QuestHandle::SetState(QuestState state) {
    _state = state;
    OnStateChanged.Raise(*this);
}

void QuestHandle::SetTrackerProgress(int progress) {
    // A tracker that is not IRestorable keeps its own count; the state alone then marks a forced
    // quest as done.
    if (auto* const restorable = dynamic_cast<IRestorable*>(_tracker.get())) {
        restorable->RestoreProgress(progress);
    }
}

void QuestHandle::HandleProgressChanged() {
    if (IsCounting()) {
        // Checked first, so that listeners to OnProgressChanged see the state that the new count
        // led to.
        CheckCompletion();
        OnProgressChanged.Raise(*this);
    }
}

} // namespace Questlines::Core
