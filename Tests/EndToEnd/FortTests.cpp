/*
 * Fights the forts of a running game and checks how they take damage, fall, throw debris, get
 * rebuilt, mount guns and show wear on a gate. Tests find a fort by its id, strike its parts, let
 * game time pass and then assert on the components. ExpectStanding holds the controller, the save,
 * the registry and the parts to one expected state, so that they cannot drift apart unnoticed.
 * Destruction events collect in a list on the fixture, and the listener that fills it must be
 * attached again after a restart.
 */
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Components/Hurtbox.h"
#include "Scripts/Interfaces/IDamageSource.h"
#include "Scripts/Questlines/Corvane/IGameEvents.h"
#include "Scripts/Saves/BuildingsSave.h"
#include "Scripts/StatusEffects/BurnEffect.h"
#include "Scripts/StatusEffects/StatusEffectsController.h"
#include "Scripts/Units/Buildings/BuildingPart.h"
#include "Scripts/Units/Buildings/DebrisPiece.h"
#include "Scripts/Units/Buildings/GateDamageVisualizer.h"
#include "Scripts/Units/Buildings/GateImpactDeformation.h"
#include "Scripts/Units/Data/BuildingModel.h"
#include "Scripts/Units/Data/UnitsRegistry.h"
#include "Scripts/Units/Enemies/Buildings/BuildingEnemyController.h"
#include "Scripts/Units/Enemies/Components/BuildingFireComponent.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Weapon/Cannon.h"
#include "Tests/EndToEnd/EnemyTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane::Units::Buildings;
using Corvane::Units::Enemies::Buildings::BuildingEnemyController;

namespace {

// Damage that is not the player's: a fort it brings down must be reported with byPlayer false.
struct StrayShot final : Corvane::Interfaces::IDamageSource {
    bool IsPlayer() const override { return false; }
    Corvane::Interfaces::DamageType GetDamageType() const override { return Corvane::Interfaces::DamageType::Physical; }
};

class FortTest : public EnemyTest {
protected:
    using Report = std::pair<std::string, bool>;

    void SetUp() override {
        EnemyTest::SetUp();
        ListenForReports();
    }

    // The events service goes with the game it was resolved from, so a test that restarts must
    // call this again or later destructions go unrecorded. The list itself keeps its earlier
    // entries.
    void ListenForReports() {
        Resolve<Questlines::Corvane::IGameEvents>().OnBuildingDestroyed.Add(
            &Game(), [this](const auto* model, bool byPlayer) { reports.emplace_back(model->name, byPlayer); });
    }

    // Searches the loaded scene at each call, because a reference does not outlive a map load or
    // restart. An unknown id throws, which ends the test.
    static BuildingEnemyController& Fort(std::string_view id) {
        for (const auto& fort : FindAllInScene<BuildingEnemyController>()) {
            if (fort->buildingId == id) {
                return *fort;
            }
        }
        throw std::runtime_error("No such fort");
    }

    // Goes down to the deformation component and up again to the part that holds it, so no group
    // or index of the gate has to be known.
    static BuildingPart& Gate() {
        return *Fort("fort_palmetto")
                    .GetComponentInChildren<GateImpactDeformation>()
                    ->GetComponentInParent<BuildingPart>();
    }
    static float HealthOf(const BuildingPart& part) { return part.unitEntity->healthComponent->Health(); }
    static MeshRenderer& LookOf(const BuildingPart& part) {
        return *part.GetTransform().Require("Intact").GetComponent<MeshRenderer>();
    }
    // Passes over inactive pieces, so debris that has faded and waits for its next use is not
    // counted.
    static size_t DebrisCount() { return FindAllInScene<DebrisPiece>().size(); }

    void ExpectStanding(const BuildingEnemyController& fort, bool isStanding) {
        EXPECT_EQ(fort.IsBuildingDestroyed(), !isStanding);
        // The save holds a destruction time exactly as long as the fort is down, so a rebuild has
        // to clear it.
        EXPECT_EQ(Resolve<Corvane::Saves::BuildingsSave>().TryGetDestructionTime(fort.buildingId).has_value(),
                  !isStanding);
        for (const auto& part : fort.AllParts()) {
            SCOPED_TRACE(part->GetGameObject().Path());
            EXPECT_EQ(part->IsAlive(), isStanding);
            EXPECT_EQ(LookOf(*part).IsEnabled(), isStanding);
            EXPECT_EQ(
                static_cast<bool>(Resolve<Corvane::Units::Data::UnitsRegistry>().TryGetUnit(&part->GetTransform())),
                isStanding);
            // A part without a fire component has no guns in either state, and both sides are
            // false. An armed part must lose its cannons when it falls and get them back when
            // rebuilt.
            EXPECT_EQ(part->fireComponent && !part->fireComponent->Cannons().empty(),
                      isStanding && part->fireComponent);
            // Only a standing part is held to these: full health, its place at the local origin
            // and no damage shading, which a rebuild must all restore.
            if (isStanding) {
                EXPECT_TRUE(part->unitEntity->healthComponent->IsFull());
                EXPECT_LT(part->GetTransform().LocalPosition().Magnitude(), 0.001f);
                EXPECT_EQ(LookOf(*part).overrides.GetFloat("_Damage"), 0.0f);
            }
        }
    }

