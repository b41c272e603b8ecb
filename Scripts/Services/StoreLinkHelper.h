#pragma once

#include <string>
#include <string_view>

namespace Corvane::Services::StoreLinkHelper {

/// Opens the game's page in the store.
void OpenStorePage();

/// Opens a new mail in the player's mail program.
void OpenMail(std::string_view address, std::string_view subject, std::string_view body);

} // namespace Corvane::Services::StoreLinkHelper
