#pragma once

#include "Scripts/Holding/HoldResourceType.h"

#include <string>

namespace Corvane::Holding::Data {
class HoldResourceConfig;
}

namespace Corvane::Economy {
class CurrencyModel;
}

namespace Corvane::Holding::HoldWalletSync {

/// The preference entry in which this cargo outlives the scene.
std::string AmountKey(HoldResourceType type);

/// Moves the stored cargo that needs no selling into the wallet.
void FlushAutoDeposit(const Data::HoldResourceConfig& resourceConfig, Economy::CurrencyModel& currencyModel);

} // namespace Corvane::Holding::HoldWalletSync
