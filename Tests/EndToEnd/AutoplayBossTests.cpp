#include "Content/Quests/QuestTable.h"
#include "Engine/Core/CsvTable.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Questlines/Core/QuestlineSO.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Saves/Core/SaveEvents.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Tests/EndToEnd/EnemyTest.h"
#include "Tools/Drive/Autoplay/FortDetour.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;

/// The first sea with no ship of its own, and a questline whose one quest is to sink its boss.
class AutoplayBossTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        AskFor("boss_pirate_king");
    }

    /// Makes the one quest to sink this boss.
    void AskFor(const std::string& boss) {
        _questline.questlineId = "test_boss";
        _questline.quests = Content::ReadQuests(CsvTable::Parse(
            fmt::format("GUID,Id,Kind,Target Count,Target,Ship,Rewards\n0,quest_{0},DefeatBoss,1,{0},,", boss),
            "Quests.csv"));
        _boss = boss;
        auto& coordinator = Resolve<Questlines::Core::QuestlinesCoordinator>();
        coordinator.registry = nullptr;
        coordinator.questlines = {&_questline};
        Corvane::Saves::SaveEvents::OnCloudDataApplied().Raise(Corvane::Saves::SavesKeys::Questlines);
        Play("wait 0.1");
    }

    /// An empty first sea with its boss lying this many metres ahead of our ship.
    Ref<Enemy> LoadWithBossAhead(float metres) {
        LoadEmptySea();
        start = Player().GetTransform().Position();
        lair = start + Vector3{0.0f, 0.0f, metres};
        return Ref<Enemy>(Spawn(_boss, lair, AddHome(lair)));
    }

    Vector3 start; ///< Where our ship lay as the sea was loaded.
    Vector3 lair;  ///< Where the boss lies.

private:
    Questlines::Core::QuestlineSO _questline; ///< Outlives the game.
    std::string _boss;
};

TEST_F(AutoplayBossTest, OnTheWayToABossWhatComesForUsIsFoughtAndATraderThatPassesByIsLetGo) {
    const struct {
        const char* ship;
        bool isFought;
    } cases[] = {{"coastal_trader", false}, {"raider_boat", true}};
    for (const auto& [ship, isFought] : cases) {
        SCOPED_TRACE(ship);
        LoadWithBossAhead(400.0f);
        // Abeam, within close quarters, and armed: before, the one was fought as surely as the other.
        const Vector3 alongside = start + Vector3{25.0f, 0.0f, 0.0f};
        Enemy& other = Spawn(ship, alongside, AddHome(alongside));
        const auto& hull = *other.GetHealthComponent();
        const float whole = hull.MaxHealth();

        AutoplayFor(25.0);
        if (isFought) {
            EXPECT_LT(hull.Health(), whole) << "It came for us, and was fired on";
        } else {
            EXPECT_EQ(hull.Health(), whole) << "It went its way, and was let go";
        }
        EXPECT_LT(Vector3::Distance(Player().GetTransform().Position(), lair), Vector3::Distance(start, lair))
            << "The ship sailed on for the boss";
    }
}

TEST_F(AutoplayBossTest, OnTheWayToABossAShipAtAnchorIsSailedRoundOutOfItsSight) {
    LoadWithBossAhead(400.0f);
    // Armed, and lying in wait on the straight way there: it comes out at whatever passes within its sight.
    const Vector3 watch = start + Vector3{0.0f, 0.0f, 170.0f};
    const Ref<Enemy> brigantine(Spawn("ambush_brigantine", watch, AddHome(watch)));
    ASSERT_TRUE(AwaitState(*brigantine, "AnchoredState", 10.0));
    const float sight = brigantine->Model()->detectionRadius;

    float nearest = Math::Infinity;
    for (int look = 0; look < 12; ++look) {
        AutoplayFor(5.0);
        ASSERT_TRUE(brigantine && SceneManager::ActiveSceneName() == "Map_1") << "The ship was sunk, or ran for port";
        nearest = std::min(nearest, DistanceToPlayer(*brigantine));
    }
    EXPECT_GT(nearest, sight) << "The ship kept out of its sight";
    EXPECT_EQ(StateOf(*brigantine), "AnchoredState");
    EXPECT_LT(Vector3::Distance(Player().GetTransform().Position(), lair), Vector3::Distance(watch, lair))
        << "The ship sailed on past it";
}

