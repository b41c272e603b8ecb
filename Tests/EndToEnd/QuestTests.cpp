/*
 * Tests quests from their table rows to the coins they pay. Rows are parsed into quest data, put
 * in place of the campaign's questlines, and followed by runners that a panel in the scene
 * displays. Progress arrives in two ways: tests raise game events directly, or a scripted player
 * does the deed in the real scene. Finished quests wait until the panel is tapped; that pays the
 * reward and moves the runner on. Many tests restart the game or rebuild the runners from the save
 * halfway, because progress and payment have to survive that without being counted twice.
 */
#include "Content/Enemies/UnitCatalogue.h"
#include "Content/Forts/BuildingCatalogue.h"
#include "Content/Quests/QuestCatalogue.h"
#include "Content/Quests/QuestTable.h"
#include "Content/Ships/ShipCatalogue.h"
#include "Content/Structures/MineCatalogue.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Core/CsvTable.h"
#include "Engine/Core/DataError.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Text.h"
#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Inventory/PortInventory.h"
#include "Scripts/Questlines/Core/Conditions/PreviousQuestlineCompletedConditionSO.h"
#include "Scripts/Questlines/Core/QuestData.h"
#include "Scripts/Questlines/Core/QuestReward.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Questlines/Corvane/CorvaneQuestContext.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Questlines/Corvane/MapTarget/IQuestMapTarget.h"
#include "Scripts/Questlines/Corvane/MapTarget/QuestMapTargetContext.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionDockZone.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionQuestlineSO.h"
#include "Scripts/Questlines/Corvane/Quests/BoardShipsQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/BuyShipQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/DefeatBossQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/KillEnemiesQuestData.h"
#include "Scripts/Questlines/Corvane/Quests/TransitionMapQuestData.h"
#include "Scripts/Questlines/Corvane/UI/QuestlineView.h"
#include "Scripts/Saves/Core/SaveEvents.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Scripts/Saves/ForgeUpgradesSave.h"
#include "Scripts/Saves/MinesSave.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Services/Location/ILocationService.h"
#include "Scripts/Structures/Smithing/Forge.h"
#include "Scripts/Structures/Smithing/Mine.h"
#include "Scripts/Units/Enemies/Buildings/BuildingEnemyController.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Tests/EndToEnd/EnemyTest.h"
#include "Tools/Drive/Widgets.h"

#include <deque>
#include <set>
#include <typeindex>

namespace Tests {

using namespace Engine;
using namespace Questlines::Core;
using namespace Questlines::Corvane::Quests;
using Corvane::Economy::CurrencyType;
using Corvane::Holding::Hold;
using Corvane::Structures::Smithing::Forge;
using Corvane::Structures::Smithing::Mine;
using Questlines::Corvane::CorvaneQuestContext;
using Questlines::Corvane::GameEventsService;
using Questlines::Corvane::MapTransition::MapTransitionDockZone;
using Questlines::Corvane::MapTransition::MapTransitionQuestlineSO;
using Questlines::Corvane::UI::QuestlineView;
using StatsSystem::Data::StatType;

namespace {

/// From rows of "kind,count,target,ship,rewards". Their GUIDs are their numbers.
std::vector<std::shared_ptr<const QuestData>> Table(std::string_view rows) {
    std::string text = "GUID,Id,Kind,Target Count,Target,Ship,Rewards\n";
    // The row's position picks its id as well as its GUID, so a table can have at most four rows;
    // at() throws on a fifth. The row "SmeltOre,1,,,Coins:7" in first place becomes
    // "0,quest_sink_ships,SmeltOre,1,,,Coins:7".
    const std::array titles{"quest_sink_ships", "quest_board_ships", "quest_smelt_ore", "quest_pass_gate"};
    size_t number = 0;
    for (const std::string& row : Strings::Split(rows, '\n')) {
        text += fmt::format("{},{},{}\n", number, titles.at(number), row);
        ++number;
    }
    return Content::ReadQuests(CsvTable::Parse(text, "Quests.csv"));
}

class QuestTest : public EnemyTest {
protected:
    void SetUp() override { PortTest::SetUp(); } // NOLINT(bugprone-parent-virtual-call): it starts in port.

    GameEventsService& Events() { return Resolve<GameEventsService>(); }
    CorvaneQuestContext& Context() { return Resolve<CorvaneQuestContext>(); }
    int Coins() { return Context().currencyModel.GetValue(CurrencyType::Coins); }
    // Gives the first runner, which is the questline under test after Run. Rebuild replaces the
    // runners, so ask again afterwards instead of keeping an older reference.
    Ref<QuestlineRunner> Runner() { return Resolve<QuestlinesCoordinator>().Runners().front(); }
    static QuestlineView& Panel() { return *FindInScene<QuestlineView>(); }
    static bool ShowsClaim() { return Panel().claimBackground->IsActiveSelf(); }

    /// Has every runner rebuilt from its save, as cloud data does.
    static void Rebuild() {
        Corvane::Saves::SaveEvents::OnCloudDataApplied().Raise(Corvane::Saves::SavesKeys::Questlines);
    }

    /// Outlives the game.
    QuestlineSO& NewQuestline(std::string_view rows = {}) {
        // Each questline has its own allocation, so references handed out earlier stay valid when
        // the vector grows. The size is read after the insertion, which makes the ids test_1,
        // test_2 and so on. Without rows the questline has no quests and the caller fills it.
        QuestlineSO& questline = *_questlines.emplace_back(std::make_unique<QuestlineSO>());
        questline.questlineId = fmt::format("test_{}", _questlines.size());
        if (!rows.empty()) {
            questline.quests = Table(rows);
        }
        return questline;
    }

    /// These take the campaign's place.
    void Use(std::vector<const QuestlineSO*> questlines) {
        auto& coordinator = Resolve<QuestlinesCoordinator>();
        // The registry has to go and the list has to be in place before Rebuild, since that is
        // when the coordinator makes its runners anew. The short wait lets the panel follow.
        coordinator.registry = nullptr;
        coordinator.questlines = std::move(questlines);
        Rebuild();
        Play("wait 0.1");
    }

