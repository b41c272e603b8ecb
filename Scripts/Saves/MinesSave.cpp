/*
 * Keeps the mines' saved data in a list searched by GUID, and stores the whole list each time one
 * mine is saved.
 */
#include "Scripts/Saves/MinesSave.h"

#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

void MineSaveData::DeclareFields(RecordFields& fields) {
    fields("GUID", guid)("accumulatedOre",
                         accumulatedOre)("oreBuffer", oreBuffer)("timer", timer)("level", level)("savedAt", savedAt);
}

void MinesSave::DeclareFields(RecordFields& fields) {
    fields("minesData", _minesData);
}

Event<>& MinesSave::OnMinesUpdated() {
    struct State {
        Event<> event;
    };
    return PerRun<State>().event;
}

std::shared_ptr<MineSaveData> MinesSave::TryGet(std::string_view guid) const {
    return FindEntry(_minesData, &MineSaveData::guid, guid);
}

void MinesSave::Save(const std::shared_ptr<MineSaveData>& data) {
    // A known mine is overwritten in place, so pointers handed out by TryGet see the new values.
    // For a new one the caller's own object joins the list, and later changes to it show there.
    if (const auto stored = TryGet(data->guid)) {
        *stored = *data;
    } else {
        _minesData.push_back(data);
    }
    SerializationExtensions::Save(*this);
    RaiseUpdateEvent();
}

int MinesSave::OwnedMineCount() const {
    // Level 0 already counts as owned: levels -1, 0 and 3 give 2.
    return static_cast<int>(std::ranges::count_if(_minesData, [](const auto& mine) { return mine->level >= 0; }));
}

} // namespace Corvane::Saves
