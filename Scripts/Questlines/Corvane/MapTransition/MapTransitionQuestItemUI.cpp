/*
 * Fills one requirement row from a quest's data and progress, skipping whichever parts are not
 * assigned.
 */
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionQuestItemUI.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Questlines/Core/QuestData.h"

#include <fmt/format.h>

namespace Questlines::Corvane::MapTransition {

using namespace Engine;

void MapTransitionQuestItemUI::Setup(const Core::QuestData& questData, bool isCompleted, int currentProgress,
                                     const ::Corvane::Services::Localization::LocalizationService* localization) const {
    if (titleText) {
        titleText->SetText(questData.GetLocalizedTitle(localization));
    }
    if (statusIcon) {
        statusIcon->SetSprite(questData.GetDisplayIcon());
    }
    if (progressText) {
        const int target = questData.TargetCount();
        // A completed quest shows its full target whatever its count, and an unfinished one is
        // capped there. With a target of 5, a count of 3 gives "3/5" and 7 gives "5/5", while a
        // completed quest with a count of 0 also gives "5/5".
        progressText->SetText(fmt::format("{0}/{1}", isCompleted ? target : std::min(currentProgress, target), target));
    }
    if (completedMark) {
        completedMark->SetActive(isCompleted);
    }
}

} // namespace Questlines::Corvane::MapTransition