    /// One questline takes the campaign's place, but for its gates if asked.
    void Run(std::string_view rows, bool withGates = false) {
        std::vector<const QuestlineSO*> questlines{&NewQuestline(rows)};
        if (withGates) {
            // The gates are read from the registry that Use sets to null, so they can be asked for
            // only while the campaign is still in place. They come after the test's own questline,
            // which keeps that one at the front for Runner.
            for (const QuestlineSO* gate : Resolve<QuestlinesCoordinator>().registry->all) {
                if (dynamic_cast<const MapTransitionQuestlineSO*>(gate) != nullptr) {
                    questlines.push_back(gate);
                }
            }
        }
        Use(std::move(questlines));
    }

private:
    std::vector<std::unique_ptr<QuestlineSO>> _questlines;
};

TEST_F(QuestTest, EachKindCountsItsOwnDeedsOnceAndTakesUpFromASave) {
    const auto unit = [](const char* id) { return PerRun<Content::UnitCatalogue>().Find(id); };
    const auto gun = [](const char* id) { return PerRun<Content::WeaponCatalogue>().Find(id); };
    const auto ship = [](const char* id) { return PerRun<Content::ShipCatalogue>().Find(id); };
    const auto mine = [](const char* id) { return PerRun<Content::MineCatalogue>().Find(id); };
    const auto* const fort = &PerRun<Content::BuildingCatalogue>().Find("gull_watch")->building;
    // The number is the progress expected after all the events below have been raised. The rows
    // are active together, so a row also shows which of the other deeds it must ignore.
    const std::pair<const char*, int> cases[] = {
        {"KillEnemies,9,,,", 2},
        {"KillEnemies,9,raider_boat,,", 1},
        {"KillEnemies,9,Sloop,,", 1},
        {"KillEnemies,1,,,", 1},
        {"DefeatBoss,9,,,", 1},
        {"DefeatBoss,9,boss_ash_tyrant,,", 0},
        {"BoardShips,9,,,", 2},
        {"BoardShips,9,Sloop,,", 1},
        {"DestroyBuilding,9,gull_watch,,", 1},
        {"DestroyBuilding,9,tropical_wall,,", 0},
        {"BuyCannon,9,,,", 1},
        {"BuyCannon,9,Mid_0,,", 4},
        {"BuyShip,1,,player_tartane,", 1},
        {"BuyShip,1,,player_brig,", 0},
        {"BuyShip,9,,,", 1},
        {"EvolveCannon,9,Mid_0,,", 1},
        {"EvolveCannon,9,Mid_1,,", 0},
        {"UpgradeCannon,5,Mid_1,,", 3},
        {"UpgradeCannon,5,Mid_1,player_sloop,", 2},
        {"UpgradeStat,9,Speed,,", 2},
        {"UpgradeStat,9,Speed,player_sloop,", 0},
        {"UpgradeStat,9,Health,,", 0},
        {"FillCargo,99,,,", 20},
        {"CollectOre,99,,,", 12},
        {"CollectOre,99,misty_1,,", 5},
        {"SmeltOre,99,,,", 8},
        {"TransitionMap,9,,,", 1},
        {"UnlockMine,1,misty_1,,", 1},
        {"UnlockMine,1,misty_2,,", 0},
        {"UnlockMine,9,,,", 1},
        {"UpgradeMine,9,misty_1,,", 4},
        {"UpgradeMine,9,misty_2,,", 0},
        {"UpgradeForge,9,Ram,,", 3},
        {"UpgradeForge,9,Armor,,", 0},
    };
    // A deque does not move its elements when it grows at the end, so handles that are already
    // active and listening stay where they are.
    std::deque<QuestHandle> quests;
    for (const auto& [row, expected] : cases) {
        quests.emplace_back(Table(row).front(), Context(), false).Activate();
        // A Resume that follows no pause must not subscribe a second time; the counts below would
        // double.
        quests.back().Resume(); // Without a pause.
    }

    // The untargeted kill quest reaches 2 with the boat and the sloop. The boss, raised with
    // false, still counts for DefeatBoss, but not as a kill, and neither does the unknown ship. A
    // target of 1 stops at 1.
    Events().RaiseShipDestroyed(unit("raider_boat"), true);
    Events().RaiseShipDestroyed(unit("patrol_sloop"), true);
    Events().RaiseShipDestroyed(unit("boss_pirate_king"), false);
    Events().RaiseShipDestroyed(nullptr, true);
    Events().RaiseShipBoarded(unit("patrol_sloop"));
    // A boarded ship without a known model counts for the quest without a target, which reaches 2,
    // but not for the one that wants a Sloop.
    Events().RaiseShipBoarded(nullptr);
    Events().RaiseBuildingDestroyed(fort, true);
    Events().RaiseBuildingDestroyed(fort, false);
    // This gives the untargeted BuyCannon its 1. No event here obtains a Mid_0, so the 4 expected
    // for it come from what the player has already.
    Events().RaiseCannonObtained(gun("Long_1"), 0);
    Events().RaiseShipBought(ship("player_sloop"));
    // Evolving counts for the cannon that was given up: Mid_0 gets 1 and Mid_1, the result, gets
    // 0.
    Events().RaiseCannonEvolved(gun("Mid_0"), gun("Mid_1"), 0);
    // Upgrade quests take the highest level reached, not a sum: 3 and then 2 leave 3. The row that
    // names player_sloop sees only that ship's 2.
    Events().RaiseCannonUpgraded(ship("player_tartane"), gun("Mid_1"), 3);
    Events().RaiseCannonUpgraded(ship("player_sloop"), gun("Mid_1"), 2);
    // The event below speaks of level 7 while the save holds 2. The quest must show 2, so it goes
    // by the save and uses the event only as a signal to look.
    Context().shipsSave.GetSelectedShipData()->SetStatLevel(StatType::Speed, 2);
    Events().RaiseStatUpgraded(ship("player_tartane"), StatType::Speed, 7);
    // Cargo is a level and not a tally: after 50 and then 20 the quest stands at 20, so progress
    // can also fall.
    Events().RaiseCargoAmountChanged(50);
    Events().RaiseCargoAmountChanged(20);
    Events().RaiseOreCollected(mine("misty_1"), 5);
    Events().RaiseOreCollected(mine("misty_2"), 7);
    Events().RaiseOreSmelted(8);
    // A negative amount must not take anything away from the 8 smelted before.
    Events().RaiseOreSmelted(-3);
    Events().RaiseMapTransitioned("Nowhere");
    Context().minesSave.Save(
        std::make_shared<Corvane::Saves::MineSaveData>(Corvane::Saves::MineSaveData{.guid = "mine", .level = 4}));
    Events().RaiseMineLevelChanged(mine("misty_1"), 4);
    // Level -1 leaves misty_2 at zero for both the unlock and the upgrade quest, while misty_1
    // counts as unlocked and as upgraded to 4.
    Events().RaiseMineLevelChanged(mine("misty_2"), -1);
    // No event is raised by the test here. The forge quest has to learn of the level from the save
    // itself.
    Context().forgeUpgradesSave.SetUpgradeLevel(Corvane::Structures::Smithing::ForgeUpgrade::Ram, 3);

    for (size_t index = 0; index < quests.size(); ++index) {
        const auto& [row, expected] = cases[index];
        EXPECT_EQ(quests[index].CurrentProgress(), expected) << row;
        QuestHandle restored(Table(row).front(), Context(), false);
        // Kinds that read their state from a save find it again on activation. They must arrive at
        // the restored number and not add to it, which would turn 4 into 8.
        restored.RestoreProgress(expected);
        restored.Activate();
        EXPECT_EQ(restored.CurrentProgress(), expected) << row;
    }
}

TEST_F(QuestTest, AWrongCellIsReportedWithItsPlace) {
    // The column is the one the message has to name. Some values are wrong only in their place: a
    // single named mine cannot be unlocked twice, and a pirate's ship cannot be bought. A reward
    // needs both a known currency and an amount, so "Coins" and "Rum:5" both fail.
    const std::pair<const char*, const char*> cases[] = {
        {"Fish,1,,,", "Kind"},
        {"KillEnemies,many,,,", "Target Count"},
        {"KillEnemies,0,,,", "Target Count"},
        {"KillEnemies,1,kraken,,", "Target"},
        {"KillEnemies,1,Boat,,", "Target"},
        {"UpgradeCannon,1,,,", "Target"},
        {"UnlockMine,2,misty_1,,", "Target Count"},
        {"BuyShip,1,,pirate_brig,", "Ship"},
        {"SmeltOre,1,,,Coins", "Rewards"},
        {"SmeltOre,1,,,Rum:5", "Rewards"},
    };
    for (const auto& [row, column] : cases) {
        try {
            Table(row);
            // Reached only if the row was accepted. The header is row 1, so the table's single
            // quest is reported as row 2.
            ADD_FAILURE() << row;
        } catch (const DataError& error) {
            EXPECT_TRUE(
                std::string_view(error.what()).starts_with(fmt::format("Quests.csv: row 2, column \"{}\"", column)))
                << error.what();
        }
    }
}

TEST_F(QuestTest, TheCampaignUsesEveryKindAndEveryTargetIsOnItsSea) {
    std::set<std::type_index> kinds;
    std::set<std::type_index> rewards;
    for (const auto& [scene, sea] : {std::pair{"Map_1", "first"}, {"Map_2", "second"}, {"Map_3", "third"}}) {
        Play(fmt::format("load {}\nwait 0.2", scene));
        std::vector<const AIUnitModel*> roster;
        // Collects the models of the enemies that the map's zones name. Require makes an id
        // without a model fail here instead of leaving a null in the roster.
        for (const JsonReader& zone : JsonReader::Load(fmt::format("Maps/{}.json", scene))["zones"].Items()) {
            for (const JsonReader& id : zone["enemies"].Items()) {
                roster.push_back(&PerRun<Content::UnitCatalogue>().Require(id));
            }
        }
        // Ships are spawned only near the player, and the gates are their own questlines' business.
        const auto isOnThisSea = [&](const QuestData& quest) {
            // Kill, boss and boarding quests need one matching unit in the roster. For the others
            // the answer is the same for whichever unit is asked about, but the roster must not be
            // empty, since any_of is then false.
            return std::ranges::any_of(roster, [&](const AIUnitModel* unit) {
                if (const auto* const kill = dynamic_cast<const KillEnemiesQuestData*>(&quest)) {
                    return kill->MatchesTarget(*unit);
                }
                if (const auto* const boss = dynamic_cast<const DefeatBossQuestData*>(&quest)) {
                    return boss->MatchesTarget(*unit);
                }
                if (const auto* const board = dynamic_cast<const BoardShipsQuestData*>(&quest)) {
                    return board->MatchesTarget(unit);
                }
                const auto* const place = dynamic_cast<const Questlines::Corvane::MapTarget::IQuestMapTarget*>(&quest);
                // Quests that point at no place pass. Those that do must find their target in the
                // scene just loaded, except for the gate crossing.
                return place == nullptr || dynamic_cast<const TransitionMapQuestData*>(&quest) != nullptr ||
                       place->TryFindTarget({Resolve<Corvane::Units::Data::UnitsRegistry>(), {}, {}});
            });
        };
        for (const char* part : {"_sea", "_gate"}) {
            for (const auto& pointer : PerRun<Content::QuestCatalogue>().Find(std::string(sea) + part)->quests) {
                const QuestData& quest = *pointer;
                SCOPED_TRACE(fmt::format("{}{}: {}", sea, part, quest.analyticsId));
                const std::string title =
                    quest.GetLocalizedTitle(&Resolve<Corvane::Services::Localization::LocalizationService>());
                // An underscore would be left from an untranslated key, and a brace from a
                // placeholder that was not filled in.
                EXPECT_EQ(title.find_first_of("_{"), std::string::npos) << title;
                EXPECT_TRUE(quest.GetDisplayIcon(Context()));
                EXPECT_TRUE(isOnThisSea(quest));
                kinds.insert(typeid(quest));
                for (const auto& reward : quest.rewards) {
                    // typeid on a reference to the reward gives its actual class, so the set
                    // collects kinds of reward and not the type of the pointer.
                    const QuestReward& kind = *reward;
                    rewards.insert(typeid(kind));
                }
            }
        }
    }
    EXPECT_EQ(kinds.size(), 16u);
    EXPECT_EQ(rewards.size(), 3u);
}

TEST_F(QuestTest, TheFirstQuestLeadsToItsPreySurvivesARestartAndPaysOnce) {
    const int reward = 60;
    LoadEmptySea();
    // Puts the boat 150 units from open water, so the camera has to travel to show it and cannot
    // pass the check by standing still.
    const Vector3 far = OpenWater + Vector3(150.0f, 0.0f, 0.0f);
    auto& home = AddHome(far);
    Enemy& prey = Spawn("fishing_boat", far, home);
    Play("wait 0.5\ntap Quest\nwait 1.5");
    EXPECT_NEAR(Camera::Main()->GetTransform().Position().x, PositionOf(prey).x, 20.0f);

    Sink(prey);
    EXPECT_EQ(Panel().progressText->GetText(), "1/3");
    RestartInPort();
    LoadEmptySea();
    Play("wait 0.1");
    // Rebuilds the runners once more on top of the restart. The one kill from before must still be
    // there and be counted once, so exactly two more bring 1/3 to the claim.
    Rebuild();
    for (int kill = 0; kill < 2; ++kill) {
        EXPECT_FALSE(ShowsClaim());
        Sink(Spawn("fishing_boat", far, AddHome(far)));
    }
    EXPECT_TRUE(ShowsClaim());
    // The point is looked up once and tapped twice, because the second tap has to hit the same
    // spot even if the panel is changing by then. It must neither pay again nor skip the next
    // quest.
    const Vector2 point = Drive::Widgets::TapPoint("Quest").value();
    Play(fmt::format("tap {0} {1}\ntap {0} {1}\nwait 1.5", point.x, point.y));
    EXPECT_EQ(Panel().titleText->GetText(), "Load your hold with loot");
    EXPECT_EQ(FindAllInScene<QuestlineView>().size(), 1u);

    RestartInPort();
    EXPECT_EQ(Coins(), reward);
    EXPECT_EQ(State()["quests"].Items().front().Get<std::string>("id"), "quest_fill_hold");
}

TEST_F(QuestTest, EachSeaHandsOverToTheNextOnesQuestline) {
    auto& locations = Resolve<Corvane::Services::Location::ILocationService>();
    for (const auto& [scene, questline] : {std::pair{"Map_2", "second_sea"}, {"Map_3", "third_sea"}}) {
        Events().RaiseMapTransitioned(scene);
        // The ids of neighbouring seas differ by one, so this sails to the sea that the event has
        // just named.
        locations.TravelTo(locations.CurrentLocationId() + 1);
        Play(fmt::format("until scene {}\nuntil tappable Quest", scene));
        const std::vector<JsonReader> running = State()["quests"].Items();
        ASSERT_EQ(running.size(), 1u);
        EXPECT_EQ(running.front().Get<std::string>("questline"), questline);
    }
    RestartInPort();
    EXPECT_EQ(State()["quests"].Items().front().Get<std::string>("questline"), "third_sea");
    // Crossing from sea to sea closes the earlier questlines without paying for them.
    EXPECT_EQ(Coins(), 0);
}

TEST_F(QuestTest, InPortATapOpensTheShopAndAPurchaseCounts) {
    Context().currencyModel.Add(CurrencyType::Coins, 5000);
    // Shows that the panel leads to the dialog in which the quest can be done. An upgrade for
    // Long_1 opens the weapon shop, whereas the one for Mid_0 at the end of the test goes straight
    // to the upgrade popup.
    for (const auto& [row, dialog] : {std::pair{"UpgradeStat,1,Health,,", "UpgradesShopDialog"},
                                      {"BuyCannon,1,,,", "WeaponsShopDialog"},
                                      {"UpgradeCannon,1,Long_1,,", "WeaponsShopDialog"}}) {
        Run(row);
        Play(fmt::format("tap Quest\nuntil visible {0} 1\nwait 0.5\ntap {0}/Close\nwait 0.5", dialog));
    }
    Run("BuyShip,1,,player_sloop,");
    Play("tap NextShip\nwait 0.6\ntap BuyShip\nwait 1");
    EXPECT_TRUE(ShowsClaim());
    Run("UpgradeCannon,1,Mid_0,,");
    Play("tap Quest\nuntil visible WeaponUpgradePopup 1");
}

TEST_F(QuestTest, ThePanelKeepsUpWithQuestsThatFinishWhileItIsAway) {
    // The first quest is complete from the start, because the player already has the tartane. The
    // third pays nothing, and the 900 coins of the fourth must never be seen, since that quest is
    // skipped.
    Run("BuyShip,1,,player_tartane,Coins:5\nSmeltOre,1,,,Coins:7\nSmeltOre,1,,,\nSmeltOre,1,,,Coins:900");
    Play("tap Quest\nwait 0.5");
    // The tap above has sent the panel away, as its zero scale shows. The second quest finishes in
    // this gap, and the panel must come back with the claim already on it.
    Events().RaiseOreSmelted(1);
    EXPECT_EQ(Panel().GetTransform().LocalScale(), Vector3::Zero);
    Play("wait 0.7");
    EXPECT_TRUE(ShowsClaim());

    Play("wait 0.5\ntap Quest\nwait 1.1"); // Into the middle of the next pop-in.
    const Transform& panels = *Panel().GetTransform().Parent();
    ASSERT_NE(panels.LocalScale(), Vector3::One);
    // Finishes the third quest while the panels are still growing. The interruption must not leave
    // them stuck at a size other than one.
    Events().RaiseOreSmelted(1);
    Play("wait 3");
    EXPECT_EQ(panels.LocalScale(), Vector3::One);

    const size_t shown = ListVisibleUi().size();
    Runner()->SkipQuestline();
    Play("wait 0.3");
    EXPECT_LT(ListVisibleUi().size(), shown) << "coins fly that were never paid";
    // The 5 and the 7 that were claimed make 12. Skipping the last quest adds nothing.
    EXPECT_EQ(Coins(), 12);
    EXPECT_FALSE(FindInScene<QuestlineView>());
    EXPECT_EQ(RectTransform::Of(panels).Size().y, 0.0f);
}

TEST_F(QuestTest, AQuestlineThatStartsWithItsFirstQuestDoneShowsItAtOnce) {
    QuestlineSO& first = NewQuestline("UpgradeStat,1,Health,,Coins:5");
    QuestlineSO& second = NewQuestline("BuyShip,1,,player_tartane,Coins:7"); // The ship of every start.
    const auto afterFirst = std::make_shared<Questlines::Core::PreviousQuestlineCompletedConditionSO>();
    afterFirst->previous = &first;
    // The second questline waits for the first to be completed. Its only quest is fulfilled by
    // then, so it has to open with a claim and not wait for an event that will not come.
    second.startCondition = afterFirst;
    Use({&first, &second});
    Context().currencyModel.Add(CurrencyType::Coins, 5000);
    Play("tap Quest\nuntil visible UpgradesShopDialog 2\nwait 0.7\ntap ShipUpgrade#1\nwait 0.7\n"
         "tap PurchaseConfirmationPopup/Confirm\nwait 0.7\ntap UpgradesShopDialog/Close\nwait 0.7");
    ASSERT_TRUE(ShowsClaim());

    int coins = Coins();
    Play("tap Quest\nwait 2");
    EXPECT_EQ(Coins(), coins + 5);
    // The view of the first questline must be gone when the second one's appears; two at once
    // would mean that it was left behind.
    ASSERT_EQ(FindAllInScene<QuestlineView>().size(), 1u);
    EXPECT_TRUE(ShowsClaim());
    coins = Coins();
    Play("tap Quest\nwait 2");
    EXPECT_EQ(Coins(), coins + 7);
    EXPECT_TRUE(Resolve<QuestlinesCoordinator>().GetRunner(second.questlineId)->IsCompleted());
}

TEST_F(QuestTest, APanelHearsNoMoreFromItsQuestlineOnceItsSceneIsGone) {
    Run("UpgradeStat,1,Health,,Coins:5");
    // Holding the runner across the scene changes lets the test show that the same one serves both
    // visits to the port, while the panels come and go.
    const Ref<QuestlineRunner> runner = Runner();
    EXPECT_TRUE(runner->OnCompleted.HasListeners());
    Play("load Gallery\nwait 0.3");
    // The Gallery has no quest panel, so a listener that remained would belong to the one
    // destroyed with the port.
    EXPECT_FALSE(runner->OnCompleted.HasListeners());

    Context().currencyModel.Add(CurrencyType::Coins, 5000);
    Play("load Port\nuntil tappable Quest\ntap Quest\nuntil visible UpgradesShopDialog 2\nwait 0.7\n"
         "tap ShipUpgrade#1\nwait 0.7\ntap PurchaseConfirmationPopup/Confirm\nwait 0.7\n"
         "tap UpgradesShopDialog/Close\nwait 0.7");
    const int coins = Coins();
    Play("tap Quest\nwait 2");
    EXPECT_EQ(Coins(), coins + 5);
    EXPECT_TRUE(runner->IsCompleted());
    EXPECT_FALSE(Drive::Widgets::IsVisible("Quest"));
}

/// A table that changed between two runs of the game. Its quests are "GUID,Id,Kind,Target Count,Target,Ship,Rewards".
struct TableChange {
    std::string_view name;
    std::string_view rows;
    std::string_view shown; ///< The current quest's progress after the change.
    // Comes on top of the 5 coins claimed before the change.
    int paid;               ///< For finishing it.
    std::string_view next;  ///< The quest then current; empty when none is left.
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the bytes
// of the struct.
void PrintTo(const TableChange& change, std::ostream* out) {
    *out << change.name;
}

class ChangedTable : public QuestTest, public testing::WithParamInterface<TableChange> {
protected:
    QuestlineSO& Voyage(std::string_view rows) {
        QuestlineSO& voyage = NewQuestline();
        // Both versions of the table share this id, under which the progress saved before the
        // change is found again.
        voyage.questlineId = "voyage";
        voyage.quests = Content::ReadQuests(
            CsvTable::Parse(fmt::format("GUID,Id,Kind,Target Count,Target,Ship,Rewards\n{}", rows), "Quests.csv"));
        return voyage;
    }
    void ClaimByTap() { Play("until tappable Quest\ntap Quest\nwait 1.5"); }
};

constexpr std::string_view Before = "g1,quest_sink_ships,SmeltOre,1,,,Coins:5\n"
                                    "g2,quest_board_ships,SmeltOre,4,,,Coins:7\n"
                                    "g3,quest_smelt_ore,SmeltOre,9,,,Coins:11";

// A quest is recognised by its GUID or, failing that, by its id: with new GUIDs, h2 still stands
// at 2/4. A quest added before the player's place is closed unpaid, so its 100 coins never appear.
// If the current quest is gone, the next open one takes over at 0/9 and pays its own 11, after
// which none is left. The last argument turns the names into test names.
INSTANTIATE_TEST_SUITE_P(
    Quests, ChangedTable,
    testing::Values(TableChange{"Unchanged", Before, "2/4", 7, "g3"},
                    TableChange{"Reordered",
                                "g2,quest_board_ships,SmeltOre,4,,,Coins:7\ng1,quest_sink_ships,SmeltOre,1,,,Coins:5\n"
                                "g3,quest_smelt_ore,SmeltOre,9,,,Coins:11",
                                "2/4", 7, "g3"},
                    TableChange{"NewGuids",
                                "h1,quest_sink_ships,SmeltOre,1,,,Coins:5\nh2,quest_board_ships,SmeltOre,4,,,Coins:7\n"
                                "h3,quest_smelt_ore,SmeltOre,9,,,Coins:11",
                                "2/4", 7, "h3"},
                    TableChange{"AddedBehind",
                                "g0,quest_pass_gate,SmeltOre,1,,,Coins:100\ng1,quest_sink_ships,SmeltOre,1,,,Coins:5\n"
                                "g2,quest_board_ships,SmeltOre,4,,,Coins:7\ng3,quest_smelt_ore,SmeltOre,9,,,Coins:11",
                                "2/4", 7, "g3"},
                    TableChange{"CurrentRemoved",
                                "g1,quest_sink_ships,SmeltOre,1,,,Coins:5\ng3,quest_smelt_ore,SmeltOre,9,,,Coins:11",
                                "0/9", 11, ""}),
    [](const testing::TestParamInfo<TableChange>& info) { return std::string(info.param.name); });

TEST_P(ChangedTable, KeepsThePlayersPlaceAcrossARestartAndPaysEachRewardOnce) {
    const TableChange& change = GetParam();
    Use({&Voyage(Before)});
    // Finishes the first quest, whose 5 coins are then claimed, and the 2 smelted afterwards leave
    // the second at 2/4. That is the place the changed table has to preserve.
    Events().RaiseOreSmelted(1);
    ClaimByTap();
    Events().RaiseOreSmelted(2);
    ASSERT_EQ(Coins(), 5);
    ASSERT_EQ(Panel().progressText->GetText(), "2/4");

    RestartInPort();
    QuestlineSO& after = Voyage(change.rows);
    Use({&after});
    if (change.name == "AddedBehind") {
        // Takes the expected warning out of the log and checks that it was given exactly once.
        EXPECT_EQ(log.TakeWarnings("closed out without rewards: g0"), 1u);
    }
    EXPECT_EQ(Panel().progressText->GetText(), change.shown);
    // Nine is enough for whichever quest is current: it covers the 2 missing from 2/4 as well as
    // the full 0/9.
    Events().RaiseOreSmelted(9);
    ClaimByTap();
    EXPECT_EQ(Coins(), 5 + change.paid);
    const Ref<QuestHandle> next = Runner()->CurrentQuest();
    EXPECT_EQ(next ? next->Data().questId : "", change.next);

    // Loads the result again after the payment. The coins must not be paid a second time, and a
    // questline that was finished must still be so.
    RestartInPort();
    Use({&after});
    EXPECT_EQ(Coins(), 5 + change.paid);
    EXPECT_EQ(Runner()->IsCompleted(), change.next.empty());
}

/// A single quest of each kind, and what a player does for it in the real scene, by touch where it is a touch. Each
/// starts in port with the quest on the panel and a reward of 7 coins.
class QuestKinds : public QuestTest {
public:
    struct Deed {
        std::string_view name;
        // Ends with the comma before the empty rewards column, so that "Coins:7" can be appended
        // directly.
        std::string_view row; ///< As Table takes it, without the reward.
        // A plain function pointer, so the lambdas cannot capture anything. They get the running
        // fixture as their argument and use its helpers from outside the class, which is why those
        // are public.
        void (*act)(QuestKinds&);
        int count; ///< What the quest must have counted.
    };
    static std::vector<Deed> Deeds();

