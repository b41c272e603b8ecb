#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace Drive {

class Driver;

/// Carries out one line, and gives its answer. Throws when the command is unknown or fails.
std::string RunCommand(Driver& driver, std::string_view line);

/// Answers each command as it is read. Stops at the first that fails, with a std::runtime_error that names its line.
void RunScript(Driver& driver, std::istream& script, std::ostream& answers);

} // namespace Drive
