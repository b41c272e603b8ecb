#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/PerRun.h"

namespace Questlines::Core {

/// The pictures of quests that have none of their own, read at first use from the asset of this name.
struct QuestIconDefaults {
    Engine::Sprite anyEnemyIcon;
    Engine::Sprite buildingIcon;
    Engine::Sprite oreIcon;
    Engine::Sprite ingotIcon;
    Engine::Sprite mineIcon;
    Engine::Sprite forgeIcon;
    Engine::Sprite mapTransitionIcon;

    QuestIconDefaults();

    static const QuestIconDefaults& Instance() { return Engine::PerRun<QuestIconDefaults>(); }
};

} // namespace Questlines::Core
