#pragma once

#include "Engine/Render/Sprite.h"

namespace Questlines::Core {

class QuestContext;

/// One thing that a quest pays when it is claimed.
class QuestReward {
public:
    virtual ~QuestReward() = default;

    virtual void Grant(QuestContext& context) const = 0;
    virtual Engine::Sprite GetIcon(QuestContext&) const { return {}; }
};

} // namespace Questlines::Core
