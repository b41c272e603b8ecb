#pragma once

#include "Scripts/Saves/Core/ISavable.h"
#include "Scripts/Saves/Core/SavesKeys.h"

#include <string>

namespace Corvane::Saves {

/// The version of the game at its last start.
class VersionSave final : public ISavable {
public:
    std::string_view Key() const override { return SavesKeys::Version; }
    void DeclareFields(RecordFields& fields) override;

    const std::string& Version() const { return _version; }
    bool HasVersionChanged() const;
    void UpdateVersion();

private:
    std::string _version;
};

} // namespace Corvane::Saves
