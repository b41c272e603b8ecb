/*
 * Keeps the ids of killed bosses in a list and announces additions through an event that belongs
 * to the run, not to the record. A new kill is appended and saved before the event is raised, so a
 * listener that asks HasKilled already gets true.
 */
#include "Scripts/Saves/BossesSave.h"

#include "Engine/Scene/PerRun.h"
#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

void BossesSave::DeclareFields(RecordFields& fields) {
    fields("killedBossIDs", _killedBossIDs);
}

Event<>& BossesSave::OnUpdated() {
    struct State {
        Event<> event;
    };
    return PerRun<State>().event;
}

bool BossesSave::HasKilled(std::string_view bossID) const {
    return std::ranges::find(_killedBossIDs, bossID) != _killedBossIDs.end();
}

bool BossesSave::TryRegisterKill(std::string_view bossID) {
    if (bossID.empty() || HasKilled(bossID)) {
        return false;
    }
    _killedBossIDs.emplace_back(bossID);
    SerializationExtensions::Save(*this);
    NotifyUpdated();
    return true;
}

} // namespace Corvane::Saves
