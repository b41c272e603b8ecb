#pragma once

#include "Scripts/Economy/GemsExchangeQuote.h"

namespace Corvane::Shops {

/// A shop in which gems can make up for whatever else the player lacks.
template <class Item>
class IGemsExchangeable {
public:
    virtual ~IGemsExchangeable() = default;

    virtual Economy::GemsExchangeQuote BuildGemsExchangeQuote(const Item& item) const = 0;
};

} // namespace Corvane::Shops
