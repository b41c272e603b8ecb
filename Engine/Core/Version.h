#pragma once

#include <string_view>

namespace Engine {

/// The program's version as "major.minor.patch".
std::string_view ProgramVersion();

} // namespace Engine