TEST_F(AutoplayBossTest, ABossBeatenDownIsFoughtOnWhateverErrandFallsDueInPort) {
    const Ref<Enemy> boss = LoadWithBossAhead(60.0f);
    Hit(*boss->unitEntity, 0.75f * boss->GetHealthComponent()->MaxHealth());
    const float beaten = boss->GetHealthComponent()->Health();
    // A full hold sends a ship to market: before, it sent one home from a boss left to mend, and the try was lost.
    auto& hold = *Player().hold;
    while (hold.UsedVolume() < 0.9f * static_cast<float>(hold.Capacity())) {
        hold.ForceAddLoot(Corvane::Holding::HoldResourceType::Coins, 10);
    }

    AutoplayFor(30.0);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Map_1") << "The ship ran for port, or was sunk";
    EXPECT_TRUE(!boss || boss->unitEntity->IsDead() || boss->GetHealthComponent()->Health() < beaten)
        << "He was fired on";
    EXPECT_LT(Vector3::Distance(Player().GetTransform().Position(), lair), 150.0f) << "The ship stayed at him";
}

TEST_F(AutoplayBossTest, ABossBeatenDownThatHasDrawnOffIsFollowedWhileHalfOurCrewIsLeft) {
    // A boss far stronger than our ship lies beyond where a fight with him is joined, as when he has drawn off for his
    // lair, with half his hull gone; our crew, which mends only in port, is down by more than a fresh try would set out
    // with. Before, the ship made for home, and he mended whole. He lies astern, away from home.
    AskFor("boss_ash_tyrant");
    const Ref<Enemy> boss = LoadWithBossAhead(-260.0f);
    Hit(*boss->unitEntity, 0.5f * boss->GetHealthComponent()->MaxHealth());
    auto& crew = *Player().unitEntity->crewComponent;
    crew.ChangeHealth(0.62f * crew.MaxHealth() - crew.Health());

    AutoplayFor(12.0);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Map_1") << "The ship ran for port, or was sunk";
    EXPECT_LT(Vector3::Distance(Player().GetTransform().Position(), lair), 220.0f) << "The ship went after him";
}

TEST_F(AutoplayBossTest, ACrewThinnedOnTheWayToABossSailsOnButOneThatSetsOutThinMendsFirst) {
    // A ship that set out ready loses hands to what it meets on the way, down to less than it would set out with.
    // Before, it turned back for port, and the next try lost as many in the same waters. One that is that short from
    // the start is mended first. He lies astern, away from home.
    const struct {
        bool isUnderWay;
        bool sailsOn;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& [isUnderWay, sailsOn] : cases) {
        SCOPED_TRACE(isUnderWay ? "under way" : "setting out");
        const Ref<Enemy> boss = LoadWithBossAhead(-400.0f);
        auto& crew = *Player().unitEntity->crewComponent;
        float before = Vector3::Distance(Player().GetTransform().Position(), lair);
        const auto thin = [&] {
            crew.ChangeHealth(0.6f * crew.MaxHealth() - crew.Health());
            before = Vector3::Distance(Player().GetTransform().Position(), lair);
        };
        if (isUnderWay) {
            Tweens::DelayedCall(boss, 5.0f, {boss, thin});
        } else {
            thin();
        }

        AutoplayFor(20.0);
        if (sailsOn) {
            ASSERT_EQ(SceneManager::ActiveSceneName(), "Map_1") << "The ship was sunk, or was taken into port";
            EXPECT_LT(Vector3::Distance(Player().GetTransform().Position(), lair), before - 50.0f)
                << "The ship sailed on for him";
        } else {
            EXPECT_TRUE(SceneManager::ActiveSceneName() == "Port" ||
                        Vector3::Distance(Player().GetTransform().Position(), lair) > before)
                << "The ship made for home";
        }
    }
}

