#pragma once

#include "Engine/Core/Object.h"

#include <string_view>

namespace Corvane::Saves {

class RecordFields;

/// A save record: one piece of the player's state, stored as one JSON object under its key. There is one of each for
/// the whole run, and cloud data overwrites it in place. Its own operations save it; whoever changes one of its entries
/// directly calls SerializationExtensions::Save.
class ISavable : public Engine::Object {
public:
    /// One of SavesKeys.
    virtual std::string_view Key() const = 0;

    virtual void DeclareFields(RecordFields& fields) = 0;

    /// Some record, perhaps this one, was overwritten in place. Only a CloudAwareSave is told.
    virtual void OnCloudApplied(std::string_view /*key*/) {}
};

} // namespace Corvane::Saves
