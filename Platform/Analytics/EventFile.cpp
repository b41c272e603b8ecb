/*
 * Appends events to a file one line at a time, opening it anew for each, and starts a fresh file
 * when the next line would not fit.
 */
#include "Platform/Analytics/EventFile.h"

#include "Engine/Scene/Time.h"
#include "Platform/ServiceConditions.h"

#include <fstream>

namespace Platform {

using namespace Engine;

namespace fs = std::filesystem;

void EventFile::Append(std::string_view event, Json::Members details) const {
    CheckWorking();
    // Offline loses the event silently, whereas a failing service has thrown above.
    if (_conditions->Of(Service::Analytics) == Condition::Offline) {
        return;
    }
    details.insert(details.begin(), {{"time", Time::UtcNow().ToIsoText()}, {"event", event}});
    const std::string line = Json(std::move(details)).ToText() + '\n';

    if (!fs::exists(_file)) {
        fs::create_directories(_file.parent_path());
    } else if (fs::file_size(_file) + line.size() > MaxBytes) {
        // Replaces an older file of that name: events.jsonl becomes events.old.jsonl, and the
        // write below creates a new one.
        fs::rename(_file, fs::path(_file).replace_extension("old.jsonl"));
    }
    // The flush makes a failed write show in the stream's state while it can still be tested.
    if (!(std::ofstream(_file, std::ios::app) << line << std::flush)) {
        throw std::runtime_error(_file.string() + ": cannot be written");
    }
}

void EventFile::CheckWorking() const {
    if (_conditions->Of(Service::Analytics) == Condition::Failing) {
        throw std::runtime_error("INTERNAL: Analytics is failing");
    }
}

} // namespace Platform
