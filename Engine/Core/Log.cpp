/*
 * Formats log lines, prints those that are severe enough and passes every line on to the
 * listeners. Exceptions are first turned into text by MessageOf and then logged as errors.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Enum.h"

#include <cstdio>

namespace Engine {
namespace {

Severity s_printedSeverity = Severity::Info;

} // namespace

void Log::Write(Severity severity, std::string_view line) {
    if (severity >= s_printedSeverity) {
        // Not fmt::print, which throws when the stream is closed or its disk is full.
        std::fputs(fmt::format("{}: {}\n", severity, line).c_str(), stderr);
    }
    // Outside the condition, so listeners also get lines that were not printed.
    OnLine().Raise(severity, line);
}

void Log::Exception(std::string_view place, const std::exception_ptr& exception) {
    Error(fmt::format("Exception in {}: {}", place, MessageOf(exception)));
}

void Log::SetPrintedSeverity(Severity least) {
    s_printedSeverity = least;
}

Event<Severity, std::string_view>& Log::OnLine() {
    // Created on first use, so listeners can be added even during static initialisation.
    static Event<Severity, std::string_view> event;
    return event;
}

std::string MessageOf(const std::exception_ptr& exception) {
    // Rethrowing a null pointer is undefined, so it yields an empty text.
    if (!exception) {
        return {};
    }
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace Engine
