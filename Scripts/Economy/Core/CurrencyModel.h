#pragma once

#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Economy/Core/ResourceModel.h"

#include <string>
#include <variant>

namespace Corvane::Economy {

/// The record "CurrencyWallet", and one of its entries.
using CurrencyWalletSaveData = WalletSaveData<CurrencyType>;
using CurrencySave = CurrencyWalletSaveData::Entry;

/// The player's coins, gems, ore and steel.
class CurrencyModel final : public ResourceModel<CurrencyType> {
public:
    CurrencyModel();

    /// Ever earned.
    float GetTotalCoins() const { return static_cast<float>(TryGetTotalValue(CurrencyType::Coins).value_or(0)); }

    /// "Coins_total", "Coins_spent" and so on.
    Engine::OrderedMap<std::string, std::variant<int, float>> GetCurrencyStats() const;
};

} // namespace Corvane::Economy
