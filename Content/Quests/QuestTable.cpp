/*
 * Turns each row of a quest table into a quest object with its targets, icon and rewards.
 * ReadQuest first checks the cells that all kinds share, then MakeQuest picks the class by the
 * Kind cell and sets its targets, and the quest parses the row itself before its id, icon and
 * rewards are filled in. Ids in cells are resolved through the catalogues of the current run, so
 * the quests hold pointers into those catalogues. A cell that makes no sense ends the whole
 * reading through Fail, which throws.
 */
#include "Content/Quests/QuestTable.h"

#include "Content/Enemies/UnitCatalogue.h"
#include "Content/Forts/BuildingCatalogue.h"
#include "Content/Ships/ShipCatalogue.h"
#include "Content/Structures/MineCatalogue.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Core/CsvTable.h"
#include "Engine/Core/Strings.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Questlines/Corvane/Quests/BoardShipsQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/BuyCannonQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/BuyShipQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/CollectOreQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/DefeatBossQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/DestroyBuildingQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/EvolveCannonQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/FillCargoQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/KillEnemiesQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/SmeltOreQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/TransitionMapQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UnlockMineQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UpgradeCannonQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UpgradeForgeQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UpgradeMineQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/UpgradeStatQuestData.h"
#include "Scripts/Questlines/Corvane/Rewards/QuestRewards.h"

