/*
 * Stores each log line until a test takes it or the watch is destroyed.
 */
#include "Tests/Support/LogWatch.h"

#include <gtest/gtest.h>

namespace Tests {

using namespace Engine;

LogWatch::LogWatch() {
    Log::SetPrintedSeverity(Severity::Warning);
    Log::OnLine().Add(this, [this](Severity severity, std::string_view text) {
        _lines.push_back({severity, std::string(text)});
    });
}

LogWatch::~LogWatch() {
    for (const Line& line : _lines) {
        // Only errors fail the test; warnings and infos may stay untaken. EngineTest ends its
        // runtime before this destructor runs, so errors logged while the engine quits count too.
        if (line.severity == Severity::Error) {
            ADD_FAILURE() << "Unexpected error in the log: " << line.text;
        }
    }
}

size_t LogWatch::Take(Severity severity, std::string_view text) {
    return std::erase_if(_lines, [&](const Line& line) {
        return line.severity == severity && line.text.find(text) != std::string::npos;
    });
}

std::vector<std::string> LogWatch::TakeAll(Severity severity) {
    std::vector<std::string> taken;
    for (const Line& line : _lines) {
        if (line.severity == severity) {
            taken.push_back(line.text);
        }
    }
    // The texts are copied in a first pass, since erasing destroys them.
    std::erase_if(_lines, [&](const Line& line) { return line.severity == severity; });
    return taken;
}

} // namespace Tests