TEST_F(AutoplayBossTest, ABossThatHasComeOutForUsIsFoughtOnWhileHisGuardComesUp) {
    const Ref<Enemy> boss = LoadWithBossAhead(30.0f);
    ASSERT_TRUE(AwaitState(*boss, "ChaseState", 10.0) || StateOf(*boss) == "AttackState") << "He came out for us";
    const float whole = boss->GetHealthComponent()->MaxHealth();
    // Armed, in his waters and coming for us from astern: before, the ship turned from him to it, and was raked.
    const Vector3 astern = start - Vector3{0.0f, 0.0f, 45.0f};
    const Ref<Enemy> guard(Spawn("raider_boat", astern, AddHome(astern)));
    const float guardWhole = guard->GetHealthComponent()->MaxHealth();

    AutoplayFor(12.0);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Map_1") << "The ship ran for port, or was sunk";
    EXPECT_TRUE(!boss || boss->unitEntity->IsDead() || boss->GetHealthComponent()->Health() < whole)
        << "He was fired on";
    EXPECT_TRUE(guard && guard->GetHealthComponent()->Health() == guardWhole) << "His guard waited its turn";
}

TEST_F(AutoplayBossTest, ABroadsideIsLetGoOnlyWhenItsBallsWouldStrikeHim) {
    // A ball carries our ship's way on top of its aim, so that a volley from a ship under way falls ahead of him unless
    // he lies along our course. Before, a broadside went as soon as he lay abeam, and a third of them struck nothing
    // while he raked us in turn.
    for (const Vector3 offset : {Vector3{-40.0f, 0.0f, 20.0f}, Vector3{60.0f, 0.0f, 60.0f}}) {
        SCOPED_TRACE(fmt::format("{} {}", offset.x, offset.z));
        LoadEmptySea();
        lair = Player().GetTransform().Position() + offset;
        const Ref<Enemy> boss(Spawn("boss_pirate_king", lair, AddHome(lair)));
        const VolleyLog log(Player(), *boss);
        AutoplayFor(60.0);
        log.ExpectEveryVolleyStruck();
    }
}

TEST_F(AutoplayBossTest, ATryLostToABossIsFollowedByCoinsEarnedForAGunsNextLevelBeforeTheNext) {
    // Sunk at him with an empty purse: he mends whole, and the same guns would meet him again. Before, the ship sailed
    // straight back for him, try after try, and a seed got no further for ten minutes.
    LoadWithBossAhead(60.0f);
    auto& wallet = Resolve<Corvane::Economy::CurrencyModel>();
    wallet.Add(Corvane::Economy::CurrencyType::Coins, -wallet.GetValue(Corvane::Economy::CurrencyType::Coins));
    Hit(*Player().unitEntity, 1e6f);
    log.TakeAll(Severity::Info);

    AutoplayFor(480.0);
    const std::vector<std::string> lines = log.TakeAll(Severity::Info);
    const auto has = [](std::string_view text) {
        return [text](const std::string& line) { return line.find(text) != std::string::npos; };
    };
    const auto sunk = std::ranges::find_if(lines, has("giving up after being sunk"));
    ASSERT_NE(sunk, lines.end()) << "The ship was sunk";
    const auto levelled = std::find_if(sunk, lines.end(), has("levelling the gun on"));
    ASSERT_NE(levelled, lines.end()) << "Coins were earned, and a gun levelled with them";
    const auto sought = std::find_if(sunk, levelled, has("the boss_pirate_king ("));
    EXPECT_EQ(sought, levelled) << "He was sought out first: " << *sought;
    EXPECT_NE(std::find_if(levelled, lines.end(), has("the boss_pirate_king (")), lines.end())
        << "He was sought out again after";
}

TEST_F(AutoplayBossTest, AWayWithNoFortInItLeadsToTheGoalWhereItIsNow) {
    LoadWithBossAhead(200.0f);
    Drive::Autoplay::FortDetour detour;
    ASSERT_EQ(detour.WayTo(lair), lair) << "No fort lies in the way";
    // He has sailed on a little, as he does between two looks: before, the way led to where he had been.
    const Vector3 moved = lair + Vector3{12.0f, 0.0f, 5.0f};
    EXPECT_EQ(detour.WayTo(moved), moved);
}

} // namespace
} // namespace Tests
