#pragma once

#include "Engine/Core/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tests {

/// Collects the log, and fails the test at its end for every error that the test did not take.
class LogWatch : public Engine::Object {
public:
    LogWatch();
    ~LogWatch() override;

    /// Each removes the lines that contain the text, and answers how many there were.
    size_t TakeErrors(std::string_view text) { return Take(Engine::Severity::Error, text); }
    size_t TakeWarnings(std::string_view text) { return Take(Engine::Severity::Warning, text); }
    size_t TakeInfos(std::string_view text) { return Take(Engine::Severity::Info, text); }

    /// Removes every line of this severity, and answers them in the order they were logged.
    std::vector<std::string> TakeAll(Engine::Severity severity);

private:
    struct Line {
        Engine::Severity severity;
        std::string text;
    };

    size_t Take(Engine::Severity severity, std::string_view text);

    std::vector<Line> _lines;
};

} // namespace Tests
