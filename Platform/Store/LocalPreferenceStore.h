#pragma once

#include "Platform/Store/Database.h"
#include "Platform/Store/IPreferenceStore.h"

namespace Platform {

class ServiceConditions;

/// The preference store as one SQLite file in the data folder. A file found damaged is renamed, never deleted, and an
/// empty store takes its place.
class LocalPreferenceStore final : public IPreferenceStore {
public:
    static constexpr const char* FileName = "saves.db";

    /// The folder must be locked.
    LocalPreferenceStore(const std::filesystem::path& folder, const ServiceConditions& conditions);

    Value Read(std::string_view key) const override;
    void Write(std::initializer_list<Entry> entries) override;
    void DeleteAll() override;

private:
    void CheckWritable() const;

    const ServiceConditions* _conditions;
    mutable Database _database;
};

} // namespace Platform
