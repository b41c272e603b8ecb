/*
 * Counts cannons as the player obtains them and, for a target model, those already in the weapons
 * save. The tracker reads the save when it is built, activated and restored, and adds one for each
 * matching event in between. The port action opens the weapons shop.
 */
#include "Scripts/Questlines/Corvane/Quests/BuyCannonQuestData.h"

#include "Scripts/Data/ItemData.h"
#include "Scripts/Questlines/Corvane/Quests/CannonTargets.h"
#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/UI/Dialogs/WeaponsShopDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

namespace {

class BuyCannonTracker final : public QuestTracker<BuyCannonQuestData> {
public:
    BuyCannonTracker(const BuyCannonQuestData& quest, CorvaneQuestContext& context) : QuestTracker(quest, context) {
        CheckInitialProgress();
    }

    void Activate() override {
        // Catches up before listening, since cannons obtained while the tracker was not active
        // raised no call here.
        CheckInitialProgress();
        Listen(_context.gameEvents.OnCannonObtained, &BuyCannonTracker::HandleObtained);
    }

    void RestoreProgress(int progress) override {
        RaiseTo(progress);
        CheckInitialProgress();
    }

private:
    void HandleObtained(const CannonModel* model, int /*level*/) {
        // Models are compared by id, not by address. Without a target any event counts, even one
        // with a null model.
        if (_quest.targetModel == nullptr || (model != nullptr && model->id == _quest.targetModel->id)) {
            Set(Capped(Count() + 1));
        }
    }

    void CheckInitialProgress() {
        // Without a target model the owned cannons are left out, and progress comes from events
        // and restored values alone.
        if (_quest.targetModel != nullptr) {
            const auto owned = std::ranges::count(_context.weaponsSave.OwnedWeapons(), _quest.targetModel->id,
                                                  &::Corvane::Data::ItemData::id);
            // With 3 owned and a target count of 2 this gives 2. Owning fewer than the present
            // count changes nothing.
            RaiseTo(Capped(static_cast<int>(owned)));
        }
    }
};

} // namespace

Sprite BuyCannonQuestData::GetDisplayIcon() const {
    return IconOr(GetCannonIcon(targetModel));
}

void BuyCannonQuestData::ExecutePortAction(DialogsManager& dialogsManager, InventoryManager*) const {
    dialogsManager.OpenDialog<::Corvane::UI::Dialogs::WeaponsShopDialog>();
}

std::unique_ptr<Core::IQuestTracker> BuyCannonQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<BuyCannonTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
