/*
 * Fights short engagements in the running game and checks the damage, aim, reload display, mounts
 * and ramming that come out of them. A typical case resets the player's pose, places a hulk at a
 * known offset, fires or steers, waits for the balls to vanish and compares health lost. The
 * player heads along +z, so +x is starboard and -x is port. Cases in a loop share one voyage,
 * which is why they put the player back and remove their hulks before the next one.
 */
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/LineRenderer.h"
#include "Platform/Cloud/CloudStore.h"
#include "Scripts/Attachments/ShipSideAttachments.h"
#include "Scripts/Components/Hurtbox.h"
#include "Scripts/Crew/ICrewDamageSource.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/SessionContext.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Saves/ForgeUpgradesSave.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Ship/Components/Aim/LineAim.h"
#include "Scripts/Ship/Components/Aim/MortarAim.h"
#include "Scripts/Ship/Components/Ram.h"
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/StatusEffects/BurnEffect.h"
#include "Scripts/StatusEffects/DamageBoostEffect.h"
#include "Scripts/StatusEffects/StatusEffectsController.h"
#include "Scripts/Units/Player/Components/PlayerStatsComponent.h"
#include "Scripts/Utils/CollisionRelay.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/Projectiles/CannonBall.h"
#include "Tests/EndToEnd/GunneryTest.h"

#include <fstream>

