/*
 * Sails ships from the pool through the game's physics and checks speed, heading, sinking, reuse,
 * port mounts, helmsmen and catalogue errors. SetUp loads an empty scene, sets the wind and
 * creates the pools; Launch then puts a ship on a new physics root and gives its movement a helm
 * that the test steers. Tests change the helm, let game time pass and measure the root or the
 * ship's own body. Yaw is in degrees with north at 0 and east at 90, and since the wind blows
 * north, 180 is straight into it.
 */
#include "Content/Ships/ShipCatalogue.h"
#include "Content/Units/ShipUnit.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Core/DataError.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Attachments/AttachmentsController.h"
#include "Scripts/Components/BuoyancyComponent.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/PoolingSystem/PoolManager.h"
#include "Scripts/Ship/Components/Flag.h"
#include "Scripts/Ship/Components/SailsVisualizer.h"
#include "Scripts/Ship/Components/ShipDamageVisualizer.h"
#include "Scripts/Ship/Components/ShipMovementComponent.h"
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"
#include "Scripts/Ship/Components/ShipSelector.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Ship/ShipDestructable.h"
#include "Scripts/Strategies/Input/AISailingInputStrategy.h"
#include "Scripts/Strategies/Input/CinematicInputStrategy.h"
#include "Scripts/Strategies/Input/TutorialAutopilotInputStrategy.h"
#include "Scripts/UI/Dialogs/WeaponUpgradePopup.h"
#include "Scripts/Weapon/Cannon.h"
#include "Tests/EndToEnd/GameTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Ship;
using namespace Corvane::Ship::Components;
using namespace Corvane::Strategies::Input;
using Content::ShipCatalogue;
using Corvane::Ship::Data::ShipModel;
using StatsSystem::Data::StatType;

namespace {

/// Ships from the real pool, without crews, on an empty sea with the wind blowing north.
class ShipTest : public GameTest {
protected:
    // The references point at components in the scene, so a Vessel must not be used once its root
    // object is gone. The test shares the helm with the movement component and steers through it.
    struct Vessel {
        ShipController& ship;
        ShipPhysicsComponent& physics;
        ShipMovementComponent& movement;
        std::shared_ptr<CinematicInputStrategy> helm;

        float Speed() const { return physics.root->LinearVelocity().Magnitude(); }
        float Heading() const { return physics.GetTransform().Forward().Yaw(); }
    };

    void SetUp() override {
        Game().Load("Empty");
        Resolve<Corvane::Game::Wind>().SetDirection(Vector3::Forward);
        Instantiate("Pools", [](GameObject& object) -> auto& {
            auto& pools = object.AddComponent<PoolingSystem::PoolManager>();
            pools.controllers = {&PerRun<ShipCatalogue>().pool, &PerRun<Content::WeaponCatalogue>().weaponsPool};
            return pools;
        });
    }

    static const ShipModel& Model(std::string_view id) { return *PerRun<ShipCatalogue>().Find(id); }

