#pragma once

namespace Questlines::Core {

class QuestData;

/// What a tap on an unfinished quest does in the current scene.
class IQuestActionHandler {
public:
    virtual ~IQuestActionHandler() = default;

    /// Answers whether it did anything.
    virtual bool TryHandleQuestAction(const QuestData& questData) = 0;
    virtual bool HasAction(const QuestData& questData) const = 0;
};

} // namespace Questlines::Core
