#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Questlines/Core/QuestlineSO.h"

namespace Questlines::Corvane::MapTransition {

/// One thing that a gate's dialog promises of the sea beyond. The texts are keys.
struct AnnouncementData {
    std::string title;
    std::string description;
    Engine::Sprite icon;
};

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
