/*
 * Builds a row of the exchange matrix and the texts that identify it. The constructor trims the
 * three keys, so rows whose keys differ only in the space around them get the same texts.
 */
#include "Scripts/Economy/Exchange/ExchangeRow.h"

#include "Scripts/Economy/Exchange/ResourceExchangeKey.h"

namespace Corvane::Economy {

using namespace Engine;
using ResourceExchangeKey::Normalize;

ExchangeRow::ExchangeRow(std::string_view getKey, std::string_view payKey, std::string_view scopeKey,
                         ExchangePricing mode, std::vector<ExchangeCell> columns, ExchangeScale classScale)
    : get(Normalize(getKey)),
      pay(Normalize(payKey)),
      scope(Normalize(scopeKey)),
      pricing(mode),
      cells(std::move(columns)),
      scale(std::move(classScale)) {}

bool ExchangeRow::IsAnyScope() const {
    return ResourceExchangeKey::IsAnyScope(scope);
}

std::string ExchangeRow::IndexKey() const {
    // A blank scope is written as AnyScope, so both ways of meaning every ship class share one
    // index key.
    return fmt::format("{}|{}", PairKey(), IsAnyScope() ? ResourceExchangeKey::AnyScope : scope);
}

std::string ExchangeRow::ToString() const {
    return IsAnyScope() ? fmt::format("{} <- {}", get, pay) : fmt::format("{} @ {} <- {}", get, scope, pay);
}

} // namespace Corvane::Economy
