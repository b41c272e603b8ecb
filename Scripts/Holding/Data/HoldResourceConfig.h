#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/DataAsset.h"
#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Holding/HoldResourceType.h"

#include <optional>
#include <ranges>
#include <vector>

namespace Corvane::Holding::Data {

/// How much room each kind of cargo takes, its colour in the cargo bar, and whether it needs selling at all.
class HoldResourceConfig final : public Engine::DataAsset {
public:
    struct Entry {
        HoldResourceType type = HoldResourceType::Coins;
        float volumePerUnit = 1.0f;
        Engine::Color color = Engine::Color::White;
        bool autoDepositToWallet = false; ///< Goes into the wallet by itself when the voyage is over.
        Economy::CurrencyType targetCurrency = Economy::CurrencyType::Coins;
    };

    std::vector<Entry> entries; ///< In the order of the cargo bar's segments.

    auto TrackedTypes() const { return entries | std::views::transform(&Entry::type); }
    std::vector<HoldResourceType> OrderedTypes() const;
    bool IsTracked(HoldResourceType type) const;
    float GetVolumePerUnit(HoldResourceType type) const { return EntryOf(type).volumePerUnit; }
    Engine::Color GetColor(HoldResourceType type) const { return EntryOf(type).color; }
    std::optional<Economy::CurrencyType> TryGetAutoDepositTarget(HoldResourceType type) const;

private:
    /// The defaults, for a type that is not listed.
    Entry EntryOf(HoldResourceType type) const;
};

} // namespace Corvane::Holding::Data
