/*
 * Keeps a set of viewed ship ids and, on each refresh, recomputes the badge from the listed ships,
 * the save and the shop.
 */
#include "Scripts/Port/ShipAvailabilityNotifier.h"

#include "Scripts/Game/GameSettings.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/UI/Shop/ShopNotification.h"

namespace Corvane::Port {

using namespace Engine;

void ShipAvailabilityNotifier::MarkViewed(const ShipModel& model) {
    _viewedIds.insert(model.id);
}

void ShipAvailabilityNotifier::Refresh() const {
    _badge->Toggle(std::ranges::any_of(_gameSettings->availableShips, [this](const ShipModel* model) {
        // One such ship is enough, and an empty list turns the badge off.
        return !_shipsSave->TryGetShipByID(model->id) && !_viewedIds.contains(model->id) &&
               _shop->CanPurchase(*model) == Shops::PurchaseResult::Success;
    }));
}

} // namespace Corvane::Port
