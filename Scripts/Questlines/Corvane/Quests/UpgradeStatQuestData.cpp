/*
 * Tracks the level of one ship stat, summed over the owned ships that qualify. The tracker works
 * out the sum from the save when it is built, activated and restored, and again after each
 * matching OnStatUpgraded event. The port action opens the upgrades shop.
 */
#include "Scripts/Questlines/Corvane/Quests/UpgradeStatQuestData.h"

#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"
#include "Scripts/UI/Dialogs/UpgradesShopDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

namespace {

class UpgradeStatTracker final : public QuestTracker<UpgradeStatQuestData> {
public:
    UpgradeStatTracker(const UpgradeStatQuestData& quest, CorvaneQuestContext& context) : QuestTracker(quest, context) {
        // Levels gained before the quest was created count at once.
        CheckInitialProgress();
    }

    void Activate() override {
        CheckInitialProgress();
        Listen(_context.gameEvents.OnStatUpgraded, &UpgradeStatTracker::HandleStatUpgraded);
    }

    void RestoreProgress(int progress) override {
        RaiseTo(progress);
        CheckInitialProgress();
    }

private:
    bool IsTargetShip(std::string_view id) const {
        // Without a target ship every id qualifies.
        return _quest.targetShipModel == nullptr || id == _quest.targetShipModel->id;
    }

    void HandleStatUpgraded(const ShipModel* ship, StatsSystem::Data::StatType stat, int /*level*/) {
        if (stat == _quest.statType && IsTargetShip(ship != nullptr ? ship->id : "")) {
            // The event's level belongs to one ship, while the progress may be a sum over several,
            // so the total is read anew.
            CheckInitialProgress();
        }
    }

    void CheckInitialProgress() {
        int levels = 0;
        for (const auto& ship : _context.shipsSave.OwnedShips()) {
            // Without a target, ships at levels 2, 0 and 3 give 5; with the third as the target,
            // the result is 3.
            levels += IsTargetShip(ship->id) ? ship->GetStatLevel(_quest.statType) : 0;
        }
        RaiseTo(levels);
    }
};

} // namespace

Sprite UpgradeStatQuestData::GetDisplayIcon() const {
    // An icon set on the quest wins. Without a target ship there are no upgrades to search, so the
    // icon is returned even if empty.
    if (icon || targetShipModel == nullptr) {
        return icon;
    }
    for (const auto* upgrade : targetShipModel->upgrades) {
        // One effect on statType is enough. An upgrade without an icon is passed over, so a later
        // one can still supply it.
        if (upgrade->icon &&
            std::ranges::count(upgrade->effects, statType, &StatsSystem::Data::StatUpgradeEffect::statType) > 0) {
            return upgrade->icon;
        }
    }
    return {};
}

void UpgradeStatQuestData::ExecutePortAction(DialogsManager& dialogsManager, InventoryManager*) const {
    dialogsManager.OpenDialog<::Corvane::UI::Dialogs::UpgradesShopDialog>();
}

std::unique_ptr<Core::IQuestTracker> UpgradeStatQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<UpgradeStatTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