    static Hold& OwnHold() { return *FindInScene<Corvane::Units::Player::PlayerController>()->hold; }
    template <class T>
    static T& First() {
        return *FindInScene<T>();
    }

    /// The nearest to the player, as a quest's target is.
    template <class T>
    T& Nearest() {
        // Compares the distances to the player's present position. At least one T must be in the
        // scene, because the result is dereferenced without a check.
        const Vector3 player = Player().GetTransform().Position();
        const auto all = FindAllInScene<T>();
        return **std::ranges::min_element(
            all, {}, [&](const Ref<T>& one) { return Vector3::Distance(one->GetTransform().Position(), player); });
    }

    void Give(CurrencyType currency, int amount) { Context().currencyModel.Add(currency, amount); }
    void Tap(std::string_view name, double seconds = 0.7) { Play(fmt::format("tap {}\nwait {}", name, seconds)); }

    void PutToSea() {
        LoadEmptySea();
        Play("wait 0.3");
    }

    /// Sails up to a structure and waits for its offer.
    void Visit(const Component& place, std::string_view dialog) {
        // Thirteen units along the structure's own forward axis, flattened to the waterline. The
        // turn of the ship does not follow the structure's.
        Player().Teleport(place.GetTransform().TransformPoint({0.0f, 0.0f, 13.0f}).Horizontal(), Quaternion::Identity);
        Play(fmt::format("wait 0.1\nstick 0 0\nwait 0.05\nrelease\nuntil visible {} 1\nwait 0.5", dialog));
    }
    void CloseIfOpen(std::string_view dialog) {
        if (Drive::Widgets::IsVisible(dialog)) {
            Close(dialog);
        }
    }
    void Close(std::string_view dialog) { Play(fmt::format("tap {0}/Close\nuntil hidden {0} 1\nwait 0.4", dialog)); }

