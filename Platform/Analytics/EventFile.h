#pragma once

#include "Engine/Core/Json.h"

#include <filesystem>

namespace Platform {

class ServiceConditions;

/// Where a local analytics service keeps its events: one JSON object a line, each with its "time" and "event". A full
/// file becomes NAME.old.jsonl, in place of the one before, so there are never more than two.
class EventFile {
public:
    static constexpr uintmax_t MaxBytes = 1024 * 1024;

    EventFile(std::filesystem::path file, const ServiceConditions& conditions)
        : _file(std::move(file)), _conditions(&conditions) {}

    /// Throws when the line cannot be written.
    void Append(std::string_view event, Engine::Json::Members details) const;

    /// Throws while the service is failing.
    void CheckWorking() const;

private:
    std::filesystem::path _file;
    const ServiceConditions* _conditions;
};

} // namespace Platform
