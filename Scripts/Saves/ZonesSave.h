#pragma once

#include "Scripts/Saves/Core/EntryList.h"
#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"

#include <string>

namespace Corvane::Saves {

struct ZoneSaveData {
    std::string guid;   ///< The spawner's.
    float timer = 0.0f; ///< Seconds until its ship respawns.
    bool isAlive = false;

    void DeclareFields(RecordFields& fields);
};

/// How the sea zones that remember their ship were left.
class ZonesSave final : public ISavable {
public:
    std::string_view Key() const override { return SavesKeys::Zones; }
    void DeclareFields(RecordFields& fields) override;

    /// None for an unknown GUID.
    std::shared_ptr<ZoneSaveData> TryGet(std::string_view guid) const;

    /// Copies the values into the entry of the same GUID; if there is none, this object becomes the entry.
    void Save(const std::shared_ptr<ZoneSaveData>& data);

private:
    EntryList<ZoneSaveData> _zonesData;
};

} // namespace Corvane::Saves
