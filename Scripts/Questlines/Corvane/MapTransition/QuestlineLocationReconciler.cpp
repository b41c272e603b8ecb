/*
 * Works out which gate questlines the player has already passed and writes them to the save as
 * closed out. A gate counts as passed when the arrival rule says so, given its destination, the
 * current location and its own save. RepairSaves builds on CollectLeftBehind and stores a finished
 * record for each result, leaving alone those already closed out.
 */
#include "Scripts/Questlines/Corvane/MapTransition/QuestlineLocationReconciler.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Questlines/Core/IQuestlinesSaveProvider.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionQuestlineSO.h"
#include "Scripts/Questlines/Progression/MapTransitionArrival.h"
#include "Scripts/Services/Location/ILocationService.h"
#include "Scripts/Services/Location/LocationsRegistry.h"

namespace Questlines::Corvane::MapTransition {

using namespace Engine;
using namespace Core;

auto QuestlineLocationReconciler::CollectLeftBehind(const QuestlineList& questlines,
                                                    IQuestlinesSaveProvider* saveProvider) const -> QuestlineList {
    QuestlineList leftBehind;
    // A negative id gives no location to compare with, so nothing is reported as left behind.
    if (_locationService->CurrentLocationId() < 0) {
        return leftBehind;
    }
    for (const QuestlineSO* questline : questlines) {
        // Ordinary questlines, and null entries as well, fail this cast and are passed over. They
        // can still enter the result through a gate that supersedes them.
        const auto* const gate = dynamic_cast<const MapTransitionQuestlineSO*>(questline);
        if (gate != nullptr && HasAlreadyArrived(*gate, saveProvider)) {
            leftBehind.push_back(gate);
            leftBehind.insert(leftBehind.end(), gate->supersededQuestlines.begin(), gate->supersededQuestlines.end());
        }
    }
    // The superseded lists may hold null entries, and RepairSaves dereferences everything it gets
    // from here.
    std::erase(leftBehind, nullptr);
    return leftBehind;
}

void QuestlineLocationReconciler::RepairSaves(const QuestlineList& questlines,
                                              IQuestlinesSaveProvider* saveProvider) const {
    if (saveProvider == nullptr) {
        return;
    }
    for (const QuestlineSO* questline : CollectLeftBehind(questlines, saveProvider)) {
        MarkCompleted(*questline, *saveProvider);
    }
}

std::optional<int>
QuestlineLocationReconciler::ResolveDestinationLocationId(const MapTransitionQuestlineSO& transition) const {
    const auto* const destination = _locations->GetBySceneName(transition.destinationSceneName);
    return destination != nullptr ? std::optional(destination->id) : std::nullopt;
}

bool QuestlineLocationReconciler::HasAlreadyArrived(const MapTransitionQuestlineSO& transition,
                                                    IQuestlinesSaveProvider* saveProvider) const {
    // A missing provider or record is passed on as null, leaving the arrival rule to judge by the
    // locations.
    const auto save = saveProvider != nullptr ? saveProvider->GetSaveData(transition.questlineId) : nullptr;
    return Progression::MapTransitionArrival::HasAlreadyArrived(ResolveDestinationLocationId(transition),
                                                                _locationService->CurrentLocationId(), save.get());
}

void QuestlineLocationReconciler::MarkCompleted(const QuestlineSO& questline, IQuestlinesSaveProvider& saveProvider) {
    // Keeps the completion date of a record that is already closed out. A record that is merely
    // started or completed is replaced by a new one, and none of its fields are carried over.
    if (const auto existing = saveProvider.GetSaveData(questline.questlineId);
        existing != nullptr && existing->isClosedOut) {
        return;
    }

    QuestlineSaveData save{.questlineId = questline.questlineId,
                           .isStarted = true,
                           .isCompleted = true,
                           .isClosedOut = true,
                           .lastCompletedDateUtc = Time::UtcNow().ToDateText()};
    // Both lists are filled in the same pass, so equal indexes refer to the same quest.
    for (const Progression::QuestIdentity& quest : questline.QuestIdentities()) {
        save.completedQuestIds.push_back(quest.questId);
        save.completedAnalyticsIds.push_back(quest.analyticsId);
    }
    // Has to follow the loop, since it copies the finished list: each quest is both known and
    // completed.
    save.knownQuestIds = save.completedQuestIds;
    saveProvider.SetSaveData(questline.questlineId, std::move(save));
    Log::Info("[Questlines] '" + questline.questlineId + "' closed out: the player already moved past its map.");
}

} // namespace Questlines::Corvane::MapTransition
