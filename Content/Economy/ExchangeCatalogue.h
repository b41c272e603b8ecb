#pragma once

#include "Scripts/Economy/Core/FreeTierConfig.h"
#include "Scripts/Economy/Exchange/ExchangeMatrix.h"
#include "Scripts/Economy/ExchangePackIcons.h"

namespace Content {

/// The rates at which resources are exchanged, from Data/Exchange.json.
struct ExchangeCatalogue {
    Corvane::Economy::ExchangeMatrix matrix;
    Corvane::Economy::ExchangePackIcons packIcons;
    Corvane::Economy::FreeTierConfig freeTier;

    /// Refuses a matrix in which the validator finds an error.
    ExchangeCatalogue();
};

} // namespace Content
