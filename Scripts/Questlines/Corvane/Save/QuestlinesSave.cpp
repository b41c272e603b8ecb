/*
 * Keeps questline progress as a list of entries looked up by questline id, and saves the record
 * after each change made through SetSaveData or ClearAll.
 */
#include "Scripts/Questlines/Corvane/Save/QuestlinesSave.h"

#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Questlines::Corvane::Save {

using namespace Engine;
using namespace ::Corvane::Saves;
using Core::QuestlineSaveData;

void QuestlinesSave::DeclareFields(RecordFields& fields) {
    fields("entries", _entries)("lastVisitLocationScene", lastVisitLocationScene);
}

std::shared_ptr<QuestlineSaveData> QuestlinesSave::GetSaveData(const std::string& questlineId) {
    return FindEntry(_entries, &QuestlineSaveData::questlineId, questlineId);
}

void QuestlinesSave::SetSaveData(const std::string& questlineId, QuestlineSaveData data) {
    // Replaces the whole entry without merging. The id inside data becomes the lookup key, so it
    // must equal questlineId or the entry won't be found again.
    FindOrAppendEntry(_entries, &QuestlineSaveData::questlineId, questlineId) = std::move(data);
    SerializationExtensions::Save(*this);
}

void QuestlinesSave::ClearAll() {
    _entries.clear();
    lastVisitLocationScene.clear();
    SerializationExtensions::Save(*this);
}

} // namespace Questlines::Corvane::Save
