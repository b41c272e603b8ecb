/*
 * Builds the save record of a new ship, moves the old ship's equipment into it, drops what does
 * not fit and then stores it. The records are complete before they reach the save.
 */
#include "Scripts/Port/ShipGranter.h"

#include "Engine/Core/Strings.h"
#include "Scripts/Attachments/AttachmentsController.h"
#include "Scripts/PoolingSystem/ShipsPool.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/Data/ShipModel.h"

namespace Corvane::Port {

using namespace Engine;

namespace {

Ref<Attachments::AttachmentsController> MountsOf(const Ship::Data::ShipModel& model) {
    const auto hull =
        model.pool != nullptr ? model.pool->GetPrefab(model.GetShipType()) : Template<PoolingSystem::PoolableObject>();
    // Null when there is no pool or no prefab; the equipment is then kept unfiltered.
    return hull ? hull.Prototype().GetComponent<Ship::Components::ShipSelector>()->portVariant : nullptr;
}

} // namespace

void ShipGranter::GrantShip(const Ship::Data::ShipModel& model, const Ship::Data::ShipModel* previousModel) {
    const auto ship = Saves::ShipsSave::CreateNewShip(model);
    if (const auto previous = previousModel != nullptr ? _shipsSave->TryGetShipByID(previousModel->id) : nullptr) {
        // Moves the list and leaves the old record with an empty one, so the two never share
        // entries.
        ship->equipment = std::exchange(previous->equipment, {});
    }
    if (const auto mounts = MountsOf(model)) {
        std::erase_if(ship->equipment, [&mounts](const auto& entry) {
            // The slot id is cut at its underscores, and the parts are looked up among the new
            // hull's mounts.
            return mounts->GetSpotByID(Strings::Split(entry->slotID, '_')) == nullptr;
        });
    }
    _shipsSave->Add(ship); // One save holds both ships, so no weapon is ever stored on both or on neither.
}

} // namespace Corvane::Port
