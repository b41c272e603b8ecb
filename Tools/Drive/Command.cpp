/*
 * Gathers the command groups into one table, built on first use and kept, from which the help text
 * is also written.
 */
#include "Tools/Drive/Command.h"

namespace Drive {

const std::vector<Command>& AllCommands() {
    static const std::vector<Command> all = [] {
        std::vector<Command> commands;
        for (const auto group : {
                 FlowCommands,
                 TouchCommands,
                 OutsideCommands,
                 ReportCommands,
                 ProgressCommands,
             }) {
            // Help lists the commands in this order of groups.
            std::ranges::copy(group(), std::back_inserter(commands));
        }
        return commands;
    }();
    return all;
}

std::string DescribeCommands() {
    std::string text = "Commands:\n";
    for (const Command& command : AllCommands()) {
        // Padded to 32 columns, not cut: "until tappable NAME [SECONDS]" takes 29 and gets three
        // spaces, while a longer usage pushes its purpose right.
        text += fmt::format("  {:<32}{}\n", fmt::format("{} {}", command.name, command.arguments), command.purpose);
    }
    return text +
           "\nPoints are pixels from the bottom-left corner. A widget's NAME is its object's, or Dialog/Name, or "
           "Name#2.\nLines that start with # are skipped.";
}

} // namespace Drive
