/*
 * Binds the save records through one shared helper, which gives each a factory that loads it,
 * exposes it as an ISavable and marks it non-lazy. Records are therefore read up front and not in
 * the middle of play, and code that handles saves in general can reach them without knowing their
 * types.
 */
#include "Scripts/Installers/Project/SavesInstaller.h"

#include "Engine/Scene/Container.h"
#include "Scripts/Questlines/Corvane/Save/QuestlinesSave.h"
#include "Scripts/Saves/AnalyticsSave.h"
#include "Scripts/Saves/BossesSave.h"
#include "Scripts/Saves/BuildingsSave.h"
#include "Scripts/Saves/Core/SerializationExtensions.h"
#include "Scripts/Saves/ForgeUpgradesSave.h"
#include "Scripts/Saves/LocationSave.h"
#include "Scripts/Saves/MinesSave.h"
#include "Scripts/Saves/PlayerNameSave.h"
#include "Scripts/Saves/RateUsSave.h"
#include "Scripts/Saves/RewardCampsSave.h"
#include "Scripts/Saves/RewardCooldownsSave.h"
#include "Scripts/Saves/SettingsSave.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/StatusEffectsSave.h"
#include "Scripts/Saves/TimeSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Saves/VersionSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Saves/ZonesSave.h"
#include "Scripts/Services/Cloud/RemoteConfigSave.h"

using namespace Engine;
using namespace Corvane::Saves;
using Corvane::Services::Cloud::RemoteConfigSave;

namespace {

// Record cannot be deduced from the argument, so callers name it: BindSave<ZonesSave>(container)
// binds a factory that calls Load<ZonesSave>(). The factory ignores its container, as loading
// needs only the type.
template <class Record>
BindingOptions<Record> BindSave(Container& container) {
    const auto load = [](Container&) { return SerializationExtensions::Load<Record>(); };
    // The word template is required because the type before it depends on Record; without it the <
    // would be read as less-than.
    return container.BindFactory<Record>(load).template As<ISavable>().NonLazy();
}

} // namespace

// A new kind of record needs a line here, or this installer will not bind it as an ISavable.
void SavesInstaller::InstallBindings(Container& container) {
    BindSave<ZonesSave>(container);
    BindSave<VersionSave>(container);
    BindSave<TimeSave>(container);
    BindSave<ShipsSave>(container);
    BindSave<WeaponsSave>(container);
    BindSave<TutorialSave>(container);
    BindSave<SettingsSave>(container);
    // The helper returns its binding options, which lets this record take one more interface than
    // the others.
    BindSave<Questlines::Corvane::Save::QuestlinesSave>(container).As<Questlines::Core::IQuestlinesSaveProvider>();
    BindSave<RewardCooldownsSave>(container);
    BindSave<BuildingsSave>(container);
    BindSave<RewardCampsSave>(container);
    BindSave<StatusEffectsSave>(container);
    BindSave<PlayerNameSave>(container);
    BindSave<LocationSave>(container);
    BindSave<AnalyticsSave>(container);
    BindSave<RateUsSave>(container);
    BindSave<BossesSave>(container);
    BindSave<RemoteConfigSave>(container);
    BindSave<MinesSave>(container);
    BindSave<ForgeUpgradesSave>(container);
}
