#pragma once

#include "Engine/Render/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {
class CsvRow;
}

namespace Corvane::Services::Localization {
class LocalizationService;
}

namespace Questlines::Core {

class IQuestTracker;
class QuestContext;
class QuestReward;

/// One quest as it is authored. Each kind of quest is a subclass that knows what to count.
class QuestData {
public:
    using TitleParameter = std::variant<int, std::string>;

    /// Title parameters that stand for numbers.
    static constexpr std::string_view TargetCountParameterKey = "TargetCount";
    static constexpr std::string_view TargetLevelParameterKey = "TargetLevel";

    std::string questId;     ///< A GUID that saves store.
    std::string analyticsId; ///< Unique in its questline, and the key of its title.
    std::vector<std::string> titleParameters;
    Engine::Sprite icon;
    int targetCount = 1;
    bool trackWhilePending = false; ///< Counts already while it waits for its turn.
    std::vector<std::shared_ptr<const QuestReward>> rewards;

    virtual ~QuestData() = default;

    virtual int TargetCount() const { return targetCount; }
    virtual std::unique_ptr<IQuestTracker> CreateTracker(QuestContext& context) const = 0;

    /// The second is the one to show: some kinds need the context to find their picture.
    virtual Engine::Sprite GetDisplayIcon() const { return icon; }
    virtual Engine::Sprite GetDisplayIcon(QuestContext&) const { return GetDisplayIcon(); }
    virtual std::optional<int> GetIconBadgeLevel() const { return std::nullopt; }
    virtual std::optional<int> GetTargetLevel() const { return std::nullopt; }

    /// Without any authored, the target count alone.
    virtual std::vector<TitleParameter> GetTitleParameters() const;

    /// Parameters that are text keys are translated too.
    std::string GetLocalizedTitle(const ::Corvane::Services::Localization::LocalizationService* localization) const;

    virtual void GrantRewards(QuestContext& context) const;

    /// Reads the id, the title parameters, the target count and whether it tracks while pending.
    virtual void ParseBaseFields(const Engine::CsvRow& row);

    /// For authoring: one without an id is named after its kind.
    void ValidateAnalyticsId(std::string_view kindName);

    /// For authoring: keeps the GUID and the icon of the quest that this one replaces.
    void PreserveIconAndId(const QuestData* existingQuest);
};

} // namespace Questlines::Core
