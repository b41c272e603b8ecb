/*
 * Counts cannon evolutions, both as they happen and by looking at what is mounted. When built,
 * activated or restored, the tracker scans the target ship, or all owned ships, for weapons whose
 * chain of earlier forms fits the quest. Between scans it adds one for each matching event.
 */
#include "Scripts/Questlines/Corvane/Quests/EvolveCannonQuestData.h"

#include "Scripts/Data/ItemData.h"
#include "Scripts/Questlines/Corvane/Quests/CannonTargets.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"
#include "Scripts/Saves/ShipSaveData.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

namespace {

/// Whether the source is among its earlier forms; for null, whether it has any.
bool HasEvolvedFrom(const CannonModel& model, const CannonModel* source) {
    // The walk starts at the previous form, so a model never counts as evolved from itself. In a
    // chain of small, medium and large, large matches small and medium but not large. For a null
    // source the first step decides: medium passes and small does not. The chain must end in null
    // for the loop to stop.
    for (const CannonModel* earlier = model.previousWeapon; earlier != nullptr; earlier = earlier->previousWeapon) {
        if (source == nullptr || earlier->id == source->id) {
            return true;
        }
    }
    return false;
}

class EvolveCannonTracker final : public QuestTracker<EvolveCannonQuestData> {
public:
    EvolveCannonTracker(const EvolveCannonQuestData& quest, CorvaneQuestContext& context)
        : QuestTracker(quest, context) {
        CheckInitialProgress();
    }

    void Activate() override {
        CheckInitialProgress();
        Listen(_context.gameEvents.OnCannonEvolved, &EvolveCannonTracker::HandleEvolved);
    }

    void RestoreProgress(int progress) override {
        // Saved progress goes in first and the scan can then only raise it, so cannons that are no
        // longer mounted do not cost the player anything.
        RaiseTo(progress);
        CheckInitialProgress();
    }

private:
    void HandleEvolved(const CannonModel* from, const CannonModel* /*to*/, int /*level*/) {
        // The form before the evolution is compared, because the target model is what the player
        // starts from.
        if (from != nullptr && (_quest.targetModel == nullptr || from->id == _quest.targetModel->id)) {
            Set(Capped(Count() + 1));
        }
    }

    /// On the target ship, or summed over all owned ships without one.
    void CheckInitialProgress() {
        int evolved = 0;
        if (_quest.targetShipModel != nullptr) {
            // A target ship that is not owned leaves the sum at zero, which changes nothing below.
            if (const auto ship = _context.shipsSave.TryGetShipByID(_quest.targetShipModel->id)) {
                evolved = CountEvolvedCannonsOnShip(*ship);
            }
        } else {
            for (const auto& ship : _context.shipsSave.OwnedShips()) {
                evolved += CountEvolvedCannonsOnShip(*ship);
            }
        }
        RaiseTo(Capped(evolved));
    }

    int CountEvolvedCannonsOnShip(const ::Corvane::Saves::ShipSaveData& ship) const {
        // Weapons without a model are skipped, as there is no chain to follow.
        return static_cast<int>(std::ranges::count_if(GetMountedWeapons(_context, ship), [this](const auto* weapon) {
            return weapon->model != nullptr && HasEvolvedFrom(*weapon->model, _quest.targetModel);
        }));
    }
};

} // namespace

Sprite EvolveCannonQuestData::GetDisplayIcon() const {
    return IconOr(GetCannonIcon(targetModel));
}

void EvolveCannonQuestData::ExecutePortAction(DialogsManager& dialogsManager,
                                              InventoryManager* inventoryManager) const {
    SelectCannonOrOpenArmory(targetModel, dialogsManager, inventoryManager);
}

std::unique_ptr<Core::IQuestTracker> EvolveCannonQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<EvolveCannonTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
