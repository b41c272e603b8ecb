#pragma once

#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"

#include <string>
#include <vector>

namespace Corvane::Services::Cloud {

class RemoteConfigService;

/// The remote configuration as it was last fetched, for a start without a network.
class RemoteConfigSave final : public Saves::ISavable {
public:
    struct Entry {
        std::string key;
        std::string value;

        void DeclareFields(Saves::RecordFields& fields);
    };

    std::string_view Key() const override { return Saves::SavesKeys::RemoteConfig; }
    void DeclareFields(Saves::RecordFields& fields) override;

    const std::vector<Entry>& Entries() const { return _entries; }

    /// Takes the value of every known key that has one. It does not save.
    void SetValues(const RemoteConfigService& service);

private:
    std::vector<Entry> _entries;
};

} // namespace Corvane::Services::Cloud
