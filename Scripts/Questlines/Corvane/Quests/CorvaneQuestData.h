#pragma once

#include "Scripts/Questlines/Core/ISheetParseable.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Corvane/IGameEvents.h"

namespace Questlines::Corvane {
class CorvaneQuestContext;
}

namespace Questlines::Corvane::Quests {

using AIUnitModel = IGameEvents::AIUnitModel;
using BuildingModel = IGameEvents::BuildingModel;
using CannonModel = IGameEvents::CannonModel;
using MineConfig = IGameEvents::MineConfig;
using ShipModel = IGameEvents::ShipModel;

/// What all of the game's kinds of quest share. A target that is left null means any, unless its kind says otherwise.
class CorvaneQuestData : public Core::QuestData, public Core::ISheetParseable {
public:
    /// Throws std::bad_cast for a context that is not the game's.
    std::unique_ptr<Core::IQuestTracker> CreateTracker(Core::QuestContext& context) const final;

    void ParseFromSheet(const Engine::CsvRow& row) override { ParseBaseFields(row); }

protected:
    enum class Counts { OnlyInTurn, WhilePending };

    explicit CorvaneQuestData(Counts counts = Counts::OnlyInTurn);

    Engine::Sprite IconOr(const Engine::Sprite& fallback) const { return icon ? icon : fallback; }

private:
    virtual std::unique_ptr<Core::IQuestTracker> CreateGameTracker(CorvaneQuestContext& context) const = 0;
};

} // namespace Questlines::Corvane::Quests