    Enemy& Alongside(const std::string& id, Vector3 offset, bool hasCrew = false) {
        const Vector3 position = Player().GetTransform().Position() + offset;
        // The enemy gets a home at its own position, and one frame is stepped before it is handed
        // out.
        Enemy& enemy = Spawn(id, position, AddHome(position), hasCrew);
        Game().Step();
        return enemy;
    }

    /// Taps the panel, and sees the camera turn to what the quest is after.
    void ExpectTapLeadsTo(const Component& target) {
        // The viewport runs from 0 to 1 with its middle at 0.5, so this is the target's distance
        // from the middle of the screen. It must start above 0.2, otherwise a camera that never
        // moved could pass, and end below 0.1.
        const auto offCentre = [&] {
            const Vector3 point = Camera::Main()->WorldToViewportPoint(target.GetTransform().Position());
            return Vector2(point.x - 0.5f, point.y - 0.5f).Magnitude();
        };
        EXPECT_GT(offCentre(), 0.2f) << "in sight already";
        Play("tap Quest\nwait 1.5");
        EXPECT_LT(offCentre(), 0.1f);
        Play("wait 3");
    }
    void ExpectTapOpens(std::string_view dialog) {
        Play(fmt::format("tap Quest\nuntil visible {} 2\nwait 0.7", dialog));
    }

