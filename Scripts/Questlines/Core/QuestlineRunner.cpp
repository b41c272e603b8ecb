/*
 * Plays the quests of one questline in order and keeps their progress saved. Init rebuilds a
 * handle per quest from the save, and ActivateConditions has to come after it, since it needs the
 * stored context. From then on the handles' state events drive the line: a claim of the current
 * quest saves and advances, and running out of quests completes it. Listeners may claim or skip
 * from inside these events, so the current quest can be a different one after a raise.
 */
#include "Scripts/Questlines/Core/QuestlineRunner.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Questlines/Core/Conditions/SimpleStartConditions.h"
#include "Scripts/Questlines/Core/IQuestlinesSaveProvider.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Core/QuestlineSO.h"
#include "Scripts/Questlines/Progression/QuestlineRestorePlanner.h"

#include <fmt/format.h>

namespace Questlines::Core {

using namespace Engine;
using namespace Progression;

QuestlineRunner::QuestlineRunner(const QuestlineSO& questline) : _questline(&questline) {}

QuestlineRunner::~QuestlineRunner() = default;

void QuestlineRunner::Init(QuestContext& context, const QuestlineSaveData* saveData,
                           IQuestlinesSaveProvider* saveProvider) {
    _context = &context;
    _saveProvider = saveProvider;
    _handles.clear();
    // Checked before any handle is built, because QuestHandle dereferences its data in the
    // constructor.
    if (std::ranges::any_of(_questline->quests, [](const auto& quest) { return quest == nullptr; })) {
        throw std::logic_error("Questline '" + _questline->questlineId + "' contains a null quest entry.");
    }

    const QuestlineRestorePlan plan = QuestlineRestorePlanner::Build(_questline->QuestIdentities(), saveData);
    // RestoreHandle reads _isStarted, so the plan's flags are taken over before the loop.
    _isStarted = plan.isStarted;
    _isCompleted = plan.isCompleted;
    _currentIndex = plan.currentIndex;
    _isClosedOut = saveData != nullptr && saveData->isClosedOut;
    for (const QuestRestoreEntry& entry : plan.entries) {
        _handles.push_back(std::make_unique<QuestHandle>(_questline->quests[entry.index], context,
                                                         _questline->TracksQuestsInParallel()));
        RestoreHandle(*_handles.back(), entry);
    }

    // Only now, so that nothing of the restoring reaches the listeners or the save.
    for (const auto& handle : _handles) {
        handle->OnStateChanged.Add(this, &QuestlineRunner::HandleStateChanged);
        handle->OnProgressChanged.Add(this, &QuestlineRunner::HandleProgressChanged);
    }
    ReportContentDrift(plan);
    if (_isStarted && !_isCompleted) {
        AnnounceCurrentQuest();
    }
}

// Brings one handle to its planned state. Progress goes in before Activate, so the completion
// check there already sees the saved count: with a restorable tracker, 5 saved of 5 makes the
// current quest ready straight away.
void QuestlineRunner::RestoreHandle(QuestHandle& handle, const QuestRestoreEntry& entry) {
    if (entry.state == QuestRestoreState::Claimed || entry.state == QuestRestoreState::ClosedOut) {
        handle.RestoreProgress(entry.restoredProgress);
        handle.Activate();
        handle.RestoreAsClaimed();
        return;
    }
    if (entry.restoredProgress > 0) {
        handle.RestoreProgress(entry.restoredProgress);
    }
    if (_isStarted && entry.state == QuestRestoreState::Current) {
        handle.Activate();
        handle.Tracker().OnProgressChanged.Add(this, &QuestlineRunner::SaveProgress);
    } else if (_isStarted) {
        TrackPassively(handle);
    }
}

void QuestlineRunner::ReportContentDrift(const QuestlineRestorePlan& plan) const {
    if (!plan.closedOutQuestIds.empty()) {
        Log::Warning(fmt::format(
            "[Questlines] '{}': {} quest(s) were added behind the player and closed out without rewards: {}",
            _questline->questlineId, plan.closedOutQuestIds.size(), fmt::join(plan.closedOutQuestIds, ", ")));
    }
    if (!plan.ambiguousAnalyticsIds.empty()) {
        Log::Error(fmt::format("[Questlines] '{}': duplicate analytics ids ({}). Progress cannot fall back to them if "
                               "a quest GUID is regenerated — give every quest a unique Id in the sheet.",
                               _questline->questlineId, fmt::join(plan.ambiguousAnalyticsIds, ", ")));
    }
}

void QuestlineRunner::SetupStartCondition() {
    if (_isCompleted) {
        return;
    }
    _startCondition = _questline->CreateStartCondition(*_context);
    // Attached before Activate, as a condition that is met already starts the questline inside
    // that call.
    _startCondition->OnConditionMet.Add(this, &QuestlineRunner::StartQuestline);
    _startCondition->Activate();
}

void QuestlineRunner::SetupEndCondition() {
    // A completed questline still gets its end condition; once met, it records the closing out in
    // the save.
    if (_isClosedOut || _questline->endCondition == nullptr) {
        return;
    }
    _endCondition = _questline->endCondition->CreateCondition(*_context);
    _endCondition->OnConditionMet.Add(this, &QuestlineRunner::SkipQuestline);
    _endCondition->Activate();
}

// Start goes first. If both conditions are met at once, the questline starts, and SkipQuestline
// then claims what is left of it unpaid.
void QuestlineRunner::ActivateConditions() {
    SetupStartCondition();
    SetupEndCondition();
}

// Going through Trigger lets other listeners of a manual condition hear of the start too; any
// other kind of condition is passed over.
void QuestlineRunner::StartManually() {
    if (auto* const manual = dynamic_cast<ManualStartCondition*>(_startCondition.get())) {
        manual->Trigger();
    } else {
        StartQuestline();
    }
}

void QuestlineRunner::StartQuestline() {
    if (_isStarted || _isCompleted) {
        return;
    }
    // Set before anything is raised, so a second start from a listener returns at the check above.
    _isStarted = true;
    if (_startCondition != nullptr) {
        // Detached but not destroyed, as this call may come from inside the condition's own event.
        _startCondition->OnConditionMet.RemoveAll(this);
    }
    OnStarted.Raise(*this);
    ActivateCurrentQuest();
    // Counted from _currentIndex as it stands after the activation, since a listener may have
    // moved it on by claiming.
    for (int index = _currentIndex + 1; index < std::ssize(_handles); ++index) {
        TrackPassively(*_handles[index]);
    }
}

void QuestlineRunner::ClaimCurrent() {
    if (const Ref<QuestHandle> current = CurrentQuest()) {
        current->TryClaim(*_context, /*grantRewards=*/true);
    }
}

void QuestlineRunner::ForceCompleteCurrent() {
    if (const Ref<QuestHandle> current = CurrentQuest()) {
        current->ForceComplete(*_context, /*grantRewards=*/true);
    }
}

// Claims the remaining quests without rewards. Each claim runs through HandleStateChanged, whose
// Advance moves _currentIndex and so ends the loop: from index 1 of 3 quests, those at 1 and 2 are
// claimed, the index reaches 3 and Complete runs.
void QuestlineRunner::SkipQuestline() {
    if (std::exchange(_isClosedOut, true)) {
        return;
    }
    while (const Ref<QuestHandle> current = CurrentQuest()) {
        // It is claimed already when the skip comes from a listener to its claim, before the advance.
        if (current->State() == QuestState::Claimed) {
            Advance();
        } else {
            current->ForceComplete(*_context, /*grantRewards=*/false);
        }
    }
    // Needed when no current quest was left to begin with, as nothing above has then saved the
    // closed-out flag.
    SaveProgress();
}

// Marks the rest as claimed without rewards or quest events. OnCompleted is still raised if the
// questline was not complete yet, so another questline waiting for this one goes ahead.
void QuestlineRunner::CloseOutSilently() {
    if (std::exchange(_isClosedOut, true)) {
        return;
    }
    _isStarted = true;
    for (const auto& handle : _handles) {
        if (handle->State() != QuestState::Claimed) {
            // With the runner detached and the state Claimed before the jump to the target, the
            // tracker's report raises no quest event and saves nothing halfway.
            handle->Tracker().OnProgressChanged.RemoveAll(this);
            handle->RestoreAsClaimed();
            handle->RestoreProgress(handle->TargetCount());
        }
    }
    _currentIndex = static_cast<int>(_handles.size());
    _isCompleted ? SaveProgress() : Complete();
}

void QuestlineRunner::Pause() {
    for (const auto& handle : _handles) {
        handle->Pause();
    }
}

void QuestlineRunner::Resume() {
    for (const auto& handle : _handles) {
        handle->Resume();
    }
}

// Null once the index has passed the last quest, which is how callers recognise the end.
Ref<QuestHandle> QuestlineRunner::CurrentQuest() const {
    return _currentIndex < std::ssize(_handles) ? _handles[_currentIndex].get() : nullptr;
}

Ref<QuestHandle> QuestlineRunner::GetHandle(std::string_view questId) const {
    for (const auto& handle : _handles) {
        if (handle->Data().questId == questId) {
            return *handle;
        }
    }
    return nullptr;
}

// Takes a full snapshot, with both ids of a quest so that progress can be matched by analytics id
// if a GUID changes. With A claimed, B current at 3 and C counting ahead at 2, completedQuestIds
// holds A, questsProgress holds B at 3 and C at 2, and the current fields repeat B at 3.
QuestlineSaveData QuestlineRunner::GetSaveData() const {
    QuestlineSaveData save{_questline->questlineId, _isStarted, _isCompleted, _isClosedOut,
                           _isCompleted ? Time::UtcNow().ToDateText() : ""};
    for (const auto& handle : _handles) {
        const QuestData& quest = handle->Data();
        save.knownQuestIds.push_back(quest.questId);
        if (handle->State() == QuestState::Claimed) {
            save.completedQuestIds.push_back(quest.questId);
            save.completedAnalyticsIds.push_back(quest.analyticsId);
        } else if (handle->CurrentProgress() > 0) {
            save.questsProgress.push_back({quest.questId, quest.analyticsId, handle->CurrentProgress()});
        }
    }
    if (const Ref<QuestHandle> current = CurrentQuest()) {
        save.currentQuestId = current->Data().questId;
        save.currentAnalyticsId = current->Data().analyticsId;
        save.currentQuestProgress = current->CurrentProgress();
    }
    return save;
}

void QuestlineRunner::ActivateCurrentQuest() {
    const Ref<QuestHandle> current = CurrentQuest();
    if (!current) {
        Complete();
        return;
    }
    current->Activate();
    current->Tracker().OnProgressChanged.Add(this, &QuestlineRunner::SaveProgress);

    // A listener may have claimed it already, and then the next one has been announced.
    if (current == CurrentQuest()) {
        AnnounceCurrentQuest();
    }
}

// Needs a current quest. IsReadyToClaim checks the count first, so a quest restored at its target
// is announced as ready, not as activated.
void QuestlineRunner::AnnounceCurrentQuest() {
    QuestHandle& current = *CurrentQuest();
    (current.IsReadyToClaim() ? OnQuestReadyToClaim : OnQuestActivated).Raise(*this, current);
}

// HandleProgressChanged saves for the current quest alone, so a quest that counts ahead of its
// turn saves through its tracker's event instead.
void QuestlineRunner::TrackPassively(QuestHandle& handle) {
    if (!handle.TracksWhilePending()) {
        return;
    }
    handle.StartPassiveTracking();
    handle.Tracker().OnProgressChanged.RemoveAll(this);
    handle.Tracker().OnProgressChanged.Add(this, &QuestlineRunner::SaveProgress);
}

void QuestlineRunner::Advance() {
    CurrentQuest()->Tracker().OnProgressChanged.RemoveAll(this);

    // After quests were reordered, claimed ones can stand ahead.
    do {
        // If the quest at index 2 is claimed and the one at 3 is open, claiming the one at 1 moves
        // the index straight to 3.
        ++_currentIndex;
    } while (CurrentQuest() && CurrentQuest()->State() == QuestState::Claimed);
    ActivateCurrentQuest();
}

void QuestlineRunner::Complete() {
    _isCompleted = true;
    // Comes after the flag, so that the save contains it, and before the event, so that the
    // provider has the completion when listeners act on it.
    SaveProgress();
    OnCompleted.Raise(*this);
}

void QuestlineRunner::HandleStateChanged(QuestHandle& handle) {
    // A state change of any quest but the current one does not move the questline.
    if (CurrentQuest() != &handle) {
        return;
    }
    if (handle.State() == QuestState::ReadyToClaim) {
        OnQuestReadyToClaim.Raise(*this, handle);
        SaveProgress();
    } else if (handle.State() == QuestState::Claimed) {
        OnQuestClaimed.Raise(*this, handle);
        SaveProgress();
        // A skip from a listener has advanced already; a second Advance would pass over a quest or
        // find no current one.
        if (CurrentQuest() == &handle) {
            Advance();
        }
    }
}

void QuestlineRunner::HandleProgressChanged(QuestHandle& handle) {
    if (CurrentQuest() == &handle) {
        SaveProgress();
    }
}

void QuestlineRunner::SaveProgress() {
    // Without a provider the questline plays on unsaved.
    if (_saveProvider != nullptr) {
        _saveProvider->SetSaveData(_questline->questlineId, GetSaveData());
    }
}

} // namespace Questlines::Core