namespace Tests {

using namespace Engine;
using namespace Corvane::Ship::Components;
using Corvane::Game::GameSettings;
using Corvane::Game::MortarsType;
using Corvane::Ship::ShipSideType;
using Corvane::Weapon::Cannon;
using Corvane::Weapon::Projectiles::CannonBall;

namespace {

// Crosses every mortar setting with six weapons against a motionless target 28 units to starboard.
// The hulk's large default health lets it outlive each volley, so the damage can be read from it.
TEST_F(GunneryTest, EveryFamilyHitsAStillShipHoweverMortarsFire) {
    PutToSea();
    for (const MortarsType mortars : EnumValues<MortarsType>) {
        Resolve<GameSettings>().mortarsType = mortars;
        for (const char* const id : {"Mid_0", "Long_2", "Fire_3", "Thick_1", "Grapeshot_4", "Multi_5"}) {
            SCOPED_TRACE(fmt::format("{} under {}", id, mortars));
            Player().Teleport(Vector3::Zero, Quaternion::Identity);
            Guns().ClearAndEquipCannonsOnAllSides(*Resolve<GameSettings>().GetWeaponByID(id));
            Ship& hulk = AddHulk({28, 0, 0});
            Volley();
            AwaitLastBall();
            EXPECT_GT(DamageTo(hulk), 15.0f);
            // Both sides are booleans: a burn must be present for Fire_3 and absent for the other
            // five weapons.
            EXPECT_EQ(hulk.statusEffectsController->TryGetEffect<Corvane::StatusEffects::BurnEffect>() != nullptr,
                      id == std::string("Fire_3"));
            EXPECT_EQ(DamageTo(*Player().unitEntity), 0.0f);
            Remove(hulk);
        }
    }
}

// Fires each side of four hulls in turn and counts cannonballs that enter the firing hull's own
// collision relay.
TEST_F(GunneryTest, NoShotTouchesItsOwnShipFromAnyMount) {
    PutToSea();
    // The player is moved well away, because the hulks under test stand at the origin.
    Player().Teleport({0, 0, -300}, Quaternion::Identity);
    Resolve<GameSettings>().mortarsType = MortarsType::Rounded;
    Transform& mark = GameObject::Create("Mark").GetTransform();
    for (const char* const ship : {"pirate_boat", "player_tartane", "player_brig", "player_shipoftheline"}) {
        for (const char* const weapon : {"Mid_0", "Thick_5", "Grapeshot_1"}) {
            Ship& hulk = AddHulk(Vector3::Zero, 0.0f, ship);
            ShipFireComponent& guns = Arm(hulk, weapon, ship);
            int touches = 0;
            hulk.ShipInstance()->collisionRelay->OnEnter.Add(
                &hulk, [&touches](Collider& other) { touches += other.GetComponent<CannonBall>() ? 1 : 0; });
            for (const ShipSideType type : EnumValues<ShipSideType>) {
                const auto side = guns.GetSide(type);
                // The hulk stands at the origin without yaw, so the side's direction times 40 is a
                // point straight out from that side.
                mark.SetPosition(side->GetDirectionVector() * 40.0f);
                // The shot must really go off; otherwise a count of zero touches would prove
                // nothing.
                EXPECT_TRUE(side->TryShootAt(mark, side->GetAttackSector()));
                Game().Wait(0.2);
                // The exchange reads the count and resets it, so a touch is charged to the side
                // that caused it and not to the next one.
                EXPECT_EQ(std::exchange(touches, 0), 0) << weapon << " on the " << ToString(type) << " of " << ship;
            }
            Remove(hulk);
        }
    }
}

// Checks the lead in two ways: the computed aim point must run ahead of the hulk by a known
// distance, and the volley fired afterwards must hit.
TEST_F(GunneryTest, GunsLeadAShipOnASteadyCourse) {
    struct Case {
        const char* weapon;
        MortarsType mortars;
        Vector3 velocity;
        float lead;
    };
    PutToSea();
    // Lead is speed times the time allowed for flight: 9 units at speed 12 is 0.75 s, 17.5 at 12
    // is about 1.46 s, and 21.5 at 14 is about 1.54 s. The first two hulks sail straight away from
    // the player, the third across the line of fire.
    for (const Case& c : {Case{"Mid_0", MortarsType::NoChanges, {12, 0, 0}, 9.0f},
                          {"Thick_1", MortarsType::Linear, {12, 0, 0}, 17.5f},
                          {"Thick_1", MortarsType::Rounded, {0, 0, 14}, 21.5f}}) {
        SCOPED_TRACE(fmt::format("{} under {}", c.weapon, c.mortars));
        Resolve<GameSettings>().mortarsType = c.mortars;
        Player().Teleport(Vector3::Zero, Quaternion::Identity);
        Guns().ClearAndEquipSingleCannon(*Resolve<GameSettings>().GetWeaponByID(c.weapon), ShipSideType::Right);
        Ship& hulk = AddHulk({32, 0, -3}, c.velocity.Yaw(), "pirate_boat");
        // Damping would slow the hulk during the ball's flight and spoil the steady course. The
        // root and the body are separate rigidbodies, so both are given the velocity.
        hulk.ShipInstance()->root->linearDamping = 0.0f;
        hulk.ShipInstance()->root->SetLinearVelocity(c.velocity);
        hulk.ShipInstance()->body->SetLinearVelocity(c.velocity);
        Game().Wait(0.1);
        const Vector3 aim = Guns().GetSide(ShipSideType::Right)->Cannons().front()->GetAimPosition(hulk.GetTransform());
        // The projection onto the course keeps only the distance ahead of the hulk and ignores any
        // offset across it.
        EXPECT_NEAR(Vector3::Dot(aim - hulk.GetTransform().Position(), c.velocity.Normalized()), c.lead, 1.0f);
        Volley();
        AwaitLastBall();
        EXPECT_GT(DamageTo(hulk), 10.0f); // Even with the worst scatter.
        Remove(hulk);
    }
}

// Follows one port gun, two starboard guns and one bow gun through a volley, a volley during the
// reload and a boosted volley. No hulk lies ahead, so the bow gun has nothing to shoot at.
TEST_F(GunneryTest, AReleaseFiresEverySideWithATargetAndItsLinesFillWithTheReload) {
    SaveLoadout(
        {{"Left_spot_0", "Mid_0"}, {"Right_spot_0", "Mid_0"}, {"Right_spot_1", "Mid_0"}, {"Front_spot_0", "Mid_0"}});
    PutToSea();
    Ship& toPort = AddHulk({-25, 0, 0});
    // With 70 health this hulk survives the first volley of 2 x 20 and has 30 left for the boosted
    // one to finish.
    Ship& toStarboard = AddHulk({25, 0, 0}, 0.0f, "pirate_sloop", 70.0f);
    const auto lines = Player().GetComponentsInChildren<LineAim>();
    ASSERT_EQ(lines.size(), 4u);
    // This line belongs to starboard: at the end it goes dark when the starboard hulk dies.
    const auto line = lines[1]->GetComponent<LineRenderer>();
    const auto fill = [line] { return line->GetMaterial()->GetFloat("_Progress"); };
    EXPECT_TRUE(line->IsEnabled());
    EXPECT_FALSE(lines[3]->GetComponent<LineRenderer>()->IsEnabled());

    Volley();
    Play("wait 1.5");
    // A fill of 0.55 after 1.5 s puts the full reload at roughly 2.7 s.
    EXPECT_NEAR(fill(), 0.55f, 0.03f);
    EXPECT_EQ(line->color, Resolve<GameSettings>().reloadColor);
    // The bow gun had no target, so the release did not spend its shot.
    EXPECT_TRUE(Guns().GetSide(ShipSideType::Front)->Cannons().front()->IsReady());
    Volley(); // Too early.
    Play("wait 1.5");
    EXPECT_EQ(fill(), 1.0f);
    // One gun to port and two to starboard at 20 each give 20 and 40. Had the early volley fired
    // as well, these would be doubled.
    EXPECT_EQ(DamageTo(toPort), 20.0f);
    EXPECT_EQ(DamageTo(toStarboard), 40.0f);

    Player().unitEntity->statusEffectsController->Apply(
        std::make_shared<Corvane::StatusEffects::DamageBoostEffect>(60.0f, 2.0f));
    Player().Teleport(Vector3::Zero, Quaternion::Identity);
    Volley();
    Play("wait 1.5");
    // The boost doubles the ball's 20, so the port hulk goes from 20 to 60.
    EXPECT_EQ(DamageTo(toPort), 60.0f);
    EXPECT_TRUE(toStarboard.IsDead());
    EXPECT_FALSE(line->IsEnabled());
}

// Three hulks in a row to starboard sample one burst: the nearest takes the full hit, the next a
// reduced share, and the last, 19 units beyond the first, nothing.
TEST_F(GunneryTest, ABurstFallsOffWithDistanceAndSparesItsShooter) {
    SaveLoadout({{"Right_spot_0", "Thick_1"}});
    PutToSea();
    Ship& struck = AddHulk({11, 0, 0});
    Ship& near = AddHulk({17, 0, 0});
    Ship& far = AddHulk({30, 0, 0});
    Volley();
    AwaitLastBall();
    Play("wait 0.3");
    EXPECT_EQ(DamageTo(struck), 48.0f);
    EXPECT_NEAR(DamageTo(near), 17.0f, 6.0f);
    // The hulk started at x = 17, so this shows that the burst also pushes ships outwards.
    EXPECT_GT(near.GetTransform().Position().x, 17.05f);
    EXPECT_EQ(DamageTo(far), 0.0f);
    EXPECT_EQ(DamageTo(*Player().unitEntity), 0.0f);
}

// Only Right_spot_0 and Back_spot_0 are usable. The others fail on an unknown weapon, an unknown
// side, a spot number the ship lacks, and a weapon missing from the save.
TEST_F(GunneryTest, BadEntriesOfTheLoadoutAreSkippedAndLeftInTheSave) {
    SaveLoadout({{"Left_spot_0", "Gone_9"},
                 {"Keel_spot_0", "Mid_0"},
                 {"Left_spot_7", "Mid_0"},
                 {"Left_spot_1", "Mid_0"},
                 {"Right_spot_0", "Mid_1"},
                 {"Back_spot_0", "Mid_0"}});
    Resolve<Corvane::Saves::WeaponsSave>().RemoveWeaponByGUID("Left_spot_1");
    PutToSea();
    EXPECT_EQ(Player().GetComponentsInChildren<Cannon>().size(), 2u);
    EXPECT_FLOAT_EQ(Guns().GetSide(ShipSideType::Back)->MaxRange(), 49.5f);
    // Skipping an entry must not erase it: all six are still saved although two guns were mounted.
    EXPECT_EQ(Resolve<Corvane::Saves::ShipsSave>().GetSelectedShipData()->equipment.size(), 6u);

    // A missing spot and an unknown weapon both yield null and leave the mounted guns as they
    // were.
    EXPECT_EQ(Guns().ReplaceWeaponByGUID("Left_spot_7", {.id = "Mid_2"}), nullptr);
    EXPECT_EQ(Guns().ReplaceWeaponByGUID("Right_spot_0", {.id = "Gone_9"}), nullptr);
    EXPECT_EQ(Player().GetComponentsInChildren<Cannon>().size(), 2u);
    // The free spots first, and then the weakest gun's.
    for (const char* const spot :
         {"Left_spot_0", "Left_spot_1", "Right_spot_1", "Front_spot_0", "Back_spot_0", "Right_spot_0"}) {
        // Left_spot_0 and Left_spot_1 count as free although the save names them, since nothing
        // was mounted there. Back_spot_0 comes before Right_spot_0 because it holds Mid_0 against
        // Mid_1.
        EXPECT_EQ(Guns().ReplaceWeapon({.id = "Mid_2"})->id, spot);
    }
}

TEST_F(GunneryTest, TheMortarsOfASideShareOneCircleAndOneAim) {
    Resolve<GameSettings>().mortarsType = MortarsType::Rounded;
    SaveLoadout({{"Left_spot_0", "Thick_1"}, {"Left_spot_1", "Thick_5"}});
    PutToSea();
    // Queried afresh on each call, because the circles come and go with the mortars.
    const auto circles = [this] { return Player().GetComponentsInChildren<MortarAim>(); };
    Ship& hulk = AddHulk({-58, 0, 0}); // Only the second mortar reaches so far.
    Play("wait 1.5");
    Volley();
    AwaitLastBall();
    EXPECT_GT(DamageTo(hulk), 176.0f * 0.2f);
    EXPECT_FALSE(Guns().CanShot());

    // The reference is kept across the replacement so that the removed cannon can still be
    // examined: its body must go from the recoiled -0.5 back to 0 even though its reload was cut
    // short.
    const Ref<Cannon> reloading = Guns().GetSide(ShipSideType::Left)->Cannons().front();
    EXPECT_EQ(reloading->body->LocalPosition().z, -0.5f);
    Guns().ReplaceWeaponByGUID("Left_spot_0", {.id = "Thick_4"});
    EXPECT_EQ(reloading->body->LocalPosition().z, 0.0f);
    // This leaves Thick_4 as the side's only mortar, so exactly one circle is expected below.
    Guns().ReplaceWeaponByGUID("Left_spot_1", {.id = "Mid_1"});
    hulk.GetComponent<ShipPhysicsComponent>()->Spawn({-30, 0, 5});
    Play("wait 1.5");
    ASSERT_EQ(circles().size(), 1u);
    EXPECT_LT(Vector3::Distance(circles().front()->GetTransform().Child(0).Position(), hulk.GetTransform().Position()),
              3.0f);
    // With the last mortar gone the circle must go too, although a Mid_1 is still mounted on that
    // side.
    Guns().TryRemoveWeapon("Left_spot_0");
    EXPECT_TRUE(circles().empty());
}

TEST_F(GunneryTest, BroadsidesConvergeTheSameWayOnEveryHeading) {
    PutToSea();
    std::optional<float> expected;
    for (const float yaw : {0.0f, 90.0f, 215.0f}) {
        Ship& hulk = AddHulk({0, 0, 200}, yaw, "player_brig");
        const auto side = Arm(hulk, "Mid_0").GetSide(ShipSideType::Right);
        const Cannon& gun = *side->Cannons().front();
        // Positive means the gun is turned towards amidships. A gun forward of the centre (z > 0)
        // must point slightly aft, so its dot product is negative and the leading minus flips it;
        // for a gun aft both signs reverse.
        const float inwards = -Vector3::Dot(gun.FireDirection(), hulk.GetTransform().Forward()) *
                              Math::Sign(gun.GetTransform().LocalPosition().z);
        EXPECT_GT(inwards, 0.02f);
        // The first heading has nothing to compare with and is checked against itself; each later
        // one is checked against the heading before it.
        EXPECT_NEAR(inwards, expected.value_or(inwards), 0.001f);
        expected = inwards;
        Remove(hulk);
    }
}

// Here the ship gathers its speed from the stick alone. Its heading, the stick and the hulk's
// place all follow the wind's direction, so the run is the same whichever way the wind is set, and
// the hulk lies broadside across it.
TEST_F(GunneryTest, SteeringIntoAShipRamsIt) {
    PutToSea();
    const Vector3 course = Resolve<Corvane::Game::Wind>().Direction();
    Player().Teleport(Vector3::Zero, Quaternion::LookRotation(course));
    Ship& hulk = AddHulk(course * 60.0f, course.Yaw() + 90.0f, "player_shipoftheline");
    Play(fmt::format("stick {} {}", course.x, course.z));
    EXPECT_TRUE(Game().RunUntil([&hulk] { return DamageTo(hulk) > 0.0f; }, 15.0));
    EXPECT_TRUE(Player().IsInCombat());
    EXPECT_TRUE(hulk.IsLastDamageFromPlayer());
}

// The three cases are a fast ram into a broadside, the same ram too slow, and a fast approach to a
// hulk turned only 20 degrees from the player's heading.
TEST_F(GunneryTest, ARamHurtsOnlyFastAndHeadOn) {
    struct Case {
        float speed;
        float hulkYaw;
        bool hurts;
    };
    PutToSea();
    for (const Case& c : {Case{12, 90, true}, {3, 90, false}, {12, 20, false}}) {
        SCOPED_TRACE(fmt::format("{} at {} degrees", c.speed, c.hulkYaw));
        Player().Teleport(Vector3::Zero, Quaternion::Identity);
        Ship& hulk = AddHulk({0, 0, 24}, c.hulkYaw, "player_shipoftheline");
        const auto ship = Player().unitEntity->ShipInstance();
        bool hasTouched = false;
        ship->collisionRelay->OnEnter.Add(&hulk, [&hasTouched] { hasTouched = true; });
        EXPECT_TRUE(Game().RunUntil(
            [&] {
                // The speed is set again before every check until contact, so that drag or wind
                // cannot change the speed of the impact.
                ship->root->SetLinearVelocity(Vector3::Forward * c.speed);
                return hasTouched;
            },
            10.0));
        const auto* const model = Resolve<GameSettings>().availableShips.front();
        const float fullDamage = model->baseStats.At(StatsSystem::Data::StatType::RamDamage) * 0.8f * 0.9f;
        // Damage grows in proportion to speed and is capped at the full value: half of
        // speedForMaDistance gives half of fullDamage. In the harmless cases the tolerance is
        // zero, so even slight damage fails.
        EXPECT_NEAR(DamageTo(hulk), c.hurts ? fullDamage * Math::Clamp01(c.speed / model->speedForMaDistance) : 0.0f,
                    c.hurts ? 1.0f : 0.0f);
        Remove(hulk);
        Play("wait 1");
    }
}

// Runs the same fight at level 0 and level 3 of each upgrade within one voyage, so a new level has
// to take effect without reloading the scene.
TEST_F(GunneryTest, TheForgesArmourAndRamTellInAFight) {
    using Corvane::Structures::Smithing::ForgeUpgrade;
    PutToSea();
    auto& forge = Resolve<Corvane::Saves::ForgeUpgradesSave>();
    const auto& hull = *Player().unitEntity->healthComponent;
    // The damage of one exchange: a hulk's broadside at the player for the armour, a ram into one for the ram.
    const auto fight = [&](ForgeUpgrade upgrade) {
        Player().Teleport(Vector3::Zero, Quaternion::Identity);
        Play("wait 1");
        if (upgrade == ForgeUpgrade::Armor) {
            Ship& hulk = AddHulk({28, 0, 0});
            const auto side = Arm(hulk, "Mid_0").GetSide(ShipSideType::Left);
            // The player is not healed between fights, so the loss is measured from the health at
            // the start of this one.
            const float before = hull.Health();
            EXPECT_TRUE(side->TryShootAt(Player().unitEntity->GetTransform(), side->GetAttackSector()));
            AwaitLastBall();
            Remove(hulk);
            return before - hull.Health();
        }
        Ship& hulk = AddHulk({0, 0, 24}, 90.0f, "player_shipoftheline");
        const auto ship = Player().unitEntity->ShipInstance();
        EXPECT_TRUE(Game().RunUntil(
            [&] {
                ship->root->SetLinearVelocity(Vector3::Forward * 12.0f);
                return DamageTo(hulk) > 0.0f;
            },
            10.0));
        const float damage = DamageTo(hulk);
        Remove(hulk);
        return damage;
    };
    for (const ForgeUpgrade upgrade : {ForgeUpgrade::Armor, ForgeUpgrade::Ram}) {
        SCOPED_TRACE(ToString(upgrade));
        forge.SetUpgradeLevel(upgrade, 0);
        const float plain = fight(upgrade);
        forge.SetUpgradeLevel(upgrade, 3);
        const float forged = fight(upgrade);
        // Stops here if the plain fight did no damage, since the ratio below divides by it.
        ASSERT_GT(plain, 0.0f);
        if (upgrade == ForgeUpgrade::Armor) {
            EXPECT_LT(forged, plain);
            EXPECT_GT(forged, 0.0f);
        } else {
            // The levels add up and do not compound: 1 + 3 x 0.12 = 1.36, while 1.12 cubed is
            // about 1.40 and would fall outside the tolerance.
            EXPECT_NEAR(forged / plain, 1.36f, 0.02f); // 12 % a level.
        }
    }
}

// Writes a remote configuration, restarts the game to have it read, and then checks its
// multipliers on hull health, regeneration, mortar flight and single hits.
TEST_F(GunneryTest, TheRemoteTuningReachesEveryHullAndEveryEnemyGun) {
    using StatsSystem::Data::StatType;
    using StatsSystem::Data::WeaponStatType;
    using testing::Each;
    using testing::FloatEq;
    using testing::Pair;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the restart reads it.
    std::ofstream(Game().Services().Options().cloudFolder / Platform::CloudStore::RemoteConfigFileName)
        << R"({"global_health_multiplier": 2, "player_hull_regen_multiplier": 3, "enemy_damage_multiplier": 2.5,
               "grapeshot_crew_damage_multiplier": 4, "mortars_type": 2})";
    RestartInPort();
    PutToSea();
    ASSERT_FALSE(Corvane::Game::SessionContext::IsTutorial());

