/*
 * Fills an enemy model from one sheet row: numbers first, then three names looked up in the linked
 * assets. An empty cell, or a look-up asset that is not set, leaves its field alone and lets
 * reading go on. An unknown name also keeps the old value, but ends the reading.
 */
#include "Scripts/Units/Data/AIUnitModel.h"

#include "Engine/Core/Log.h"
#include "Scripts/Ship/Data/ShipModelsMap.h"
#include "Scripts/Units/Data/BehaviorsSettings.h"
#include "Scripts/Units/Data/BoardingRewards.h"

namespace Corvane::Units::Data {

using namespace Engine;
using Economy::CurrencyType;

void AIUnitModel::ParseData(const CsvRow& row) {
    if (ignoreParse) {
        return;
    }
    for (const auto& [currency, column] :
         {std::pair(CurrencyType::Coins, "coins"), std::pair(CurrencyType::Gems, "gems")}) {
        // Without a parsed amount, the currency keeps the entry it had in dropMap.
        if (const std::optional<int> amount = SheetParser::TryParseProperty<int>(row, column)) {
            dropMap[currency] = *amount;
        }
    }
    SheetParser::SetProperty(row, "detection radius", detectionRadius);

    const auto cell = [&row](std::string_view column) { return row.GetOr<std::string>(column, ""); };
    // The order counts, as && stops at the first false: with an unknown ship model, the boarding
    // reward is already stored but the behaviour is never looked up.
    if (ParseBoardingRewards(cell("Boarding reward")) && ParseShipModel(cell("model"))) {
        ParseBehavior(cell("behaviour"));
    }
}

bool AIUnitModel::ParseBoardingRewards(const std::string& cell) {
    if (boardingDropMap == nullptr || cell.empty()) {
        return true;
    }
    const BoardingRewards* const found = boardingDropMap->GetByName(cell);
    if (found != nullptr) {
        boardingRewards = found;
    }
    return found != nullptr;
}

bool AIUnitModel::ParseShipModel(const std::string& cell) {
    if (shipModelsMap == nullptr || cell.empty()) {
        return true;
    }
    const Ship::Data::ShipModel* const found = shipModelsMap->GetByName(cell);
    if (found == nullptr) {
        Log::Error(fmt::format("[{}] Ship model '{}' not found in {}.", name, cell, shipModelsMap->name));
        return false;
    }
    shipModel = found;
    return true;
}

// Last in the chain, so it has no answer to give.
void AIUnitModel::ParseBehavior(const std::string& cell) {
    if (behaviorsSettings == nullptr || cell.empty()) {
        return;
    }
    if (const BehaviorModel* const found = behaviorsSettings->GetByName(cell)) {
        behaviorModel = found;
    } else {
        Log::Error(fmt::format("[{}] Behavior model '{}' not found in {}.", name, cell, behaviorsSettings->name));
    }
}

} // namespace Corvane::Units::Data