namespace Content {

using namespace Engine;
using namespace Questlines::Corvane::Quests;
using namespace Questlines::Corvane::Rewards;
using Questlines::Core::QuestData;
using Questlines::Core::QuestReward;

namespace {

// A new kind also needs a case in MakeQuest, since ReadQuest uses the result without testing it
// for null.
enum class QuestKind {
    BoardShips,
    BuyCannon,
    BuyShip,
    CollectOre,
    DefeatBoss,
    DestroyBuilding,
    EvolveCannon,
    FillCargo,
    KillEnemies,
    SmeltOre,
    TransitionMap,
    UnlockMine,
    UpgradeCannon,
    UpgradeForge,
    UpgradeMine,
    UpgradeStat
};

constexpr std::string_view Target = "Target";
constexpr std::string_view Ship = "Ship";
constexpr std::string_view Rewards = "Rewards";

std::string RequireText(const CsvRow& row, std::string_view column) {
    if (!row.Has(column)) {
        row.Fail(column, "must not be empty");
    }
    return row.Get<std::string>(column);
}

/// Null for an empty cell.
template <class Catalogue>
auto* FindIn(const CsvRow& row, std::string_view column, std::string_view what) {
    // An empty cell skips the lookup, while an id that is not found is an error, so null can only
    // mean that the cell was empty. The last parameter just words the message: "mine" and an id
    // "x" give: there is no mine "x".
    const std::string id = row.GetOr<std::string>(column, "");
    const auto* const asset = id.empty() ? nullptr : PerRun<Catalogue>().Find(id);
    if (!id.empty() && asset == nullptr) {
        row.Fail(column, fmt::format("there is no {} \"{}\"", what, id));
    }
    return asset;
}

const CannonModel* FindCannon(const CsvRow& row) {
    return FindIn<WeaponCatalogue>(row, Target, "weapon");
}

const BuildingModel* FindBuilding(const CsvRow& row) {
    const BuildingKind* const kind = FindIn<BuildingCatalogue>(row, Target, "building");
    // The model is a member of the kind, so its address is taken only when a kind was found; an
    // empty cell must stay null.
    return kind != nullptr ? &kind->building : nullptr;
}

const MineConfig* FindMine(const CsvRow& row) {
    return FindIn<MineCatalogue>(row, Target, "mine");
}

const ShipModel* FindShip(const CsvRow& row) {
    const ShipModel* const ship = FindIn<ShipCatalogue>(row, Ship, "ship");
    // The catalogue can find ships that are not among playerShips. Those are refused here, by
    // comparing addresses, while an empty cell passes as null.
    if (ship != nullptr && std::ranges::count(PerRun<ShipCatalogue>().playerShips, ship) == 0) {
        row.Fail(Ship, "the player cannot own this ship");
    }
    return ship;
}

// The setter alone decides the quest class and the parameter types. The type_identity_t keeps the
// arguments out of the deduction, so they convert to what the setter takes instead of clashing
// with it.
template <class Quest, class... Targets>
std::shared_ptr<Quest> Make(void (Quest::*setTargets)(Targets...), std::type_identity_t<Targets>... targets) {
    auto quest = std::make_shared<Quest>();
    (*quest.*setTargets)(targets...);
    return quest;
}

/// Its target is a hull class, a kind of enemy, or nothing for any.
template <class Quest>
std::shared_ptr<Quest> MakeHunt(const CsvRow& row) {
    // The cell is tried as a hull class first and as an enemy id only if that fails, so an enemy
    // whose id equals a class name could not be reached. An empty cell gives neither, and the flag
    // passed to SetTargets is then true.
    const std::optional<ShipType> hull = ParseEnum<ShipType>(row.GetOr<std::string>(Target, ""));
    if (hull == ShipType::Boat) {
        row.Fail(Target, "boats cannot be told from other ships by their class: name an enemy");
    }
    const AIUnitModel* const unit = hull ? nullptr : FindIn<UnitCatalogue>(row, Target, "enemy or hull class");
    // Boat fills the class parameter when no class was named. It cannot be taken for a real
    // choice, because naming it was refused above.
    return Make(&Quest::SetTargets, !row.Has(Target), unit, hull.value_or(ShipType::Boat));
}

std::shared_ptr<CorvaneQuestData> MakeQuest(const CsvRow& row) {
    using enum QuestKind;
    switch (row.Get<QuestKind>("Kind")) {
    case BoardShips:
        return MakeHunt<BoardShipsQuestData>(row);
    case BuyCannon:
        return Make(&BuyCannonQuestData::SetTargetModel, FindCannon(row));
    case BuyShip:
        return Make(&BuyShipQuestData::SetTargetModel, FindShip(row));
    case CollectOre:
        return Make(&CollectOreQuestData::SetTargetMine, FindMine(row));
    case DefeatBoss:
        return MakeHunt<DefeatBossQuestData>(row);
    case DestroyBuilding:
        // An empty Target gives true and a null building; a named one gives false and its model.
        return Make(&DestroyBuildingQuestData::SetTargetBuilding, !row.Has(Target), FindBuilding(row));
    case EvolveCannon:
        return Make(&EvolveCannonQuestData::SetTargets, FindShip(row), FindCannon(row));
    case FillCargo:
        return std::make_shared<FillCargoQuestData>();
    case KillEnemies:
        return MakeHunt<KillEnemiesQuestData>(row);
    case SmeltOre:
        return std::make_shared<SmeltOreQuestData>();
    case TransitionMap:
        return std::make_shared<TransitionMapQuestData>();
    case UnlockMine:
        // The limit holds only for a named mine. Without a Target a higher count is accepted, and
        // an empty count is taken as 1.
        if (row.Has(Target) && row.GetOr("Target Count", 1) != 1) {
            row.Fail("Target Count", "one mine is bought only once");
        }
        return Make(&UnlockMineQuestData::SetTargetMine, FindMine(row));
    case UpgradeCannon:
        // This kind needs a weapon, hence Require, whose reference cannot be null. BuyCannon and
        // EvolveCannon go through FindCannon and accept an empty Target.
        return Make(&UpgradeCannonQuestData::SetTargets, FindShip(row),
                    &PerRun<WeaponCatalogue>().Require(row, Target));
    case UpgradeForge:
        // Here Target holds the name of a forge upgrade and not an id, so it is read as an
        // enumeration without any catalogue. UpgradeStat does the same with a stat.
        return Make(&UpgradeForgeQuestData::SetTargetUpgrade, row.Get<UpgradeForgeQuestData::ForgeUpgrade>(Target));
    case UpgradeMine:
        return Make(&UpgradeMineQuestData::SetTargetMine, FindMine(row));
    case UpgradeStat:
        return Make(&UpgradeStatQuestData::SetTargets, FindShip(row), row.Get<StatsSystem::Data::StatType>(Target));
    }
    return nullptr;
}

std::shared_ptr<const QuestReward> ReadReward(const CsvRow& row, const std::string& text) {
    // Weapons come first, so a text that is a weapon's id is never split.
    if (const CannonModel* const weapon = PerRun<WeaponCatalogue>().Find(text)) {
        return std::make_shared<WeaponQuestReward>(weapon);
    }
    const std::vector<std::string> parts = Strings::Split(text, ':');
    // "Coins:50" splits into two parts and gives 50. A missing amount, a third part, a zero, a
    // negative number or something that is no number all fail the test and end in the error below.
    if (const int amount = parts.size() == 2 ? Strings::ParseInt(parts[1]).value_or(0) : 0; amount > 0) {
        if (const auto currency = ParseEnum<Corvane::Economy::CurrencyType>(parts[0])) {
            return std::make_shared<CurrencyQuestReward>(*currency, amount);
        }
        if (const auto blueprint = ParseEnum<Corvane::Economy::WeaponBlueprintType>(parts[0])) {
            return std::make_shared<BlueprintQuestReward>(*blueprint, amount);
        }
    }
    // No return follows because Fail throws. A well-formed amount with a name that is neither
    // currency nor blueprint ends here too.
    row.Fail(
        Rewards,
        fmt::format("expected a weapon, or a currency or blueprint with an amount (\"Coins:50\"), found \"{}\"", text));
}

/// The quest's own reading passes over what it does not understand.
void CheckCommonCells(const CsvRow& row) {
    RequireText(row, "Id");
    // The value is dropped; it is read only so that a malformed cell fails here.
    row.GetOr("Track while pending", false);
    if (row.GetOr("Target Count", 1) < 1) {
        row.Fail("Target Count", "must be at least 1");
    }
    if (row.Has("Icon") && !Sprite::Exists(row.Get<std::string>("Icon"))) {
        row.Fail("Icon", "there is no such picture");
    }
}

std::shared_ptr<const QuestData> ReadQuest(const CsvRow& row) {
    // The checks run before the quest parses the row, which would let bad cells through in
    // silence.
    CheckCommonCells(row);
    const std::shared_ptr<CorvaneQuestData> quest = MakeQuest(row);
    quest->ParseFromSheet(row);
    // The id and the icon are set after parsing, so these values stand whatever ParseFromSheet put
    // there.
    quest->questId = RequireText(row, "GUID");
    quest->icon = Sprite(row.GetOr<std::string>("Icon", ""));
    for (const std::string& reward : Strings::Split(row.GetOr<std::string>(Rewards, ""), ' ')) {
        // An empty cell or two spaces in a row can give empty parts, which are no rewards. As
        // spaces separate the rewards, none may contain one.
        if (!reward.empty()) {
            quest->rewards.push_back(ReadReward(row, reward));
        }
    }
    return quest;
}

} // namespace

std::vector<std::shared_ptr<const QuestData>> ReadQuests(const CsvTable& table) {
    std::vector<std::shared_ptr<const QuestData>> quests;
    // The quests keep the order of the rows. An error in any row leaves by exception, so the
    // caller gets the whole table or nothing.
    for (const CsvRow& row : table) {
        quests.push_back(ReadQuest(row));
    }
    return quests;
}

} // namespace Content