    const auto& stats = *Player().statsComponent;
    const auto& hull = *Player().unitEntity->healthComponent;
    EXPECT_FLOAT_EQ(hull.MaxHealth(), 2.0f * stats.GetValue(StatType::Health));
    EXPECT_FLOAT_EQ(hull.regen.valuePerSecond, 3.0f * stats.GetValue(StatType::Repair));
    EXPECT_EQ(Resolve<GameSettings>().GetWeaponByID("Thick_1")->GetBallisticMode(),
              Corvane::Helpers::BallisticMode::High);

    // What each ball brings to the hull it hits, before armour: (hull damage, crew damage).
    std::vector<std::pair<float, float>> blows;
    // Hands back the hurtbox with the listener's handle, so the caller can detach it. The player's
    // hurtbox serves several cases, and a listener left on it would record later blows twice.
    const auto recordBlowsTo = [&](const Ship& ship) {
        blows.clear();
        auto& hurtbox = *ship.ShipInstance()->hurtbox;
        return std::pair(
            &hurtbox,
            hurtbox.OnDamaged.Add(&Player(), [&](const Corvane::Interfaces::IDamageSource& source, float damage) {
                // A source that does not implement the crew interface makes the cast null and
                // counts as no crew damage.
                const auto* const crewSource = dynamic_cast<const Corvane::Crew::ICrewDamageSource*>(&source);
                blows.emplace_back(damage, crewSource != nullptr ? crewSource->CrewDamage() : 0.0f);
            }));
    };
    struct Case {
        const char* weapon;
        bool isEnemys;
        float hullFactor;
        float crewFactor;
    };
    // The enemy multiplier scales both kinds of damage and stacks with the grapeshot one: 2.5 x 4
    // = 10 for crew. The player's own grapeshot gets only the 4, and its hull damage stays at the
    // base value.
    for (const Case& c : {Case{"Mid_0", true, 2.5f, 2.5f}, Case{"Grapeshot_1", true, 2.5f, 10.0f},
                          Case{"Grapeshot_1", false, 1.0f, 4.0f}}) {
        SCOPED_TRACE(fmt::format("{}, the enemy's: {}", c.weapon, c.isEnemys));
        Player().Teleport(Vector3::Zero, Quaternion::Identity);
        const auto& weapon = *Resolve<GameSettings>().GetWeaponByID(c.weapon);
        Ship& hulk = AddHulk({28, 0, 0}, 0.0f, "pirate_sloop", 100.0f);
        // The health multiplier of 2 turns the requested 100 into 200.
        EXPECT_FLOAT_EQ(hulk.healthComponent->MaxHealth(), 200.0f);
        const auto [hurtbox, listener] = recordBlowsTo(c.isEnemys ? *Player().unitEntity : hulk);
        if (c.isEnemys) {
            const auto side = Arm(hulk, c.weapon).GetSide(ShipSideType::Left);
            EXPECT_TRUE(side->TryShootAt(Player().unitEntity->GetTransform(), side->GetAttackSector()));
        } else {
            Guns().ClearAndEquipCannonsOnAllSides(weapon);
            Volley();
        }
        AwaitLastBall();
        hurtbox->OnDamaged.Remove(listener);
        Remove(hulk);
        // Each accepts an empty list, so without this check a volley that missed would pass.
        ASSERT_FALSE(blows.empty());
        EXPECT_THAT(blows, Each(Pair(FloatEq(c.hullFactor * weapon.BaseStats().GetOr(WeaponStatType::Damage)),
                                     FloatEq(c.crewFactor * weapon.BaseStats().GetOr(WeaponStatType::CrewDamage)))));
    }

    // The lessons are played as authored.
    Corvane::Game::SessionContext::SetTutorial();
    // The remote multiplier of 2 is still loaded, yet the requested 100 stays 100. This check
    // comes last because the tutorial flag would switch off the scaling that the cases above rely
    // on.
    EXPECT_FLOAT_EQ(AddHulk({0, 0, 40}, 0.0f, "pirate_sloop", 100.0f).healthComponent->MaxHealth(), 100.0f);
}

} // namespace

} // namespace Tests
