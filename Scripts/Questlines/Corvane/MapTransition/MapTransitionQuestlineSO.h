#pragma once

#include "Scripts/Questlines/Core/QuestlineSO.h"
#include "Scripts/Questlines/Corvane/MapTransition/AnnouncementData.h"

namespace Questlines::Corvane::MapTransition {

/// What a gate asks before it opens. Its quests all count at once, out of sight, and are never claimed.
class MapTransitionQuestlineSO final : public Core::QuestlineSO {
public:
    std::vector<AnnouncementData> announcements;
    std::string destinationSceneName;
    std::vector<const Core::QuestlineSO*> supersededQuestlines; ///< These lose their purpose beyond the gate.

    bool HideFromHUD() const override { return true; }
    bool TracksQuestsInParallel() const override { return true; }
};

} // namespace Questlines::Corvane::MapTransition