    std::vector<Report> reports;
};

TEST_F(FortTest, TradesShotsWithThePlayerUntilItFalls) {
    const auto& fort = Fort("gull_watch");
    const Transform& place = fort.GetTransform();
    Player().Teleport(place.TransformPoint({3.0f, 0.0f, 27.0f}),
                      place.Rotation() * Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Game().Wait(3.0);
    const auto hull = Player().unitEntity->healthComponent;
    EXPECT_LT(hull->Health(), hull->MaxHealth());
    // The limit is the whole arc, so a gun may turn half of it to either side; 0.1 degrees are
    // left for rounding.
    for (const auto& cannon : fort.GetCorePart()->fireComponent->Cannons()) {
        EXPECT_LE(Quaternion::Angle(cannon->RotateContainer().LocalRotation(), Quaternion::Identity),
                  fort.GetCorePart()->fireComponent->aimAngleLimit * 0.5f + 0.1f);
    }

    // Comes after the check of the hull, which needs the fort's shots to hurt. From here on the
    // player must outlast the volleys.
    Player().unitEntity->SetInvulnerable(true);
    // The cap ends the loop if the fort never falls, and ExpectStanding then reports it.
    for (int volley = 0; volley < 20 && !fort.IsBuildingDestroyed(); ++volley) {
        Play("stick 0 0\nwait 0.05\nrelease\nwait 3.2");
    }
    ExpectStanding(fort, false);
    EXPECT_EQ(reports, std::vector{Report("gull_watch", true)});
}

TEST_F(FortTest, SharedWallsFallTogetherAndTheCoreTakesAllWithIt) {
    const auto& fort = Fort("fort_palmetto");
    const auto& walls = fort.groups.at(1).parts;
    // The walls of a group share one pool, the core's base health times the group's multiplier, so
    // 100 taken by walls[1] must be missing from walls[0] too.
    const float pool = fort.GetCorePart()->BaseHealth() * fort.groups[1].groupHealthMultiplier;
    walls[1]->unitEntity->GetDamage(StrayShot(), 100.0f);
    EXPECT_FLOAT_EQ(HealthOf(*walls[0]), pool - 100.0f);

    // walls[0] is spared because it has to fall through the shared pool alone. The core is spared
    // because the fort stands as long as it does.
    for (const auto& part : fort.AllParts()) {
        if (!part->isCore && part != walls[0]) {
            part->unitEntity->GetDamage(StrayShot(), 1e6f);
        }
    }
    EXPECT_FALSE(walls[0]->IsAlive());
    EXPECT_FALSE(fort.IsBuildingDestroyed());
    fort.GetCorePart()->unitEntity->GetDamage(StrayShot(), 1e6f);
    Hit(*Fort("kings_citadel").GetCorePart()->unitEntity, 1e6f);

    // Only the core of this fort was struck, so its other parts can be down only because the core
    // took them along.
    ExpectStanding(Fort("kings_citadel"), false);
    EXPECT_EQ(reports, (std::vector<Report>{{"fort_palmetto", false}, {"kings_citadel", true}}));
}

TEST_F(FortTest, ARuinOutlastsARestartAndIsRebuiltOnTimeWhereItStood) {
    for (const char* id : {"gull_watch", "kings_citadel"}) {
        Hit(*Fort(id).GetCorePart()->unitEntity, 1e6f);
    }
    const float hours = Fort("gull_watch").restoreCooldownHours;
    // Nine tenths of the cooldown pass before the restart and one tenth after it. Were the time
    // counted anew from the restart, the fort would still be down at the second check.
    Play(fmt::format("skip-hours {}", hours * 0.9f));
    RestartInPort();
    ListenForReports();
    Play("load Map_1\nwait 2");
    ExpectStanding(Fort("gull_watch"), false);
    // A ruin loaded from the save comes up already fallen, without throwing its debris again.
    EXPECT_EQ(DebrisCount(), 0u);

    Play(fmt::format("skip-hours {}\nwait 0.2", hours * 0.1f));
    ExpectStanding(Fort("gull_watch"), true);
    ExpectStanding(Fort("kings_citadel"), false);

    // The day passes while the player is in port, so the rebuild has to be settled when the map
    // loads.
    Play("load Port\nskip-hours 24\nload Map_1\nwait 0.2");
    ExpectStanding(Fort("kings_citadel"), true);
    // Neither loading a ruin nor rebuilding it may count as another destruction.
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(FortTest, DebrisFliesFadesAndFliesAgainInTheNextLife) {
    const auto& fort = Fort("gull_watch");
    // Fetched once for both lives: the rebuild must bring this same piece back to its resting
    // place.
    const auto piece = fort.GetComponentInChildren<DebrisPiece>(Inactive::Include);
    const Vector3 rest = piece->GetTransform().Position();
    for (int life = 0; life < 2; ++life) {
        EXPECT_LT(Vector3::Distance(piece->GetTransform().Position(), rest), 0.01f);
        Hit(*fort.GetCorePart()->unitEntity, 1e6f);
        Game().Wait(0.5);
        EXPECT_TRUE(piece->IsActiveAndEnabled());
        EXPECT_GT(Vector3::Distance(piece->GetTransform().Position(), rest), 2.0f);
        Game().Wait(6.5);
        EXPECT_EQ(DebrisCount(), 0u);
        Play("skip-hours 1\nwait 0.1");
        ExpectStanding(fort, true);
    }
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(FortTest, TheListOfGunsRepeatsOverTheSpots) {
    const BuildingPart& tower = *Fort("gull_watch").GetCorePart();
    const auto* const a = PerRun<Content::WeaponCatalogue>().Find("Mid_1");
    const auto* const b = PerRun<Content::WeaponCatalogue>().Find("Long_1");
    using Guns = std::vector<const Corvane::Weapon::Data::CannonModel*>;
    // Four spots are filled by going round the list, so {a, b} gives a, b, a, b. A null entry
    // leaves its spots empty, so {null, b} mounts b twice, and an empty list mounts nothing.
    for (const auto& [listed, expected] : std::vector<std::pair<Guns, Guns>>{
             {{a}, {a, a, a, a}}, {{a, b}, {a, b, a, b}}, {{nullptr, b}, {b, b}}, {{}, {}}}) {
        // Each call has to replace the guns of the one before, or the mounted list would grow from
        // case to case.
        tower.fireComponent->InitBuildingWeapons(listed, 1, tower.model->attackSector,
                                                 tower.GetComponent<Corvane::Hurtbox>());
        Guns mounted;
        for (const auto& cannon : tower.fireComponent->Cannons()) {
            mounted.push_back(cannon->Model());
        }
        EXPECT_EQ(mounted, expected);
    }
}

TEST_F(FortTest, AGateScarsCharsAndBurns) {
    const auto health = Gate().unitEntity->healthComponent;
    const auto visualizer = Gate().GetComponent<GateDamageVisualizer>();
    // Damage is the share of health lost. At a quarter of health the gate chars to 0.5 by itself,
    // and an outside burn of 0.8 shows instead because it is stronger.
    const struct {
        float health, externalBurn, damage, burn;
    } cases[] = {{0.75f, 0.0f, 0.25f, 0.0f}, {0.25f, 0.0f, 0.75f, 0.5f}, {0.25f, 0.8f, 0.75f, 0.8f}};
    for (const auto& each : cases) {
        visualizer->SetBurnVisual(each.externalBurn);
        // ChangeHealth takes a difference, so the wanted share is turned into one from the current
        // health.
        health->ChangeHealth(each.health * health->MaxHealth() - health->Health());
        EXPECT_NEAR(LookOf(Gate()).overrides.GetFloat("_Damage"), each.damage, 1e-4f);
        EXPECT_NEAR(LookOf(Gate()).overrides.GetFloat("_Burn"), each.burn, 1e-4f);
    }

    Gate().unitEntity->statusEffectsController->Apply(std::make_shared<Corvane::StatusEffects::BurnEffect>(20.0f));
    Game().Wait(0.5);
    EXPECT_TRUE(visualizer->fireEffects[0]->IsPlaying());
    Hit(*Gate().unitEntity, 1e6f);
    // A gate destroyed while burning must let its fire go out within the fade time.
    Game().Wait(visualizer->fireFadeOutDuration + 0.1);
    EXPECT_FALSE(visualizer->fireEffects[0]->IsPlaying());
}

TEST_F(FortTest, AGateLeansAwayFromAHitAndSpringsBack) {
    const auto flinch = Gate().GetComponentInChildren<GateImpactDeformation>();
    const Transform& doors = flinch->GetTransform();
    // Dividing by the multiplier cancels it out, so the lean stays the same if that setting is
    // tuned.
    const float share = 0.3f / flinch->damageRotationMultiplier;
    Gate().GetComponent<Corvane::Hurtbox>()->TakeDamage(StrayShot(), share * HealthOf(Gate()));
    Game().Wait(flinch->rotationDuration);
    // DeltaAngle brings an angle such as 357 to -3, so a lean to the negative side can be
    // compared.
    EXPECT_NEAR(Math::DeltaAngle(0.0f, doors.LocalEulerAngles().x), -3.0f, 0.65f);
    EXPECT_GT(LookOf(Gate()).overrides.GetFloat("_HitProgress"), 0.0f);
    Game().Wait(1.0);
    EXPECT_NEAR(Math::DeltaAngle(0.0f, doors.LocalEulerAngles().x), 0.0f, 0.01f);
    EXPECT_EQ(LookOf(Gate()).overrides.GetFloat("_HitProgress"), 0.0f);
}

} // namespace
} // namespace Tests
