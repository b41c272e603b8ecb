#pragma once

#include "Scripts/Economy/Exchange/ExchangeRow.h"

namespace Corvane::Economy::ExchangeMatrixValidator {

struct Issue {
    std::string row; ///< Its label.
    std::string message;
    bool isError = false; ///< Otherwise a warning.

    std::string ToString() const;
};

/// For whoever authors the matrix: all that is wrong with these rows, or looks unintended.
std::vector<Issue> Validate(const std::vector<ExchangeRow>& rows);

} // namespace Corvane::Economy::ExchangeMatrixValidator
