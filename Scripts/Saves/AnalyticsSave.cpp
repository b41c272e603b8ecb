/*
 * Holds two bucket numbers and saves the record on every set, even if nothing changed. The setters
 * do not compare old and new, so keeping a number from falling is up to the caller.
 */
#include "Scripts/Saves/AnalyticsSave.h"

#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

void AnalyticsSave::DeclareFields(RecordFields& fields) {
    fields("lastCoinsBucket", _lastCoinsBucket)("lastPlaytimeBucket", _lastPlaytimeBucket);
}

void AnalyticsSave::SetLastCoinsBucket(int bucket) {
    _lastCoinsBucket = bucket;
    SerializationExtensions::Save(*this);
}

void AnalyticsSave::SetLastPlaytimeBucket(int bucket) {
    _lastPlaytimeBucket = bucket;
    SerializationExtensions::Save(*this);
}

} // namespace Corvane::Saves
