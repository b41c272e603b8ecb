#pragma once

#include "Engine/Core/Event.h"

#include <exception>
#include <string>
#include <string_view>

namespace Engine {

enum class Severity { Info, Warning, Error };

/// The one log. Lines go to standard error and to whoever listens. Main thread only.
class Log {
public:
    static void Info(std::string_view line) { Write(Severity::Info, line); }
    static void Warning(std::string_view line) { Write(Severity::Warning, line); }
    static void Error(std::string_view line) { Write(Severity::Error, line); }
    static void Write(Severity severity, std::string_view line);

    /// Logs, as an error, an exception that escaped from the named place.
    static void Exception(std::string_view place, const std::exception_ptr& exception = std::current_exception());

    /// Lines below this severity are not printed; listeners still get them.
    static void SetPrintedSeverity(Severity least);

    static Event<Severity, std::string_view>& OnLine();
};

/// The text of any exception.
std::string MessageOf(const std::exception_ptr& exception);

} // namespace Engine
