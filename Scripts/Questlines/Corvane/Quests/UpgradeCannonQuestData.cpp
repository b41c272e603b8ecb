#include "Scripts/Questlines/Corvane/Quests/UpgradeCannonQuestData.h"

#include "Scripts/Data/ItemData.h"
#include "Scripts/Questlines/Corvane/Quests/CannonTargets.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"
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
        CheckInitialProgress();
    }

    void Activate() override {
        CheckInitialProgress();
        Listen(_context.gameEvents.OnCannonUpgraded, &UpgradeCannonTracker::HandleUpgraded);
    }

    void RestoreProgress(int progress) override {
        RaiseTo(progress);
        CheckInitialProgress();
    }

private:
    void HandleUpgraded(const ShipModel* ship, const CannonModel* model, int level) {
        const ShipModel* const targetShip = _quest.targetShipModel;
        if (model != nullptr && (targetShip == nullptr || (ship != nullptr && ship->id == targetShip->id))) {
            Consider(model->id, level);
        }
    }

    void CheckInitialProgress() {
        if (_quest.targetShipModel != nullptr) {
            for (const auto* weapon : GetMountedWeapons(_context, _quest.targetShipModel)) {
                Consider(weapon->id, weapon->level);
            }
        } else {
            for (const auto& weapon : _context.weaponsSave.OwnedWeapons()) {
                Consider(weapon->id, weapon->level);
            }
        }
    }

    void Consider(std::string_view modelId, int level) {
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