    /// Meets the gate's requirements as its own tests do, and sails into its berth.
    void CrossTheFirstGate() {
        auto& zone = First<MapTransitionDockZone>();
        auto& ships = Resolve<Corvane::Saves::ShipsSave>();
        // Remembers which ship is sailing, since ships are added below to meet the gate's demands.
        // It is selected again before the crossing.
        const std::string selected = ships.SelectedID();
        for (const auto& quest : zone.transitionQuestline->quests) {
            if (const auto* const purchase = dynamic_cast<const BuyShipQuestData*>(quest.get());
                purchase != nullptr && purchase->targetModel != nullptr) {
                ships.Add(Corvane::Saves::ShipsSave::CreateNewShip(*purchase->targetModel));
            }
            // Sets the gate's quests to their full count without doing their deeds; only the
            // crossing itself is of interest here.
            Resolve<QuestlinesCoordinator>()
                .GetRunner(zone.transitionQuestline->questlineId)
                ->GetHandle(quest->questId)
                ->RestoreProgress(quest->TargetCount());
        }
        ships.Select(selected);
        Player().Teleport(zone.GetTransform().TransformPoint({0.0f, 0.0f, 40.0f}).Horizontal(), Quaternion::Identity);
        Play("wait 1.1");
        const Vector3 berth = zone.GetTransform().Position();
        // Steers anew every 0.2 seconds towards the berth until it is within 10 units. The limit
        // of 200 turns, about 40 seconds, ends the test with a message if the ship is held up on
        // the way.
        for (int turn = 0; Vector3::Distance(Player().GetTransform().Position(), berth) > 10.0f; ++turn) {
            ASSERT_LT(turn, 200) << "The ship never reached the berth";
            const Vector3 course = (berth - Player().GetTransform().Position()).Horizontal().Normalized();
            Play(fmt::format("stick {} {}\nwait 0.2", course.x, course.z));
        }
        Play("release\nuntil tappable MapTransitionDialog/Go\nwait 0.4\ntap MapTransitionDialog/Go\nuntil scene "
             "Map_2\nuntil hidden LoadingCurtain\nwait 0.5");
    }
};

// Called while the tests are being registered, before any game or fixture exists. The entries may
// therefore hold only constants and functions, and everything that touches the game belongs inside
// the functions.
std::vector<QuestKinds::Deed> QuestKinds::Deeds() {
    return {
        {"KillEnemies", "KillEnemies,2,,,",
         [](QuestKinds& test) {
             test.PutToSea();
             Enemy& prey = test.Alongside("fishing_boat", {70.0f, 0.0f, 0.0f});
             test.ExpectTapLeadsTo(prey);
             test.Sink(prey);
             test.Play("wait 0.5");
             EXPECT_EQ(test.Panel().progressText->GetText(), "1/2");
             test.Sink(test.Alongside("patrol_sloop", {0.0f, 0.0f, -40.0f}));
         },
         2},
        {"DefeatBoss", "DefeatBoss,1,,,",
         [](QuestKinds& test) {
             test.PutToSea();
             // An ordinary ship is sunk first to show that it does not count as a boss.
             test.Sink(test.Alongside("raider_boat", {0.0f, 0.0f, 40.0f}));
             test.Play("wait 0.5");
             EXPECT_FALSE(test.ShowsClaim());
             Enemy& boss = test.Alongside("boss_pirate_king", {-80.0f, 0.0f, 0.0f});
             test.ExpectTapLeadsTo(boss);
             test.Sink(boss);
         },
         1},
        {"BoardShips", "BoardShips,1,,,",
         [](QuestKinds& test) {
             test.PutToSea();
             Enemy& prize = test.Alongside("fishing_boat", {0.0f, 0.0f, 36.0f}, /*hasCrew=*/true);
             // Takes away all of the crew's health, so that the ship can be boarded without a
             // fight. This needs the enemy to have been spawned with a crew.
             prize.unitEntity->crewComponent->ChangeHealth(-prize.unitEntity->crewComponent->Health());
             test.Play("stick 0 1\nuntil tappable TakeLoot 20\nrelease\nwait 4\ntap TakeLoot\nwait 1\nstick 0 -1\nwait "
                       "2\nrelease\nwait 1");
         },
         1},
        {"DestroyBuilding", "DestroyBuilding,1,gull_watch,,",
         [](QuestKinds& test) {
             test.PutToSea();
             using Corvane::Units::Enemies::Buildings::BuildingEnemyController;
             const auto forts = FindAllInScene<BuildingEnemyController>();
             const BuildingEnemyController& fort =
                 **std::ranges::find(forts, std::string("gull_watch"), &BuildingEnemyController::buildingId);
             const Transform& place = fort.GetTransform();
             test.ExpectTapLeadsTo(fort);
             // Lies 27 units in front of the fort and turned by 90 degrees, with its side towards
             // it. Being invulnerable, the ship outlasts the fort's fire for as many as 30
             // volleys.
             test.Player().Teleport(place.TransformPoint({3.0f, 0.0f, 27.0f}),
                                    place.Rotation() * Quaternion::Euler(0.0f, 90.0f, 0.0f));
             test.Player().unitEntity->SetInvulnerable(true);
             for (int volley = 0; volley < 30 && !fort.IsBuildingDestroyed(); ++volley) {
                 test.Play("stick 0 0\nwait 0.05\nrelease\nwait 3.2");
             }
         },
         1},
        {"FillCargo", "FillCargo,5,,,",
         [](QuestKinds& test) {
             test.PutToSea();
             Enemy& prey = test.Alongside("fishing_boat", {70.0f, 0.0f, 0.0f});
             test.ExpectTapLeadsTo(prey);
             // After the tap has shown the prey at a distance, it is moved to 12 units from the
             // player, so that what it drops lies close enough to be gathered.
             prey.Teleport(test.Player().GetTransform().Position() + Vector3(0.0f, 0.0f, 12.0f));
             test.Sink(prey);
             test.Play("wait 4");
             EXPECT_GE(OwnHold().UsedVolume(), 5.0f);
         },
         5},
        {"CollectOre", "CollectOre,50,,,",
         [](QuestKinds& test) {
             test.PutToSea();
             // The guid is known only at sea, but the mine's state has to be in the save before
             // the sea is loaded. So the test looks it up, goes back to port, stores 50 ore under
             // it and sails out again.
             const std::string guid = test.Nearest<Mine>().guid;
             test.Play("load Port");
             test.Resolve<Corvane::Saves::MinesSave>().Save(std::make_shared<Corvane::Saves::MineSaveData>(
                 Corvane::Saves::MineSaveData{.guid = guid, .accumulatedOre = 50, .level = 0}));
             test.PutToSea();
             test.ExpectTapLeadsTo(test.Nearest<Mine>());
             test.Visit(test.Nearest<Mine>(), "MinePopup");
             test.Close("MinePopup");
             test.Play("wait 3");
         },
         50},
        {"SmeltOre", "SmeltOre,10,,,",
         [](QuestKinds& test) {
             test.PutToSea();
             OwnHold().TryAddLoot(Corvane::Holding::HoldResourceType::Ore, 10);
             test.ExpectTapLeadsTo(test.Nearest<Forge>());
             test.Player().Teleport(
                 test.Nearest<Forge>().GetTransform().TransformPoint({0.0f, 0.0f, 33.0f}).Horizontal(),
                 Quaternion::Identity);
             test.Play("wait 6\nstick 0 -1\nwait 2\nrelease\nwait 1");
         },
         10},
        {"UnlockMine", "UnlockMine,1,,,",
         [](QuestKinds& test) {
             test.PutToSea();
             test.Give(CurrencyType::Coins, 10000);
             test.ExpectTapLeadsTo(test.Nearest<Mine>());
             test.Visit(test.Nearest<Mine>(), "MinePopup");
             test.Tap("BuyMine");
             test.Close("MinePopup");
         },
         1},
        {"UpgradeMine", "UpgradeMine,1,,,",
         [](QuestKinds& test) {
             test.PutToSea();
             test.Give(CurrencyType::Coins, 10000);
             test.Give(CurrencyType::Steel, 4);
             test.ExpectTapLeadsTo(test.Nearest<Mine>());
             test.Visit(test.Nearest<Mine>(), "MinePopup");
             // The mine has to be bought before it can be upgraded. The purchase does not count
             // for this quest, which must end at 1.
             test.Tap("BuyMine", 0.3);
             test.Tap("UpgradeMine");
             test.Close("MinePopup");
         },
         1},
        {"UpgradeForge", "UpgradeForge,1,Armor,,",
         [](QuestKinds& test) {
             test.PutToSea();
             test.Give(CurrencyType::Coins, 10000);
             test.Give(CurrencyType::Steel, 30);
             test.ExpectTapLeadsTo(test.Nearest<Forge>());
             test.Visit(test.Nearest<Forge>(), "ForgeUpgradesShopDialog");
             test.Tap("ForgeUpgrade#1", 0.5);
             test.Tap("Confirm", 0.5);
             test.Close("ForgeUpgradesShopDialog");
         },
         1},
        {"TransitionMap", "TransitionMap,1,,,",
         [](QuestKinds& test) {
             test.PutToSea();
             test.ExpectTapLeadsTo(First<MapTransitionDockZone>());
             test.CrossTheFirstGate();
         },
         1},
        {"BuyCannon", "BuyCannon,1,,,",
         [](QuestKinds& test) {
             test.Give(CurrencyType::Coins, 5000);
             test.ExpectTapOpens("WeaponsShopDialog");
             for (const char* button : {"Mid_1", "BuyWeapon"}) {
                 test.Tap(button);
             }
             // The shop may have closed by itself after the purchase, so it is closed only if it
             // is still there.
             test.CloseIfOpen("WeaponsShopDialog");
         },
         1},
        {"BuyShip", "BuyShip,1,,player_sloop,",
         [](QuestKinds& test) {
             test.Give(CurrencyType::Coins, 5000);
             test.Play("tap NextShip\nwait 0.6\ntap BuyShip\nwait 1");
         },
         1},
        {"UpgradeStat", "UpgradeStat,1,Health,,",
         [](QuestKinds& test) {
             test.Give(CurrencyType::Coins, 5000);
             test.ExpectTapOpens("UpgradesShopDialog");
             for (const char* button :
                  {"ShipUpgrade#1", "PurchaseConfirmationPopup/Confirm", "UpgradesShopDialog/Close"}) {
                 test.Tap(button);
             }
         },
         1},
        {"UpgradeCannon", "UpgradeCannon,1,Mid_0,,",
         [](QuestKinds& test) {
             test.Give(CurrencyType::Coins, 5000);
             // Puts a Mid_0 into the inventory, so that the tap leads to its upgrade popup.
             test.Resolve<Corvane::Inventory::PortInventory>().AddItem(
                 *test.Resolve<Corvane::Game::GameSettings>().GetWeaponByID("Mid_0"));
             test.ExpectTapOpens("WeaponUpgradePopup");
             for (const char* button : {"UpgradeWeapon"}) {
                 test.Tap(button);
             }
         },
         1},
        {"EvolveCannon", "EvolveCannon,1,Mid_0,,",
         [](QuestKinds& test) {
             test.Give(CurrencyType::Coins, 50000);
             test.Give(CurrencyType::Gems, 500);
             const auto& cannon = *test.Resolve<Corvane::Game::GameSettings>().GetWeaponByID("Mid_0");
             for (const auto& owned : test.Resolve<Corvane::Saves::WeaponsSave>().OwnedWeapons()) {
                 // Raises the owned Mid_0 cannons to their highest level, ready for evolution, and
                 // leaves the others as they are. The quest names Mid_0 because the cannon given
                 // up is what counts, not the Long_1 it becomes.
                 owned->level = owned->id == "Mid_0" ? cannon.UpgradeConfig().MaxLevel() : owned->level;
             }
             test.ExpectTapOpens("WeaponUpgradePopup");
             for (const char* button : {"OpenEvolution", "Long_1", "Evolve"}) {
                 test.Tap(button);
             }
             // The offer to pay what is missing in gems may or may not come up. The 500 gems given
             // above are there for it.
             if (Drive::Widgets::IsVisible("GemsExchangePopup")) {
                 test.Tap("GemsExchangePopup/Confirm");
             }
             test.CloseIfOpen("WeaponEvolutionDialog");
         },
         1},
    };
}

void PrintTo(const QuestKinds::Deed& deed, std::ostream* out) {
    *out << deed.row;
}

class EachKind : public QuestKinds, public testing::WithParamInterface<QuestKinds::Deed> {};

INSTANTIATE_TEST_SUITE_P(RealPlay, EachKind, testing::ValuesIn(QuestKinds::Deeds()),
                         [](const testing::TestParamInfo<QuestKinds::Deed>& info) {
                             return std::string(info.param.name);
                         });

TEST_P(EachKind, CountsWhatTheGameRaisesAndPaysForItOnce) {
    const Deed& deed = GetParam();
    // The gates stay in place because the crossing needs the first gate's own questline. For a
    // first deed the full row reads "KillEnemies,2,,,Coins:7".
    Run(fmt::format("{}Coins:7", deed.row), /*withGates=*/true);
    const Ref<QuestHandle> quest = Runner()->CurrentQuest();
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->CurrentProgress(), 0);
    EXPECT_FALSE(ShowsClaim());

    deed.act(*this);
    Play("wait 0.5");
    // Reaching the target does not move the runner on. Only the claim does, so the same handle
    // must still be current.
    ASSERT_EQ(Runner()->CurrentQuest(), quest);
    EXPECT_EQ(quest->CurrentProgress(), deed.count);
    const int target = quest->TargetCount();
    // A quest with a target of 1 shows no figures; one with 2 shows "2/2".
    EXPECT_EQ(Panel().progressText->GetText(), target > 1 ? fmt::format("{}/{}", deed.count, target) : "");
    ASSERT_EQ(deed.count, target);
    EXPECT_TRUE(ShowsClaim());

    const int coins = Coins();
    const Vector2 point = Drive::Widgets::TapPoint("Quest").value();
    // Taps the same spot twice in quick succession; exactly 7 coins must arrive. As this was the
    // only quest, the questline is then complete and the panel disappears.
    Play(fmt::format("tap {0} {1}\ntap {0} {1}\nwait 1.5", point.x, point.y));
    EXPECT_EQ(Coins(), coins + 7);
    EXPECT_TRUE(Runner()->IsCompleted());
    EXPECT_FALSE(Drive::Widgets::IsVisible("Quest"));
}

} // namespace

} // namespace Tests
