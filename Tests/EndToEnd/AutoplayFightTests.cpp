#include "Content/Quests/QuestTable.h"
#include "Engine/Core/CsvTable.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Questlines/Core/QuestlineSO.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Saves/Core/SaveEvents.h"
#include "Scripts/Saves/Core/SavesKeys.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Tests/EndToEnd/EnemyTest.h"
#include "Tools/Drive/Autoplay/Lookout.h"

#include <gmock/gmock.h>

namespace Tests {
namespace {

using namespace Engine;

/// The empty first sea, with one armed ship for the scripted player to fight.
class AutoplayFightTest : public EnemyTest {
protected:
    /// Once the fight is begun, he is struck down to a share of his hull and our ship to a little less than half of
    /// hers, with the crew whole; she must sink him rather than turn for home while he mends whole.
    void ExpectFoughtOut(const std::string& foeId, float ahead, float foeShareLeft) {
        LoadEmptySea();
        const Vector3 station = Player().GetTransform().Position() + Vector3{0.0f, 0.0f, -ahead};
        const Ref<Enemy> foe(Spawn(foeId, station, AddHome(station)));
        const auto& hull = *foe->GetHealthComponent();
        auto& ours = *Player().unitEntity->healthComponent;
        Tweens::DelayedCall(foe, 2.0f, {foe, [&] {
                                            Hit(*foe->unitEntity, hull.Health() - foeShareLeft * hull.MaxHealth());
                                            ours.ChangeHealth(0.45f * ours.MaxHealth() - ours.Health());
                                        }});

        bool isSunk = false;
        foe->OnDeath.Add(foe.Get(), [&](Enemy&) { isSunk = true; });
        AutoplayFor(40.0);
        EXPECT_TRUE(isSunk) << foeId << " was sunk";
        EXPECT_LT(Vector3::Distance(Player().GetTransform().Position(), station), 120.0f) << "The ship stayed at him";
    }
};

TEST_F(AutoplayFightTest, AFoeAllButSunkIsFinishedOffThoughOurHullFellBelowHalfAsTheTwoLayApart) {
    // On the far side of us from home, at his own station: running for home leaves him behind. The blows fall while
    // the two lie further apart than a broadside reaches; before, the ship turned for home there and kept on.
    ExpectFoughtOut("guard_tartane", 100.0f, 0.1f);
}

TEST_F(AutoplayFightTest, AFoeThatWeOutfightIsFoughtOnThoughOurHullFellBelowHalf) {
    // Within his sight, which he comes out at, with half his hull, well above all but sunk: his guns would not take
    // the rest of ours before ours sank him. Before, the ship turned for home and was raked all the way out of his
    // reach.
    ExpectFoughtOut("raider_boat", 50.0f, 0.5f);
}

TEST_F(AutoplayFightTest, AShipThatRunsForHomeSailsRoundAFortThatLiesInTheWay) {
    // Battered, beyond the watch near home from the jetty, where the way home runs under its guns. Before, it was
    // sailed straight through their reach.
    LoadEmptySea();
    const Vector3 entrance = Drive::Autoplay::Lookout::HomeJetty()->GetTransform().TransformPoint({0.0f, 0.0f, 12.0f});
    const auto circles = Drive::Autoplay::Lookout::FortCircles(0.0f);
    const auto watch = std::ranges::min_element(
        circles, {}, [&](const auto& circle) { return (circle.first - entrance).Horizontal().Magnitude(); });
    ASSERT_NE(watch, circles.end());
    const auto [middle, reach] = *watch;
    MovePlayer(middle + (middle - entrance).Horizontal().Normalized() * (reach + 40.0f));
    auto& hull = *Player().unitEntity->healthComponent;
    hull.ChangeHealth(0.3f * hull.MaxHealth() - hull.Health());
    const float before = Vector3::Distance(Player().GetTransform().Position(), entrance);

    // Looked at every second, while it is at sea.
    float nearest = Math::Infinity;
    const Ref<Corvane::Units::Player::PlayerController> ship(Player());
    for (int second = 1; second <= 40; ++second) {
        Tweens::DelayedCall(ship, static_cast<float>(second),
                            {ship, [&] {
                                 nearest = std::min(
                                     nearest, (ship->GetTransform().Position() - middle).Horizontal().Magnitude());
                             }});
    }

    AutoplayFor(40.0);
    EXPECT_GT(nearest, reach) << "The ship kept out of the watch's reach";
    EXPECT_TRUE(SceneManager::ActiveSceneName() == "Port" ||
                Vector3::Distance(Player().GetTransform().Position(), entrance) < before - 100.0f)
        << "The ship made for home";
}

TEST_F(AutoplayFightTest, AThumbThatTheStickLetGoOfForABoardingIsPutDownAgain) {
    LoadEmptySea();
    const Vector3 start = Player().GetTransform().Position();
    const Vector3 station = start + Vector3{0.0f, 0.0f, -250.0f};
    const Ref<Enemy> foe(Spawn("guard_tartane", station, AddHome(station)));
    // On the way there, a boarding takes the stick over and is called off at once, as when its prize sinks: before,
    // the thumb stayed down on a stick that no longer followed it, and the ship drifted on.
    Tweens::DelayedCall(foe, 3.0f, {foe, [this] { Player().SetBoardingInputMode(false); }});
    Tweens::DelayedCall(foe, 3.1f, {foe, [this] { Player().SetBoardingInputMode(true); }});

    AutoplayFor(30.0);
    ASSERT_TRUE(foe);
    EXPECT_LT(DistanceToPlayer(*foe), 150.0f) << "The ship sailed on for him";
}

TEST_F(AutoplayFightTest, AVolleyIsLetGoOnlyWhenItsBallsWouldStrikeTheFoe) {
    // A ball carries our ship's way on top of its aim, so that a volley from a ship under way falls ahead of a foe
    // abeam unless he lies along our course. Before, a volley went as soon as he lay near the beam, and many of them
    // struck nothing while he raked us in turn.
    for (const Vector3 offset : {Vector3{-40.0f, 0.0f, 20.0f}, Vector3{60.0f, 0.0f, 60.0f}}) {
        SCOPED_TRACE(fmt::format("{} {}", offset.x, offset.z));
        LoadEmptySea();
        const Vector3 station = Player().GetTransform().Position() + offset;
        const Ref<Enemy> foe(Spawn("guard_tartane", station, AddHome(station)));
        const VolleyLog log(Player(), *foe);
        AutoplayFor(40.0);
        log.ExpectEveryVolleyStruck();
    }
}

/// The same, with a questline whose one quest is to sink two ships of a class.
class AutoplayQuestFoeTest : public AutoplayFightTest {
protected:
    void SetUp() override {
        AutoplayFightTest::SetUp();
        _questline.questlineId = "test_sink_class";
        _questline.quests = Content::ReadQuests(CsvTable::Parse(
            "GUID,Id,Kind,Target Count,Target,Ship,Rewards\n0,quest_sink_class,KillEnemies,2,Tartane,,", "Quests.csv"));
        auto& coordinator = Resolve<Questlines::Core::QuestlinesCoordinator>();
        coordinator.registry = nullptr;
        coordinator.questlines = {&_questline};
        Corvane::Saves::SaveEvents::OnCloudDataApplied().Raise(Corvane::Saves::SavesKeys::Questlines);
        Play("wait 0.1");
    }

private:
    Questlines::Core::QuestlineSO _questline; ///< Outlives the game.
};

TEST_F(AutoplayQuestFoeTest, TheQuestsFoeBeatenDownIsFoughtOnWhenHisCompanyComesUp) {
    LoadEmptySea();
    const Vector3 start = Player().GetTransform().Position();
    const Vector3 station = start + Vector3{0.0f, 0.0f, -80.0f};
    const Ref<Enemy> beaten(Spawn("guard_tartane", station, AddHome(station)));
    const auto& hull = *beaten->GetHealthComponent();
    Hit(*beaten->unitEntity, 0.6f * hull.MaxHealth());
    const float left = hull.Health();
    // Another of his class, whole and alone, across the sea.
    const Vector3 far = start + Vector3{240.0f, 0.0f, 0.0f};
    const Ref<Enemy> other(Spawn("guard_tartane", far, AddHome(far)));
    // Once he is sailed for, a stronger ship comes to anchor beside him, on his far side: before, he was no longer one
    // to take on, and the ship made for the other while he mended.
    Tweens::DelayedCall(beaten, 2.0f, {beaten, [this, station] {
                                           const Vector3 beside = station + Vector3{0.0f, 0.0f, -40.0f};
                                           Spawn("guard_brig", beside, AddHome(beside));
                                       }});

    // Once he is sunk the other is sailed for, as it should be: what counts is where the ship kept while he was afloat.
    std::optional<float> otherWhenSunk;
    beaten->OnDeath.Add(beaten.Get(), [&](Enemy&) {
        if (other) {
            otherWhenSunk = DistanceToPlayer(*other);
        }
    });

    AutoplayFor(25.0);
    ASSERT_TRUE(other) << "The ship stayed at sea";
    EXPECT_TRUE(!beaten || beaten->unitEntity->IsDead() || hull.Health() < left) << "He was fired on";
    EXPECT_GT(otherWhenSunk.value_or(DistanceToPlayer(*other)), 200.0f) << "The other was left for later";
}

} // namespace
} // namespace Tests
