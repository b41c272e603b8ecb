/*
 * Keeps one level for each forge upgrade in a list of entries, and saves the whole list whenever a
 * level is set or the list is cleared.
 */
#include "Scripts/Saves/ForgeUpgradesSave.h"

#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"

namespace Corvane::Saves {

using namespace Engine;

void ForgeUpgradeSaveData::DeclareFields(RecordFields& fields) {
    fields("upgradeType", upgradeType)("level", level);
}

void ForgeUpgradesSave::DeclareFields(RecordFields& fields) {
    fields("upgrades", _upgrades);
}

Event<>& ForgeUpgradesSave::OnUpgradesUpdated() {
    struct State {
        Event<> event;
    };
    return PerRun<State>().event;
}

int ForgeUpgradesSave::GetUpgradeLevel(ForgeUpgrade upgrade) const {
    const auto entry = FindEntry(_upgrades, &ForgeUpgradeSaveData::upgradeType, upgrade);
    // An upgrade without an entry has level 0, so the list needs to hold only those that were set.
    return entry ? entry->level : 0;
}

void ForgeUpgradesSave::SetUpgradeLevel(ForgeUpgrade upgrade, int level) {
    FindOrAppendEntry(_upgrades, &ForgeUpgradeSaveData::upgradeType, upgrade).level = level;
    // Saved before the events are raised, so listeners that read the level or the store meet the
    // new state.
    SerializationExtensions::Save(*this);
    RaiseUpdateEvent();
    OnUpgradeChanged.Raise(upgrade);
}

void ForgeUpgradesSave::ClearAll() {
    _upgrades.clear();
    SerializationExtensions::Save(*this);
}

} // namespace Corvane::Saves
