/*
 * Keeps two figures that change separately, and saves the whole record on each change;
 * SetShownCount replaces the count, so the caller must do the adding.
 */
#include "Scripts/Saves/RateUsSave.h"

#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

void RateUsSave::DeclareFields(RecordFields& fields) {
    fields("completed", _completed)("shownCount", _shownCount);
}

void RateUsSave::MarkCompleted() {
    _completed = true;
    SerializationExtensions::Save(*this);
}

void RateUsSave::SetShownCount(int value) {
    _shownCount = value;
    SerializationExtensions::Save(*this);
}

} // namespace Corvane::Saves
