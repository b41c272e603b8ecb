/*
 * Turns a record into JSON and hands it to SaveService on saving, and registers and restores it on
 * loading.
 */
#include "Scripts/Saves/Core/SerializationExtensions.h"

#include "Engine/Core/Log.h"
#include "Scripts/Extensions/LoggerExtensions.h"
#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SaveEvents.h"
#include "Scripts/Saves/Core/SaveService.h"

using namespace Engine;
using namespace Corvane::Saves;

namespace {

void LogTrace(std::string_view message) {
    Log::Info(LoggerExtensions::LogFormat(message, "Serialization", Color::Green));
}

} // namespace

void SerializationExtensions::Save(ISavable& record) {
    const std::string_view key = record.Key();
    const std::string json = RecordFields::Write(record).ToPrettyText();
    if (IsEnableLogging) {
        LogTrace(fmt::format("Key: {}, JSON: {}", key, json));
    }
    // The JSON is passed as a copy, since the event below still needs it. A refused save ends
    // here, so listeners never hear of data that was not accepted.
    if (!SaveService::SaveWithNextRevision(key, json)) {
        return;
    }
    SaveEvents::RaiseSaved(key, json);
    if (IsEnableLogging) {
        LogTrace(
            fmt::format("[SerializationExtensions] Saved {} with revision: {}", key, SaveService::GetRevision(key)));
    }
}

void SerializationExtensions::Load(ISavable& record) {
    if (IsEnableLogging) {
        Log::Info("Loaded JSON: " + SaveService::LoadString(record.Key()));
    }
    // Must precede TryRestore: registering takes the record's present values as its defaults, and
    // after a restore those would be the player's.
    SaveService::Register(record);
    SaveService::TryRestore(record);
}
