#pragma once

#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"

namespace Content {

/// The two wallets, with the icons that bear their resources' names.
struct WalletCatalogue {
    Corvane::Economy::CurrencyModel currencies;
    Corvane::Economy::WeaponBlueprintsModel blueprints;

    WalletCatalogue();
};

} // namespace Content
