/*
 * Turns a save key into an empty record of its kind, and tests stored text by reading it into such
 * a record and writing it out, twice over. The fuzz targets use this both on raw input and on what
 * a game left in its store. A new kind of record needs an entry in the table before its key can be
 * checked.
 */
#include "Tests/Fuzz/Records.h"

#include "Engine/Core/DataError.h"
#include "Engine/Core/JsonReader.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Questlines/Corvane/Save/QuestlinesSave.h"
#include "Scripts/Saves/AnalyticsSave.h"
#include "Scripts/Saves/BossesSave.h"
#include "Scripts/Saves/BuildingsSave.h"
#include "Scripts/Saves/Core/RecordFields.h"
#include "Scripts/Saves/Core/SavesKeys.h"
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

#include <map>
#include <stdexcept>

namespace Tests::Fuzz {

using namespace Engine;
using namespace Corvane::Saves;

namespace {

// Gives records without constructor arguments one common signature, so that the table can hold
// them as plain function pointers.
template <class Record>
std::unique_ptr<ISavable> Make() {
    return std::make_unique<Record>();
}

} // namespace

std::unique_ptr<ISavable> MakeRecord(std::string_view key) {
    using Maker = std::unique_ptr<ISavable> (*)();
    static const std::map<std::string_view, Maker> makers{
        {SavesKeys::Version, &Make<VersionSave>},
        {SavesKeys::OwnedShips, &Make<ShipsSave>},
        {SavesKeys::OwnedWeapons, &Make<WeaponsSave>},
        {SavesKeys::Tutorial, &Make<TutorialSave>},
        {SavesKeys::Zones, &Make<ZonesSave>},
        {SavesKeys::Settings, &Make<SettingsSave>},
        {SavesKeys::Time, &Make<TimeSave>},
        {SavesKeys::CurrencyWallet,
         [] {
             // The wallets take their key as a constructor argument, so Make cannot build them.
             // The lambda must return exactly a unique_ptr of ISavable to convert to a Maker,
             // hence the explicit type.
             return std::unique_ptr<ISavable>(new Corvane::Economy::CurrencyWalletSaveData(SavesKeys::CurrencyWallet));
         }},
        {SavesKeys::WeaponBlueprintWallet,
         [] {
             return std::unique_ptr<ISavable>(
                 new Corvane::Economy::WalletSaveData<Corvane::Economy::WeaponBlueprintType>(
                     SavesKeys::WeaponBlueprintWallet));
         }},
        {SavesKeys::Questlines, &Make<Questlines::Corvane::Save::QuestlinesSave>},
        {SavesKeys::RemoteConfig, &Make<Corvane::Services::Cloud::RemoteConfigSave>},
        {SavesKeys::RewardCooldowns, &Make<RewardCooldownsSave>},
        {SavesKeys::RewardCamps, &Make<RewardCampsSave>},
        {SavesKeys::StatusEffects, &Make<StatusEffectsSave>},
        {SavesKeys::Buildings, &Make<BuildingsSave>},
        {SavesKeys::PlayerName, &Make<PlayerNameSave>},
        {SavesKeys::Location, &Make<LocationSave>},
        {SavesKeys::Analytics, &Make<AnalyticsSave>},
        {SavesKeys::RateUs, &Make<RateUsSave>},
        {SavesKeys::Bosses, &Make<BossesSave>},
        {SavesKeys::Mines, &Make<MinesSave>},
        {SavesKeys::ForgeUpgrades, &Make<ForgeUpgradesSave>},
    };
    const auto maker = makers.find(key);
    return maker != makers.end() ? maker->second() : nullptr;
}

// The key must be one that MakeRecord knows, since the record is used at once. A DataError from
// unreadable text is left to the caller: CheckRecordsSound counts it as a failure, RecordParseFuzz
// accepts it.
void CheckRecordText(std::string_view key, std::string_view text) {
    const std::string name(key);
    const auto reread = [&](std::string_view json) {
        // A fresh record for each pass, so that a field lost in the writing cannot survive from
        // the first reading.
        std::unique_ptr<ISavable> record = MakeRecord(key);
        RecordFields::Read(JsonReader(Json::Parse(json, name), name), *record);
        return RecordFields::Write(*record).ToPrettyText();
    };
    const std::string written = reread(text);
    // Compares the two written forms, not the input, whose spacing alone may differ from the
    // pretty text. A number written as 8 in the first pass and as 9 in the second would throw.
    if (const std::string again = reread(written); again != written) {
        throw std::runtime_error(
            fmt::format("'{}' reads back otherwise than it was written:\n{}\n{}", key, written, again));
    }
}

} // namespace Tests::Fuzz
