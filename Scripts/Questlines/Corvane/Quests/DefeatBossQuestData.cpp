/*
 * Counts defeated bosses and finds the nearest enemy ship that would count as one. Both the
 * tracker and the map search go through MatchesTarget, which works by name for any boss and by
 * target otherwise.
 */
#include "Scripts/Questlines/Corvane/Quests/DefeatBossQuestData.h"

#include "Engine/Core/Strings.h"
#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"
#include "Scripts/Units/Data/AIUnitModel.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

namespace {

class DefeatBossTracker final : public QuestTracker<DefeatBossQuestData> {
public:
    using QuestTracker::QuestTracker;

    void Activate() override { Listen(_context.gameEvents.OnBossDefeated, &DefeatBossTracker::HandleBossDefeated); }

private:
    void HandleBossDefeated(const AIUnitModel* model, bool /*isPlayerKiller*/) {
        // The killer flag is left unused on purpose of the rule that any defeat counts. The null
        // check must come first, because MatchesTarget takes a reference.
        if (model != nullptr && _quest.MatchesTarget(*model)) {
            Set(Capped(Count() + 1));
        }
    }
};

} // namespace

Sprite DefeatBossQuestData::GetDisplayIcon() const {
    return IconOr(GetUnitIcon(targetBoss));
}

bool DefeatBossQuestData::MatchesTarget(const AIUnitModel& unit) const {
    // The name is lowered first, so "Boss Galleon" and "BOSS" both match, as does any longer word
    // that contains "boss". In this case targetBoss and targetShipType play no part.
    return anyBoss ? Strings::ToLowerAscii(unit.name).find("boss") != std::string::npos
                   : IsTargetUnit(&unit, targetBoss, targetShipType);
}

Ref<Transform> DefeatBossQuestData::TryFindTarget(const MapTarget::QuestMapTargetContext& context) const {
    return context.FindNearestEnemyShip([this](const AIUnitModel& unit) { return MatchesTarget(unit); });
}

std::unique_ptr<Core::IQuestTracker> DefeatBossQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<DefeatBossTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
