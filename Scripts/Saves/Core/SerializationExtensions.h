#pragma once

#include "Scripts/Saves/Core/ISavable.h"

#include <memory>

/// The two things that are done with every save record.
class SerializationExtensions {
public:
    /// Whether every save and load is logged with its JSON.
    static constexpr bool IsEnableLogging = false;

    /// Stores the record under its next revision, and raises SaveEvents::OnSaved unless that failed.
    static void Save(Corvane::Saves::ISavable& record);

    /// Registers a freshly constructed record, and fills it with what is stored, if anything.
    static void Load(Corvane::Saves::ISavable& record);

    template <class Record>
    static std::unique_ptr<Record> Load() {
        auto record = std::make_unique<Record>();
        Load(*record);
        return record;
    }
};
