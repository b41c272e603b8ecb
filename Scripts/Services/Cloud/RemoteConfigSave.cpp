/*
 * Turns the current remote configuration into a list of key and text pairs that can be saved, and
 * declares the fields under which they are stored.
 */
#include "Scripts/Services/Cloud/RemoteConfigSave.h"

#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Services/Cloud/RemoteConfigKeys.h"
#include "Scripts/Services/Cloud/RemoteConfigService.h"

namespace Corvane::Services::Cloud {

using namespace Engine;

void RemoteConfigSave::Entry::DeclareFields(Saves::RecordFields& fields) {
    fields("key", key)("value", value);
}

void RemoteConfigSave::DeclareFields(Saves::RecordFields& fields) {
    fields("entries", _entries);
}

void RemoteConfigSave::SetValues(const RemoteConfigService& service) {
    _entries.clear();
    for (const std::string_view key : RemoteConfigKeys::All) {
        // Keys without a value get no entry, so after loading they still count as absent and
        // callers keep their defaults.
        if (std::optional<std::string> value = service.TryGetString(key)) {
            _entries.push_back({std::string(key), std::move(*value)});
        }
    }
}

} // namespace Corvane::Services::Cloud
