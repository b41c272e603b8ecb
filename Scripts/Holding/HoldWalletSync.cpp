/*
 * Pays stored cargo that has a deposit currency straight into the wallet, working on the
 * preference entries and not on a live hold.
 */
#include "Scripts/Holding/HoldWalletSync.h"

#include "Engine/Core/Enum.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Holding/Data/HoldResourceConfig.h"
#include "Scripts/Saves/Core/SaveService.h"

namespace Corvane::Holding::HoldWalletSync {

using namespace Engine;
using Saves::SaveService;

std::string AmountKey(HoldResourceType type) {
    return "HoldAmount_" + ToString(type);
}

void FlushAutoDeposit(const Data::HoldResourceConfig& resourceConfig, Economy::CurrencyModel& currencyModel) {
    for (const HoldResourceType type : resourceConfig.TrackedTypes()) {
        const auto currency = resourceConfig.TryGetAutoDepositTarget(type);
        const std::string key = AmountKey(type);
        // Cargo without a deposit currency keeps its entry, for the hold to load.
        if (const int amount = SaveService::LoadInt(key); currency && amount > 0) {
            currencyModel.Add(*currency, amount);
            // Without the deletion the next flush would pay the same amount again.
            SaveService::DeleteEntry(key);
        }
    }
}

} // namespace Corvane::Holding::HoldWalletSync
