/*
 * Checks ships against each other at sea: armour, boarding, the health bar, relations, distance
 * searches and crew fights. Cases moor idle ships beside the player, and the tables that need many
 * lives renew the same ship between rows instead of mooring another. Expected values rest on 100
 * points of hull and of crew unless a case says otherwise.
 */
#include "Scripts/Crew/CrewSkirmishManager.h"
#include "Scripts/Factions/Data/FactionsModel.h"
#include "Scripts/StatusEffects/EliteCrewEffect.h"
#include "Scripts/StatusEffects/StatusEffectsController.h"
#include "Scripts/UI/Health/AttachedHealthBar.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/TargetingUtils.h"
#include "Tests/Scripts/Units/UnitsTest.h"

namespace Tests {

using namespace Engine;
using Corvane::Crew::CrewSkirmishManager;
using Corvane::Factions::Faction;
using Corvane::Factions::RelationType;
using Corvane::Game::BoardingConditionType;
using Corvane::Interfaces::DamageType;

namespace {

using ShipUnits = UnitsTest;

TEST_F(ShipUnits, ArmourAndThenFriendshipSoftenAHit) {
    struct Case {
        float armor;
        DamageType type;
        bool isFromFriend;
        float taken;
    };
    Settings().friendlyFireDamageMultiplier = 0.5f;
    ShipUnit& ship = Moor({});
    ShipUnit& friendlyShip = Moor({});
    // Armour takes its points off physical damage but lets at least a quarter through: 10 - 4 = 6,
    // while 100 leaves 2.5. Fire ignores it. The friend's factor comes last: (10 - 4) * 0.5 = 3,
    // where the other order would give 1.
    for (const Case& test : {Case{0, DamageType::Physical, false, 10}, Case{4, DamageType::Physical, false, 6},
                             Case{100, DamageType::Physical, false, 2.5f}, Case{100, DamageType::Fire, false, 10},
                             Case{4, DamageType::Physical, true, 3}, Case{0, DamageType::Physical, true, 5}}) {
        StartLife(ship, {});
        ship.SetAdditionalArmor(test.armor);
        Blow blow;
        blow.type = test.type;
        blow.attacker = test.isFromFriend ? friendlyShip : PlayerUnit();
        ship.GetDamage(blow, 10.0f);
        EXPECT_FLOAT_EQ(ship.healthComponent->Health(), 100.0f - test.taken) << test.armor;
        EXPECT_TRUE(ship.LastAttacker() == blow.attacker);
        EXPECT_EQ(ship.healthComponent->HealthBar()->shieldGO->IsActiveSelf(), test.armor > 0.0f);
    }
}

TEST_F(ShipUnits, ABeatenShipSinksOrStrikesItsFlagByItsRules) {
    enum Outcome { Sails, Boardable, Sunk };
    struct Case {
        const char* name;
        std::optional<BoardingConditionType> rules;
        float crew;
        float hullDamage;
        float crewDamage;
        Outcome outcome;
    };
    using enum BoardingConditionType;
    ShipUnit& ship = Moor({});
    // Without rules only the hull decides. With them, losing what the rule names makes the ship
    // boardable, except that a crewless ship sinks under the hull rule. Under the crew rule a lost
    // hull sinks the ship even when the crew goes with it.
    for (const Case& test :
         {Case{"no rules", std::nullopt, 100, 100, 0, Sunk},
          Case{"no rules, no crew left", std::nullopt, 100, 1, 100, Sails},
          Case{"high risk, hull", HullHP_Depleted, 100, 100, 0, Boardable},
          Case{"high risk, crewless", HullHP_Depleted, 0, 100, 0, Sunk},
          Case{"high risk, crew", HullHP_Depleted, 100, 1, 100, Sails},
          Case{"tactical, crew", CrewHP_Depleted, 100, 1, 100, Boardable},
          Case{"tactical, hull", CrewHP_Depleted, 100, 100, 0, Sunk},
          Case{"tactical, both", CrewHP_Depleted, 100, 100, 100, Sunk},
          Case{"hybrid, hull", Hybrid, 100, 100, 0, Boardable}, Case{"hybrid, crew", Hybrid, 100, 1, 100, Boardable}}) {
        SCOPED_TRACE(test.name);
        StartLife(ship, {.crew = test.crew, .rules = test.rules});
        Hit(ship, test.hullDamage, test.crewDamage);
        EXPECT_EQ(ship.IsBoardable(), test.outcome == Boardable);
        EXPECT_EQ(ship.IsDead(), test.outcome == Sunk);
        if (test.outcome == Boardable) {
            // Striking the flag is not yet death; a direct call still ends the ship.
            ship.Death();
            EXPECT_TRUE(ship.IsDead());
        }
    }
}

TEST_F(ShipUnits, TheBarShowsForRealDamageUntilItIsMendedOrOutOfSight) {
    ShipUnit& ship = Moor({});
    const auto hull = ship.healthComponent;
    // The order matters, as the bar has two thresholds: it appears just under 98, stays at 99.4
    // and is gone by 99.6. The last step leaves it shown, so that the move below is what hides it.
    for (const auto& [health, isShown] :
         {std::pair{98.0f, false}, {97.9f, true}, {99.4f, true}, {99.6f, false}, {50.0f, true}}) {
        hull->ChangeHealth(health - hull->Health());
        EXPECT_EQ(hull->HealthBar()->IsVisible(), isShown) << health;
    }
    const Vector3 berth = ship.GetTransform().Position();
    ship.GetTransform().SetPosition(berth + Vector3::Right * 300.0f);
    Game().Step(2);
    EXPECT_FALSE(hull->HealthBar()->IsVisible());
    ship.GetTransform().SetPosition(berth);
    Game().Step(2);
    EXPECT_TRUE(hull->HealthBar()->IsVisible());
}

TEST_F(ShipUnits, EachShipJudgesTheOthersByItsOwnRow) {
    auto& relations = Resolve<Corvane::Factions::Data::FactionsModel>().relationsMatrix;
    // Only two cells are hostile. The Dutch row is untouched, so the Dutch count the British as
    // allies though the British do not return it. IsFriendly holds within a faction even where the
    // cell says hostile.
    relations = {};
    relations(Faction::British, Faction::Dutch) = RelationType::Hostile;
    relations(Faction::British, Faction::British) = RelationType::Hostile;
    ShipUnit& british = Moor({.faction = Faction::British});
    ShipUnit& dutch = Moor({.faction = Faction::Dutch});
    EXPECT_FALSE(british.IsAlly(&dutch));
    EXPECT_TRUE(dutch.IsAlly(&british));
    EXPECT_FALSE(dutch.IsFriendly(&british));
    EXPECT_TRUE(british.IsFriendly(&british));
}

TEST_F(ShipUnits, AreFoundByDistanceAndByTheirHulls) {
    ShipUnit& near = Moor({});
    ShipUnit& far = Moor({});
    Corvane::Units::Data::UnitsRegistry registry;
    // The near ship goes in twice and the player too, yet the radius search must return one unit:
    // duplicates collapse, the asker is left out, and the far berth at 24 lies beyond 20.
    for (ShipUnit* unit : {&far, &near, &near, &PlayerUnit()}) {
        registry.RegisterUnit(*unit);
    }
    Corvane::Units::Data::UnitsRegistry::UnitList found;
    registry.GetUnitsInRadius(PlayerUnit(), 20.0f, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found.front() == &near);
    // Without this filter the player's own unit, at distance zero, would be the nearest.
    const auto isEnemy = [this](const Corvane::Units::UnitEntity& unit) { return !PlayerUnit().IsAlly(&unit); };
    EXPECT_TRUE(Corvane::Units::TargetingUtils::FindNearest(registry.Units(), Player().GetTransform().Position(),
                                                            isEnemy) == &near);

    // Three to the side of the bow's tip, which is one half-beam beyond the end of the keel.
    far.GetTransform().SetPosition(near.GetTransform().TransformPoint({3.0f, 0.0f, near.GetShipLength() * 0.5f}));
    // The hull's edge lies one width from the keel's end, and the other ship counts as a point.
    // With a width of 4, for example, the distance is 5 and the gap 1.
    const float gap = std::hypot(3.0f, near.GetShipWidth()) - near.GetShipWidth();
    EXPECT_TRUE(near.IsWithinCapsuleRange(&far, gap + 0.01f));
    EXPECT_FALSE(near.IsWithinCapsuleRange(&far, gap - 0.01f));
}

TEST_F(ShipUnits, CrewsTiedTogetherFightEvenWhereSkirmishesAreOff) {
    Settings().enableCrewSkirmish = false;
    const auto ownCrew = PlayerUnit().crewComponent;
    ownCrew->Init(100.0f);
    PlayerUnit().statusEffectsController->Apply(std::make_shared<Corvane::StatusEffects::EliteCrewEffect>(60.0f, 2.0f));
    ShipUnit& enemy = Moor({.crew = 40.0f});
    const auto skirmish = Player().GetComponent<CrewSkirmishManager>();

    skirmish->ForceStartSkirmish(enemy);
    Game().Wait(1.0);
    // Each side loses about 10 a second, doubled for the enemy by the elite crew: 100 falls to 90
    // and 40 to 20.
    EXPECT_NEAR(ownCrew->Health(), 90.0f, 0.5f);
    EXPECT_NEAR(enemy.crewComponent->Health(), 20.0f, 0.5f);

    Game().Wait(2.0);
    EXPECT_TRUE(enemy.crewComponent->IsDead());
    // Losses stop with the enemy's crew after about 2 seconds, hence 80 and not 70. The tied fight
    // still stays open until it is stopped by force.
    EXPECT_NEAR(ownCrew->Health(), 80.0f, 1.0f);
    EXPECT_TRUE(skirmish->IsSkirmishing(enemy));
    skirmish->ForceStopSkirmish(enemy);
    Game().Step();
    EXPECT_FALSE(skirmish->HasActiveSkirmish());
}

TEST_F(ShipUnits, ACasualSkirmishNeedsContactAndParallelHulls) {
    ShipUnit& enemy = Moor({.crew = 10.0f});
    const auto skirmish = Player().GetComponent<CrewSkirmishManager>();
    skirmish->RegisterCollision(enemy);
    Game().Wait(0.9);
    EXPECT_TRUE(skirmish->IsSkirmishing(enemy));
    Game().Wait(0.2);
    EXPECT_FALSE(skirmish->IsSkirmishing(enemy));

    // Moored ships share the player's heading, so these 15 degrees are the whole angle between the
    // hulls.
    enemy.GetTransform().Rotate({0.0f, 15.0f, 0.0f});
    skirmish->RegisterCollision(enemy);
    EXPECT_FALSE(skirmish->IsSkirmishing(enemy));
}

} // namespace

} // namespace Tests
