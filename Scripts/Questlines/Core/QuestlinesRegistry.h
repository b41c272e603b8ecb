#pragma once

#include "Scripts/Questlines/Core/QuestlineSO.h"

namespace Questlines::Core {

/// Every questline of the game.
class QuestlinesRegistry final : public Engine::DataAsset {
public:
    std::vector<const QuestlineSO*> all;

    /// Null when there is none.
    const QuestlineSO* GetById(std::string_view id) const;
    std::vector<const QuestlineSO*> GetByType(QuestlineType type) const;

    /// Twice is once.
    void Register(const QuestlineSO& questline);
};

} // namespace Questlines::Core
