#pragma once

#include "Tools/Drive/Arguments.h"

#include <functional>
#include <string>
#include <vector>

namespace Drive {

class Driver;

/// One thing that a script can say. To add some, write a function like those below in a file of Commands/, and list it
/// in AllCommands.
struct Command {
    std::string_view name; ///< One or two words.
    std::string_view arguments;
    std::string_view purpose;

    /// Throws when it fails. It may write an answer of one line; otherwise the answer is "ok".
    std::function<void(Driver&, Arguments&, std::string& answer)> run;
};

std::vector<Command> FlowCommands();
std::vector<Command> TouchCommands();
std::vector<Command> ReportCommands();
std::vector<Command> OutsideCommands();
std::vector<Command> ProgressCommands();

const std::vector<Command>& AllCommands();

/// For --help.
std::string DescribeCommands();

} // namespace Drive
