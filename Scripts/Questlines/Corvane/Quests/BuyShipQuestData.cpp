/*
 * Counts ships that the player buys, or fills the quest at once when the target ship is already
 * owned. The tracker checks the ships save when built, activated and restored, and otherwise
 * relies on the purchase event.
 */
#include "Scripts/Questlines/Corvane/Quests/BuyShipQuestData.h"

#include "Scripts/Questlines/Corvane/Quests/QuestTracker.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Ship/Data/ShipModel.h"

namespace Questlines::Corvane::Quests {

using namespace Engine;

namespace {

class BuyShipTracker final : public QuestTracker<BuyShipQuestData> {
public:
    BuyShipTracker(const BuyShipQuestData& quest, CorvaneQuestContext& context) : QuestTracker(quest, context) {
        CheckInitialProgress();
    }

    void Activate() override {
        CheckInitialProgress();
        Listen(_context.gameEvents.OnShipBought, &BuyShipTracker::HandleBought);
    }

    void RestoreProgress(int progress) override {
        // For a target model the saved number is ignored, and ownership in the ships save is
        // checked instead.
        if (_quest.targetModel == nullptr) {
            RaiseTo(progress);
        }
        CheckInitialProgress();
    }

private:
    void HandleBought(const ShipModel* model) {
        if (_quest.targetModel == nullptr || (model != nullptr && model->id == _quest.targetModel->id)) {
            Set(Capped(Count() + 1));
        }
    }

    void CheckInitialProgress() {
        if (_quest.targetModel != nullptr && _context.shipsSave.TryGetShipByID(_quest.targetModel->id)) {
            // One owned ship stands for the whole count: with a target count of 3, progress goes
            // from 0 straight to 3.
            RaiseTo(_quest.TargetCount());
        }
    }
};

} // namespace

Sprite BuyShipQuestData::GetDisplayIcon() const {
    return IconOr(targetModel != nullptr ? targetModel->icon : Sprite());
}

std::unique_ptr<Core::IQuestTracker> BuyShipQuestData::CreateGameTracker(CorvaneQuestContext& context) const {
    return std::make_unique<BuyShipTracker>(*this, context);
}

} // namespace Questlines::Corvane::Quests
