#pragma once

#include "Scripts/Questlines/Core/QuestlineSaveData.h"

#include <memory>

namespace Questlines::Core {

/// Where questlines keep their progress.
class IQuestlinesSaveProvider {
public:
    virtual ~IQuestlinesSaveProvider() = default;

    /// The stored entry itself, or null.
    virtual std::shared_ptr<QuestlineSaveData> GetSaveData(const std::string& questlineId) = 0;
    virtual void SetSaveData(const std::string& questlineId, QuestlineSaveData data) = 0;
};

} // namespace Questlines::Core
