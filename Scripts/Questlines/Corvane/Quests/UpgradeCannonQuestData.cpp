/*
 * Tracks the highest level reached by a cannon of the target model. The tracker scans the saves
 * when it is built, activated and restored, and takes later levels from OnCannonUpgraded; both
 * ways check the model and, if one is set, the ship before they raise the progress.
 */
#include "Scripts/Questlines/Corvane/Quests/UpgradeCannonQuestData.h"

#include "Scripts/Data/ItemData.h"
#include "Scripts/Questlines/Corvane/Quests/CannonTargets.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"
#include "Scripts/Saves/ShipSaveData.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

namespace {

class UpgradeCannonTracker final : public QuestTracker<UpgradeCannonQuestData> {
public:
    UpgradeCannonTracker(const UpgradeCannonQuestData& quest, CorvaneQuestContext& context)
        : QuestTracker(quest, context) {
        // Cannons upgraded before the quest was created count at once, without waiting for
        // Activate.
        CheckInitialProgress();
    }

    void Activate() override {
        CheckInitialProgress();
        Listen(_context.gameEvents.OnCannonUpgraded, &UpgradeCannonTracker::HandleUpgraded);
    }

    void RestoreProgress(int progress) override {
        RaiseTo(progress);
        // The saves may hold a higher level than the restored progress, so they are read again.
        CheckInitialProgress();
    }

private:
    void HandleUpgraded(const ShipModel* ship, const CannonModel* model, int level) {
        const ShipModel* const targetShip = _quest.targetShipModel;
        // Ships are compared by id, not by address. Without a target ship even a null ship passes;
        // with one, an event that names no ship is dropped.
        if (model != nullptr && (targetShip == nullptr || (ship != nullptr && ship->id == targetShip->id))) {
            Consider(model->id, level);
        }
    }

    void CheckInitialProgress() {
        // This test also protects LevelIfTarget, which reads targetModel without checking it.
        if (_quest.targetModel == nullptr) {
            return;
        }
        if (_quest.targetShipModel == nullptr) {
            // A target ship that is not in the save leaves the progress as it is.
            RaiseTo(Capped(GetMaxCannonLevelAllOwned()));
        } else if (const auto ship = _context.shipsSave.TryGetShipByID(_quest.targetShipModel->id)) {
            RaiseTo(Capped(GetMaxCannonLevelOnShip(*ship)));
        }
    }

    int GetMaxCannonLevelOnShip(const ::Corvane::Saves::ShipSaveData& ship) const {
        // The best single cannon counts, not the sum: matching cannons at levels 1, 3 and 2 give
        // 3, and no match gives 0.
        int best = 0;
        for (const auto* weapon : GetMountedWeapons(_context, ship)) {
            best = std::max(best, LevelIfTarget(*weapon));
        }
        return best;
    }

    int GetMaxCannonLevelAllOwned() const {
        int best = 0;
        for (const auto& weapon : _context.weaponsSave.OwnedWeapons()) {
            best = std::max(best, LevelIfTarget(*weapon));
        }
        return best;
    }

    // Needs a target model. Other models give 0, which can't beat the best level found so far.
    int LevelIfTarget(const ::Corvane::Data::ItemData& weapon) const {
        return weapon.id == _quest.targetModel->id ? weapon.level : 0;
    }

    void Consider(std::string_view modelId, int level) {
        // Events arrive whether or not the quest has a target model, so null is tested here as
        // well.
        if (_quest.targetModel != nullptr && modelId == _quest.targetModel->id) {
            RaiseTo(Capped(level));
        }
    }
};

} // namespace

Sprite UpgradeCannonQuestData::GetDisplayIcon() const {
    return IconOr(GetCannonIcon(targetModel));
}

void UpgradeCannonQuestData::ParseFromSheet(const CsvRow& row) {
    ParseBaseFields(row);
    // The count doubles as the level: a targetCount of 5 asks for level 5. TargetCount() returns
    // targetLevel, so without this copy it would keep its earlier value.
    targetLevel = targetCount;
}

void UpgradeCannonQuestData::ExecutePortAction(DialogsManager& dialogsManager,
                                               InventoryManager* inventoryManager) const {
    SelectCannonOrOpenArmory(targetModel, dialogsManager, inventoryManager);
}

std::unique_ptr<Core::IQuestTracker> UpgradeCannonQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<UpgradeCannonTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