    // Takes the model's gameplay ship, joins it to a new root and spawns it facing north. It makes
    // way at once, because the helm already points north when the movement starts.
    Vessel Launch(const ShipModel& model) {
        GameObject& object = GameObject::Create("Root");
        ShipPhysicsComponent& physics = Content::AddShipRoot(object);

        ShipController& ship = model.GetShip()->GetGameplayVariant();
        ship.Init(physics.root);
        ship.sailsController->InitSetSailColor(Color::White);
        physics.Init(ship);
        // The first vessel lies at x = 0, the next at 1000, then 2000, which keeps a fleet well
        // apart.
        physics.Spawn(Vector3::Right * (1000.0f * static_cast<float>(_launched++)), Quaternion::Identity);

        Vessel vessel{ship, physics, object.AddComponent<ShipMovementComponent>(),
                      std::make_shared<CinematicInputStrategy>()};
        vessel.helm->SetDesiredDirection(Vector3::Forward);
        vessel.movement.Init({model.baseStats.At(StatType::Speed), model.baseStats.At(StatType::AngularSpeed),
                              model.baseStats.At(StatType::UpwindAngle), &model, ship.sailsController},
                             physics.root, vessel.helm);
        return vessel;
    }

private:
    int _launched = 0;
};

TEST_F(ShipTest, EveryKindReachesItsSpeedSettlesOnItsHeadingAndSlowsIntoTheWind) {
    std::vector<Vessel> fleet;
    for (const ShipModel* model : PerRun<ShipCatalogue>().models.ships) {
        fleet.push_back(Launch(*model));
    }
    const auto expectOfAll = [&](auto check) {
        for (const Vessel& vessel : fleet) {
            SCOPED_TRACE(vessel.ship.body->GetGameObject().Name());
            check(vessel);
        }
    };
    Game().Wait(12.0);
    expectOfAll([](const Vessel& vessel) {
        // Twelve seconds straight before the wind bring each ship within 5% of its top speed; the
        // same pass then gives the order to turn east.
        EXPECT_NEAR(vessel.Speed() / vessel.movement.MaxVelocity(), 1.0f, 0.05f);
        vessel.helm->SetDesiredDirection(Vector3::Right);
    });
    for (int tenth = 0; tenth < 45; ++tenth) {
        Game().Wait(0.1);
        expectOfAll([tenth](const Vessel& vessel) {
            // A ship may overshoot east by less than 3.5 degrees. From the check after 3.6 seconds
            // (tenth 35) to the last at 4.5 it must also stay above 86.5, so it has settled and
            // does not swing back.
            ASSERT_LT(vessel.Heading(), 93.5f);
            ASSERT_GT(vessel.Heading(), tenth < 35 ? 0.0f : 86.5f);
        });
    }
    // At 165 degrees the ship points 15 off the wind's eye, where half its top speed is expected.
    expectOfAll([](const Vessel& vessel) { vessel.helm->SetDesiredDirection(Vector3::FromYaw(165.0f)); });
    Game().Wait(12.0);
    expectOfAll([](const Vessel& vessel) { EXPECT_NEAR(vessel.Speed() / vessel.movement.MaxVelocity(), 0.5f, 0.03f); });
}

TEST_F(ShipTest, SpawningRightsAHeeledShipAndUndoesAStop) {
    const Vessel vessel = Launch(Model("pirate_brig"));
    // A spin about the forward axis heels the body over, while the stop has twice its 0.2 seconds
    // to finish. The assertion that follows makes sure that there is a heel to right.
    vessel.ship.body->SetAngularVelocity(Vector3::Forward);
    vessel.physics.StopSmoothly(0.2f);
    Game().Wait(0.4);
    ASSERT_GT(Vector3::Angle(vessel.ship.body->GetTransform().Up(), Vector3::Up), 5.0f);

    // The new heading is east, as is the helm, so the ship should run along x and keep z near 50.
    // A speed above 5 shows that the earlier stop no longer holds it.
    vessel.physics.Spawn({50, 0, 50}, Quaternion::Euler(0, 90, 0));
    vessel.helm->SetDesiredDirection(Vector3::Right);
    Game().Wait(4.0);

    EXPECT_LT(Vector3::Angle(vessel.ship.body->GetTransform().Up(), Vector3::Up), 0.5f);
    EXPECT_LT(Vector3::Distance(vessel.ship.body->Position(), vessel.physics.root->Position()), 0.1f);
    EXPECT_NEAR(vessel.physics.root->Position().z, 50.0f, 0.5f);
    EXPECT_GT(vessel.Speed(), 5.0f);
    EXPECT_TRUE(vessel.ship.body->interpolate);
}

TEST_F(ShipTest, AWreckFloatsThenSinksInEveryLife) {
    const Vessel vessel = Launch(Model("pirate_sloop"));
    vessel.movement.SetEnabled(false);
    ShipDestructable& wreck = *vessel.ship.GetComponent<ShipDestructable>();
    wreck.Init(vessel.physics.root);

    // The first life ends with its delay pending, and the second with its pieces on the sea bed.
    wreck.Destroy(true);
    Game().Wait(5.0);
    for (int life = 2; life <= 3; ++life) {
        // The first life is cut off after 5 seconds. Its pending delay must die with the reset, or
        // it could run out during the second life and sink the pieces early.
        wreck.ResetState();
        wreck.Destroy(true);
        // At 7.5 seconds the pieces still float, between y = -2.5 and 0.5; 7 seconds later they
        // are switched off.
        Game().Wait(7.5);
        for (const auto& piece : wreck.floaters) {
            EXPECT_NEAR(piece->GetTransform().Position().y, -1.0f, 1.5f) << life;
            EXPECT_LT(Vector3::Angle(piece->GetTransform().Up(), Vector3::Up), 35.0f) << life;
            EXPECT_EQ(piece->GetGameObject().GetLayer(), Layers::Wreck) << life;
        }
        Game().Wait(7.0);
        for (const auto& piece : wreck.floaters) {
            EXPECT_FALSE(piece->GetGameObject().IsActiveSelf()) << life;
        }
    }
}

TEST_F(ShipTest, AReusedShipFliesItsFlagAndIsUndamaged) {
    ShipController& ship = Launch(Model("civil_tartane")).ship;
    const Transform& flag = ship.flag->GetTransform();
    const Vector3 masthead = flag.LocalPosition();
    ship.flag->DropFlag();
    ship.fireController->SetFireVisual(0.011f);
    ship.fireController->SetBasicShipDamageVisual(0.8f);
    Game().Wait(0.7);
    // These make sure that the ship really is spoilt, so the checks at the end cannot pass by
    // chance.
    ASSERT_LT(flag.LocalPosition().y, masthead.y - 0.5f);
    ASSERT_TRUE(ship.fireController->fireEffects.front()->IsPlaying());

    // The wind now blows west, so a restored flag must fly at -90 degrees rather than 0.
    Resolve<Corvane::Game::Wind>().SetDirection(Vector3::Left);
    ship.flag->Init(Sprite("Factions/Dutch"), &Resolve<Corvane::Game::Wind>());
    ship.sailsController->InitSetSailColor(Color::Red);
    Game().Wait(0.5);

    EXPECT_EQ(flag.LocalPosition(), masthead);
    EXPECT_EQ(flag.LocalScale(), Vector3::One);
    EXPECT_NEAR(flag.Forward().Yaw(), -90.0f, 1.0f);
    EXPECT_FALSE(ship.fireController->fireEffects.front()->IsPlaying());
    EXPECT_EQ(ship.sailsController->sails.front()->GetMaterial()->GetFloat("_Damage"), 0.0f);
}

TEST_F(ShipTest, ThePortMountsWeaponsBySpotIdOnAShipThatFloats) {
    ShipSelector& selector = *Model("player_galleon").GetShip();
    Attachments::AttachmentsController& mounts = selector.GetPortVariant(true);
    selector.EnablePhysics();
    // In turn: empty, no spot number, a number beyond the spots, a negative one, an unknown side
    // and a letter for a number.
    for (const char* id : {"", "Left", "Left_spot_7", "Left_spot_-1", "Up_spot_0", "Left_spot_x"}) {
        EXPECT_EQ(mounts.GetSpotDeck(id), std::nullopt) << id;
    }
    EXPECT_EQ(mounts.GetSpotDeck("Left_spot_0"), Attachments::DeckType::Upper);
    EXPECT_EQ(mounts.GetSpotDeck("Right_spot_1"), Attachments::DeckType::Lower);

    const auto& weapons = Resolve<Corvane::Game::GameSettings>().availableWeapon;
    Attachments::ShipSideAttachments& left = *mounts.GetSide("Left");
    mounts.Attach("Left_spot_2", {.model = weapons.front(), .guid = "first"});
    const Ref<Weapon::Cannon> first = left.GetCannonByGUID("first");
    ASSERT_TRUE(first);
    // The number in the id is the index in the side's spots, so Left_spot_2 sits at spots[2].
    EXPECT_EQ(first->GetTransform().LocalPosition(), left.spots[2].position);

    // Attaching to an occupied spot switches the old cannon off but does not destroy it, so the
    // Ref taken before still answers.
    mounts.Attach("Left_spot_2", {.model = weapons.back(), .guid = "second"});
    EXPECT_FALSE(first->GetGameObject().IsActiveSelf());
    UI::Dialogs::WeaponUpgradePopup::OnUpgraded().Raise("second");
    Game().Wait(0.1);
    EXPECT_GT(left.GetCannonByGUID("second")->GetTransform().LocalScale().x, 1.2f);

    mounts.Attach("Left_spot_9", {.model = weapons.front(), .guid = "third"});
    EXPECT_EQ(log.TakeErrors("[Attachments] Invalid slot id Left_spot_9"), 1u);

    Game().Wait(6.0);
    EXPECT_NEAR(selector.GetTransform().Position().y, 0.0f, 0.4f);
    EXPECT_LT(selector.GetTransform().Position().Horizontal().Magnitude(), 0.5f);
}

TEST_F(ShipTest, HelmsmenTackOutsideTheUpwindAngle) {
    const ShipModel& model = Model("pirate_tartane");
    // Straight upwind is 180, so the closest course allowed is 180 less the upwind angle, and 5
    // more degrees are kept in hand. An upwind angle of 40 would give a tack of 135.
    const float tack = 180.0f - model.baseStats.At(StatType::UpwindAngle) - 5.0f;
    const auto sailing = std::make_shared<AISailingInputStrategy>(Resolve<Corvane::Game::Wind>(), model);
    struct Case {
        Vector3 desired;
        bool ignoresWind;
        float course;
    };
    // The order matters for the last case: a zero direction leaves the input where it was, at the
    // 170 of the case before. Courses too close to the wind go to the tack on their own side, so
    // -170 becomes -tack.
    for (const Case& test : {Case{Vector3::Right, false, 90.0f}, Case{Vector3::FromYaw(170.0f), false, tack},
                             Case{Vector3::FromYaw(-170.0f), false, -tack},
                             Case{Vector3::FromYaw(170.0f), true, 170.0f}, Case{Vector3::Zero, false, 170.0f}}) {
        sailing->SetIgnoreWindLimit(test.ignoresWind);
        sailing->SetDesiredDirection(test.desired);
        sailing->OnDirectionUpdated(Vector3::Forward, 1.0f);
        EXPECT_NEAR(sailing->InputDirection().Yaw(), test.course, 0.01f);
    }

    // The autopilot comes round to the same tack, but gradually.
    const Vessel vessel = Launch(model);
    // It wraps the same strategy as the loop above, whose last case left the wind limit in force.
    const auto autopilot = std::make_shared<TutorialAutopilotInputStrategy>(sailing, vessel.helm);
    vessel.movement.SetInput(autopilot);
    autopilot->ToggleInput(true);
    autopilot->SetDesiredDirection(Vector3::FromYaw(170.0f));
    Game().Wait(0.5);
    EXPECT_NEAR(autopilot->InputDirection().Yaw(), 57.0f, 5.0f);
    Game().Wait(6.0);
    EXPECT_NEAR(vessel.Heading(), tack, 3.5f);
}

TEST_F(ShipTest, AWrongCellIsReportedWithItsPlace) {
    const std::string ships = "id,family,class,title,mass,Hull,Speed,Mobility\n";
    const std::string upgrades = "id,Upgrade,Bonus,Basic price,Max level,Price increase\n";
    const std::string boat = "a,Pirate,Boat,t,400,80,170,80\n";
    // Rows count from the header as row 1, so the second of two equal ids is at row 3. An upgrade
    // must name a ship that exists, hence the b that is refused.
    const std::array<std::array<std::string, 3>, 5> cases{{
        {"a,Pirate,Boat,t,400,80,fast,80\n", "", "Ships: row 2, column \"Speed\""},
        {"a,Gold,Boat,t,400,80,170,80\n", "", "Ships: row 2, column \"class\""},
        {boat + boat, "", "Ships: row 3, column \"id\""},
        {boat, "b,Hull,0.1,10,4,2\n", "Upgrades: row 2, column \"id\""},
        {boat, "a,Luck,0.1,10,4,2\n", "Upgrades: row 2, column \"Upgrade\""},
    }};
    for (const auto& [shipRows, upgradeRows, place] : cases) {
        try {
            const ShipCatalogue catalogue(CsvTable::Parse(ships + shipRows, "Ships"),
                                          CsvTable::Parse(upgrades + upgradeRows, "Upgrades"));
            ADD_FAILURE() << place;
        } catch (const DataError& error) {
            // The message may go on after the place, so just its start is compared.
            EXPECT_TRUE(std::string_view(error.what()).starts_with(place)) << error.what();
        }
    }
    EXPECT_EQ(PerRun<ShipCatalogue>().models.GetByName("pirate_brig")->id, "pirate_brig");
}

} // namespace

} // namespace Tests
