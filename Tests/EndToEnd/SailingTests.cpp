/*
 * Sails the real game through scripted stick, touch and wait commands, then measures the ship, the
 * camera, the water and the weather. Each test first puts to sea, which loads a scene, clears it
 * of others and fixes the wind, so that speeds and headings can be predicted. Places are given on
 * the horizontal plane and headings in degrees, with 0 along +z and 90 along +x. Several tests
 * read drawn pictures or project points through a camera, which ties their numbers to the moment
 * of the capture.
 */
#include "Content/Tutorial/TutorialCatalogue.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/EnvironmentVisual/EnvironmentTimeEffectController.h"
#include "Scripts/EnvironmentVisual/EnvironmentZoneController.h"
#include "Scripts/EnvironmentVisual/SkyDome.h"
#include "Scripts/EnvironmentVisual/WaterWavesController.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Saves/SettingsSave.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TimeSave.h"
#include "Scripts/Ship/Components/SailsVisualizer.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tests/EndToEnd/GameTest.h"
#include "Tools/Allocations/Counter.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;
using CameraSystem::CameraController;
using Units::Player::PlayerController;

namespace {

class SailingTest : public GameTest {
protected:
    // The Port scene has to be running before the save is resolved, because the new ship is added
    // to that run's save.
    void SetUp() override {
        options.skipTutorial = true;
        Play("until scene Port");
        Resolve<Saves::ShipsSave>().Add(
            Saves::ShipsSave::CreateNewShip(*Resolve<Corvane::Game::GameSettings>().availableShips.front()));
    }

    /// Leaves the player alone with the land, with no camp to stop at, and the wind blowing north.
    void PutToSea(const std::string& scene = "Map_1") {
        // The scene is loaded first, since clearing the sea and setting the wind act on what is
        // loaded. The last wait gives the ship and the camera time to settle before a test
        // measures them.
        Game().Load(scene);
        ClearTheSea();
        Resolve<Corvane::Game::Wind>().SetDirection(Vector3::Forward);
        Game().Wait(3.0);
    }

    PlayerController& Player() { return Resolve<PlayerController>(); }
    // Docking is finished before the ship is moved. The camera is snapped after the move, because
    // a camera still travelling from the old place would spoil a projection taken straight away.
    void MoveTo(Vector2 position, float yaw) {
        Player().FinishDocking();
        Player().Teleport(Vector3::FromXZ(position), Quaternion::Euler(0.0f, yaw, 0.0f));
        Resolve<CameraController>().SnapToFollowTarget();
    }
    Vector3 Position() { return Player().GetTransform().Position(); }
    Vector3 Velocity() { return Player().GetComponent<Rigidbody>()->LinearVelocity(); }
    float Heading() { return Player().GetTransform().Forward().Yaw(); }
    // Reads the first sail's material: 1 is furled, as at rest, and 0 is fully set, as under a
    // held stick.
    float Furling() {
        return Player()
            .GetComponentInChildren<Ship::Components::SailsVisualizer>()
            ->sails.front()
            ->GetMaterial()
            ->GetFloat("_UpSail");
    }
    // Viewport coordinates run from 0 to 1 across the screen whatever its size, so the middle is
    // (0.5, 0.5). Dropping the depth means that a point behind the camera is not told apart from
    // one in front.
    static Vector2 OnScreen(Vector3 point) { return Camera::Main()->WorldToViewportPoint(point).XY(); }
    bool IsCentred(Vector3 point) { return Vector2::Distance(OnScreen(point), {0.5f, 0.5f}) < 0.02f; }
};

TEST_F(SailingTest, TheShipFollowsTheStickAndDriftsWhenItIsReleased) {
    PutToSea();
    EXPECT_TRUE(IsCentred(Position()));
    EXPECT_EQ(Furling(), 1.0f);

    // The wind blows towards +z, so this course towards -z meets it head on; the speed expected
    // here is well below the one reached across the wind afterwards.
    Play("stick 0 -1\nwait 9");
    EXPECT_NEAR(Velocity().z, -6.0f, 0.4f) << "Into the wind";
    EXPECT_EQ(Furling(), 0.0f);

    Play("stick 1 0\nwait 6");
    EXPECT_NEAR(Heading(), 90.0f, 3.5f);
    EXPECT_GT(Velocity().x, 10.0f);
    // The velocity added to the position is the place one second ahead; it must be drawn to the
    // right of the ship.
    EXPECT_GT(OnScreen(Position() + Velocity()).x, OnScreen(Position()).x);

    // Counting starts where the counter is made, so the scene's loading and the scripted commands
    // above stay out of it.
    const Allocations::Counter allocations;
    Game().Step(30);
    EXPECT_EQ(allocations.Count(), 0u);

    Play("release\nwait 10");
    EXPECT_EQ(Furling(), 1.0f);
    // With the sails furled the sideways speed dies away, and what is left is a slow drift of
    // about 1 along the wind.
    EXPECT_NEAR(Velocity().z, 1.0f, 0.15f);
    EXPECT_NEAR(Velocity().x, 0.0f, 0.3f);
}

/// Out past the home island the ship's step solves more contacts at once than before, the HUD shows its first pointer
/// around her, and more of the sea's marked places come in range at once than so far: all of it finds its room ready.
TEST_F(SailingTest, ALongReachAcrossTheFirstSeaTakesNoMemory) {
    PutToSea();
    // The stick is at full length, since 0.36 + 0.64 = 1. These seconds come before the counter so
    // that what is set up on getting under way is not counted.
    Play("stick 0.6 0.8\nwait 7");

    const Allocations::Counter allocations;
    Game().Step(600);
    EXPECT_EQ(allocations.Count(), 0u);
}

/// A minute on the third sea, as its whirlpools open and a shower sets in, takes none either.
TEST_F(SailingTest, AMinuteOfShowersAndWhirlpoolsOnTheThirdSeaTakesNoMemory) {
    PutToSea("Map_3");
    Play("stick 0.6 0.8\nwait 7");

    const Allocations::Counter allocations;
    // The game steps 60 times a second, so 3600 steps are the minute.
    Game().Step(3600);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(SailingTest, LandStopsTheShipAndTheEdgeOfTheChartTurnsItBack) {
    PutToSea();
    // Starts north of the island and heads south with the wind behind, so nothing but land can
    // hold the ship back. The two bounds on z then say that it moved on from 200 and stopped short
    // of the island, and the height says that it was not pushed up the shore.
    MoveTo({0.0f, 200.0f}, 180.0f);
    Resolve<Corvane::Game::Wind>().SetDirection(Vector3::Back);
    Play("stick 0 -1\nwait 10");
    EXPECT_GT(Position().z, 125.0f) << "The home island lies between";
    EXPECT_LT(Position().z, 175.0f);
    EXPECT_NEAR(Position().y, 0.0f, 0.01f);

    MoveTo({0.0f, -570.0f}, 180.0f);
    // The stick is still held south from the first part. The ship is sampled once a second, and
    // the flag stays set once the heading has come within 60 degrees of north, because the held
    // stick may swing the ship round again later.
    float furthest = 0.0f;
    bool hasTurnedBack = false;
    for (int second = 0; second < 14; ++second) {
        Game().Wait(1.0);
        furthest = std::max(furthest, Position().Magnitude());
        hasTurnedBack |= std::abs(Heading()) < 60.0f;
    }
    EXPECT_NEAR(furthest, 610.0f, 10.0f);
    EXPECT_TRUE(hasTurnedBack);
}

TEST_F(SailingTest, AShipDrivenIntoTheHarbourFrontSailsOutAgain) {
    PutToSea();
    // Where the pushing ends, and the heading that pushes there: the corners beside the jetty and the lighthouse.
    const std::pair<Vector2, float> approaches[] = {
        {{32.4f, 47.3f}, -52.0f}, {{16.4f, 44.1f}, -75.0f}, {{-16.4f, 44.1f}, 75.0f}, {{-32.4f, 47.3f}, 52.0f}};
    for (const auto& [shore, heading] : approaches) {
        const Vector2 in = Vector3::FromYaw(heading).XZ();
        // Starts 15 short of the shore, on the line that leads into it. For the first approach the
        // direction at -52 degrees is about (-0.79, 0.62), so the start is about (44.2, 38.1).
        MoveTo(shore - in * 15.0f, heading);
        Play(fmt::format("stick {} {}\nwait 10", in.x, in.y));
        const Vector3 pressed = Position();
        // The stick is turned exactly about, and the ship must then get more than 25 away from
        // where it was pressed.
        Play(fmt::format("stick {} {}\nwait 20\nrelease", -in.x, -in.y));
        EXPECT_GT(Vector3::Distance(Position(), pressed), 25.0f) << "Stuck at " << pressed.x << " " << pressed.z;
    }
}

TEST_F(SailingTest, TheJoystickMeasuresTouchesAndReportsEveryRelease) {
    PutToSea();
    CustomJoystick& joystick = Resolve<CustomJoystick>();
    int releases = 0;
    // The counter is raised by the joystick's own event, so it tells how often a release is
    // reported and not how often a finger is lifted.
    joystick.OnReleased.Add(&joystick, [&releases] { ++releases; });
    const RectTransform& rect = RectTransform::Of(joystick);
    const Vector2 home = rect.ScreenRect().Center();
    // The stick's full travel is 180 on a screen 1536 wide and scales with the width: at 768 it is
    // 90 pixels.
    const float fullTravel = 180.0f * static_cast<float>(Screen::Width()) / 1536.0f;

    // Each pair is a share of the full travel and the throttle it must give. A hundredth of the
    // way is still no input, and twice the full travel is held at 1.
    for (const auto& [travel, throttle] : {std::pair{0.01f, 0.0f}, {0.25f, 0.1f}, {0.65f, 0.55f}, {2.0f, 1.0f}}) {
        Input::PushTouchDown(7, home + Vector2::Left * (travel * fullTravel));
        Game().Step(2);
        EXPECT_NEAR(joystick.DirectionXZ().x, -throttle, 0.001f);
        EXPECT_EQ(joystick.HasInput(), throttle > 0.0f);
        Input::PushTouchUp(7, home);
        Game().Step(3);
    }
    // One release for each of the four touches, the first included, although it was too short to
    // count as input.
    EXPECT_EQ(releases, 4);

    // A dynamic stick comes to the finger.
    Resolve<Saves::SettingsSave>().SetJoystickType(true);
    // The dynamic stick is hidden until a finger comes down.
    EXPECT_EQ(joystick.group->Alpha(), 0.0f);
    const Vector2 press{150.0f, 400.0f};
    Input::PushTouchDown(7, press);
    Game().Wait(0.3);
    EXPECT_LT(Vector2::Distance(rect.ScreenRect().Center(), press), 0.1f);
    EXPECT_EQ(joystick.group->Alpha(), 1.0f);
    // The stick has centred itself under the finger, so the offset is zero and the ship gets no
    // order from the press alone.
    EXPECT_FALSE(joystick.HasInput());

    // Boarding takes the stick away while the finger is still down. That counts as the fifth
    // release and sends the stick home, and lifting the finger afterwards must not be reported a
    // second time, which the last check confirms.
    joystick.SetBoardingMode(true);
    EXPECT_EQ(releases, 5);
    EXPECT_LT(Vector2::Distance(rect.ScreenRect().Center(), home), 0.1f);
    Input::PushTouchUp(7, press);
    joystick.SetBoardingMode(false);
    Game().Step(3);

    Play("tap Pause");
    EXPECT_EQ(releases, 5) << "A touch on a button is not the stick's";
}

TEST_F(SailingTest, TheCameraSeesAFoeAbeamAtGunRangeOnEveryScreen) {
    PutToSea();
    MoveTo({0.0f, -20.0f}, 0.0f);
    // The reach of the first ship's guns.
    float gunRange = 0.0f;
    for (const auto& side : PerRun<Content::TutorialCatalogue>().saveConfig.tutorialWeapons) {
        for (const auto& [spot, gun] : side.weapons) {
            gunRange = std::max(gunRange, gun->BaseStats().GetOr(StatsSystem::Data::WeaponStatType::Range));
        }
    }
    // With no guns found the range would be 0 and the checks below would hold for any camera.
    ASSERT_GT(gunRange, 40.0f);
    // Two tall, narrow screens and one of three to four; the narrowest shows the least to the
    // sides. The view is given two seconds to adapt to each size.
    for (const Vector2Int size : {Vector2Int{540, 960}, Vector2Int{450, 1050}, Vector2Int{768, 1024}}) {
        SCOPED_TRACE(size.x);
        Screen::SetSize(size);
        Player().SetCombat();
        Game().Wait(2.0);
        // Seen from the middle of the screen, where the camera keeps the ship.
        const auto across = [&](float distance) {
            return OnScreen(Position() + Vector3::Right * distance).x - OnScreen(Position()).x;
        };
        // The ship is in the middle, so half a screen width is the edge and a foe at gun range
        // must be drawn inside it on both sides. The hull check below bounds the zoom the other
        // way: the view may not be so wide that 11 units take up a tenth of the screen or less.
        EXPECT_LT(across(gunRange), 0.5f);
        EXPECT_GT(across(-gunRange), -0.5f);
        EXPECT_GT(across(11.0f), 0.1f) << "A hull's length";
    }
}

TEST_F(SailingTest, UnderFullSailTheShipStaysLargeUntilAFightWidensTheView) {
    PutToSea();
    MoveTo({0.0f, -20.0f}, 0.0f);
    // How wide a hull's length is drawn beside the ship, as a share of the screen.
    const auto hullWidth = [&] { return OnScreen(Position() + Vector3::Right * 11.0f).x - OnScreen(Position()).x; };
    Game().Wait(2.0);
    const float atRest = hullWidth();

    Play("stick 1 0\nwait 10"); // Out to sea.
    // Without real speed the comparison with the view at rest would prove nothing.
    ASSERT_GT(Velocity().Magnitude(), 5.0f);
    const float cruising = hullWidth();
    EXPECT_GT(cruising, 0.85f * atRest) << "Out of a fight, speed should not shrink the ship to a speck";

    Player().SetCombat();
    Play("wait 4");
    // The same factor serves both ways: cruising keeps more than 85 percent of the size at rest,
    // and a fight must bring it under 85 percent of the cruising size. A hull 0.20 wide at rest
    // must stay above 0.17 while cruising.
    EXPECT_LT(hullWidth(), 0.85f * cruising) << "A fight at speed sees further to the sides";
    Play("release");
}

TEST_F(SailingTest, TheSkyIsDrawnOnlyWhileTheViewReachesTheHorizon) {
    PutToSea();
    const Ref<MeshRenderer> dome = FindInScene<SkyDome>()->GetComponent<MeshRenderer>();
    Game().Wait(1.0);
    EXPECT_FALSE(dome->IsEnabled()) << "From above, at sea";
    Game().Wait(12.0); // The idle view leans in and looks out to the horizon.
    EXPECT_TRUE(dome->IsEnabled()) << "In the idle view";
    Play("tap 270 400\nwait 1.2");
    EXPECT_FALSE(dome->IsEnabled()) << "Back above the ship";
}

TEST_F(SailingTest, TheCameraAlwaysComesBackToTheShip) {
    PutToSea();
    CameraController& director = Resolve<CameraController>();
    const Transform& eye = director.GetTransform();
    // Taken before the idle view sets in, so that any later turn of more than one degree counts as
    // leaning in.
    const Quaternion gameplayRotation = eye.Rotation();
    const auto isLeaningIn = [&] { return Quaternion::Angle(eye.Rotation(), gameplayRotation) > 1.0f; };
    GameObject& pause = FindInScene<UI::Screens::GameScreen>()->pauseButton->GetGameObject();

    Game().Wait(12.0);
    EXPECT_TRUE(isLeaningIn());
    EXPECT_TRUE(IsCentred(Position()));
    EXPECT_FALSE(pause.IsActiveSelf());
    Play("tap 270 400\nwait 1.2");
    EXPECT_FALSE(isLeaningIn());
    EXPECT_TRUE(pause.IsActiveSelf());

    // The first pass keeps the target to the end; the second destroys it while the camera rests on
    // it, and the camera must find its own way back.
    for (const bool isTargetLost : {false, true}) {
        Game().Wait(10.0);
        ASSERT_TRUE(isLeaningIn());
        GameObject& target = GameObject::Create("Target");
        target.GetTransform().SetPosition({200.0f, 0.0f, 0.0f});
        director.FocusOn(target.GetTransform());
        // Checked without a step in between: taking a target has to end the idle view at once.
        EXPECT_FALSE(isLeaningIn());
        Game().Wait(2.5);
        EXPECT_TRUE(IsCentred(target.GetTransform().Position()));
        if (isTargetLost) {
            target.Destroy();
        }
        Game().Wait(isTargetLost ? 2.0 : 3.0);
        EXPECT_TRUE(IsCentred(Position()));
    }
}

TEST_F(SailingTest, TheWeatherChangesAndEndsWithItsScene) {
    PutToSea("Map_3");
    // The global values outlive the scenes, so the same object shows whether a new scene has
    // cleared what the old one left in it.
    const ShaderValues* const global = &ShaderValues::Global();
    const auto& showers = *FindInScene<EnvironmentTimeEffectController>();
    EXPECT_EQ(global->GetFloat("_Raindrops"), 0.0f);
    // The dry spell is followed by the change to rain; waiting for twice the length of the change
    // makes sure that it is complete.
    Game().Wait(showers.noRainTime + 2.0f * showers.transitionTime);
    EXPECT_EQ(global->GetFloat("_Raindrops"), 1.0f);
    EXPECT_FLOAT_EQ(global->GetFloat("_FogMinDistance"), showers.rainParameters.fogMinDistance);

    // PutToSea lets three seconds pass on the new sea, so a saved time within one second of this
    // moment belongs to the leaving of the old one.
    const DateTime lastAtSea = Time::UtcNow();
    PutToSea("Map_2");
    EXPECT_EQ(global->GetFloat("_Raindrops"), 0.0f);
    EXPECT_NEAR(Resolve<Saves::TimeSave>().LastGameplay().SecondsSince(lastAtSea), 0.0, 1.0);

    const auto& climate = *FindInScene<EnvironmentZoneController>();
    // Half-way through the band where one climate turns into the other the fog must be the mean of
    // both. With a start of 100 and a length of 50 the ship would be put at z = -125.
    MoveTo({0.0f, -climate.zoneDistantStart - climate.zoneDistantLength * 0.5f}, 0.0f);
    Game().Step(2);
    EXPECT_NEAR(global->GetFloat("_FogMinDistance"),
                (climate.defultParameters.fogMinDistance + climate.southParameters.fogMinDistance) * 0.5f, 0.5f);
}

TEST_F(SailingTest, AWakeLandsInTheWavePictureAndStirsTheWaterDrawnThere) {
    PutToSea();
    MoveTo({100.0f, -120.0f}, 90.0f);
    Play("stick 1 0\nwait 8");
    const auto& waves = *FindInScene<WaterWavesController>();
    const Vector3 ship = Position();
    const Vector3 ahead = Player().GetTransform().Forward();
    // One point lies on the track behind the ship and the other well to its side, where it has not
    // been. Both are compared in the wave picture and in the final image.
    const Vector3 astern = ship - ahead * 35.0f;
    const Vector3 abeam = ship + Vector3::Cross(Vector3::Up, ahead) * 45.0f;

    const Picture drawn = Game().Capture();
    const Picture marks = Game().GetRenderer().Capture(*waves.waveCamera);
    // The point must be projected with the camera that drew the picture, or the pixel read would
    // belong to another place.
    const auto at = [](const Picture& picture, const Camera& camera, Vector3 point) {
        const Vector3 pixel = camera.WorldToScreenPoint(point);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    EXPECT_GT(at(marks, *waves.waveCamera, astern).a, 60) << "the water the ship has just passed is stirred";
    EXPECT_EQ(at(marks, *waves.waveCamera, abeam).a, 0) << "open water is not";

    // The same moment with the wave picture emptied: only the water over the wake changes.
    for (const auto& layer : FindAllInScene<Transform>()) {
        if (layer->GetGameObject().GetLayer() == Layers::Waves) {
            layer->GetGameObject().SetActive(false);
        }
    }
    // No time passes between the two captures of the screen, so the hidden wave layer is what can
    // make them differ.
    const Picture calm = Game().Capture();
    const Camera& eye = *Camera::Main();
    // The most that any pixel changes close about the point, as the foam's pattern moves with the water.
    const auto difference = [&](Vector3 point) {
        const Vector3 pixel = eye.WorldToScreenPoint(point);
        int most = 0;
        // Searches 7 by 7 pixels and keeps the largest sum of the differences in red, green and
        // blue.
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                const int x = static_cast<int>(pixel.x) + dx;
                const int y = static_cast<int>(pixel.y) + dy;
                const Color32 before = drawn.At(x, y);
                const Color32 after = calm.At(x, y);
                most = std::max(most, std::abs(before.r - after.r) + std::abs(before.g - after.g) +
                                          std::abs(before.b - after.b));
            }
        }
        return most;
    };
    EXPECT_GT(difference(astern), 30);
    EXPECT_EQ(difference(abeam), 0);
}

TEST_F(SailingTest, AShipPutDownElsewhereLeavesNoWakeAcrossTheWaterBetween) {
    PutToSea();
    const Vector2 start{100.0f, -120.0f};
    MoveTo(start, 90.0f);
    Play("stick 1 0\nwait 8\nrelease");
    const auto& waves = *FindInScene<WaterWavesController>();
    // The middle of the track is also the middle of the straight line that the ship jumps back
    // along, so one point tells both whether the wake was wiped and whether the jump drew a new
    // one.
    const Vector3 between = Vector3::Lerp(Vector3::FromXZ(start), Position(), 0.5f);
    const auto stirred = [&] {
        const Picture marks = Game().GetRenderer().Capture(*waves.waveCamera);
        const Vector3 pixel = waves.waveCamera->WorldToScreenPoint(between);
        return marks.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).a;
    };
    // Without a wake here first, the zero expected at the end would mean nothing.
    ASSERT_GT(stirred(), 60) << "the ship's own track";

    // As a revive or a berth puts it down: what it sailed is wiped, and no track is drawn over the jump.
    MoveTo(start, 0.0f);
    Play("wait 1");
    EXPECT_EQ(stirred(), 0);
}

TEST_F(SailingTest, AShipPressedOnAShoreAtTheEdgeOfTheChartSailsAwayAgain) {
    PutToSea();
    Resolve<Corvane::Game::Wind>().SetDirection(Vector3::FromYaw(-14.0f));
    // Full sail along the outer shores of islands that the edge of the chart crosses; there the ship is turned back
    // into the land. Then the helm is put over towards open water. The first runs along the eastern ridge into the
    // cove at its waist, where the edge crosses the beach.
    struct Approach {
        // The headings are in degrees: the one the ship is put down with, the one it is steered by
        // into the land, and the one towards open water. The first two differ in the first
        // approach alone.
        Vector2 start;
        float startHeading;
        float pressHeading;
        float awayHeading;
    };
    const Approach approaches[] = {{{520.8f, 222.8f}, 13.0f, 73.0f, -40.0f},
                                   {{540.0f, -20.0f}, 135.0f, 135.0f, -60.0f},
                                   {{-500.0f, 60.0f}, -40.0f, -40.0f, 135.0f},
                                   {{-500.0f, -220.0f}, -130.0f, -130.0f, -90.0f}};
    for (const auto& [start, startHeading, pressHeading, awayHeading] : approaches) {
        MoveTo(start, startHeading);
        const Vector2 press = Vector3::FromYaw(pressHeading).XZ();
        // Forty seconds are long enough to run along the shore, so the ship's place is read
        // afterwards and not computed from the start.
        Play(fmt::format("stick {} {}\nwait 40", press.x, press.y));
        const Vector3 pressed = Position();
        const Vector2 away = Vector3::FromYaw(awayHeading).XZ();
        Play(fmt::format("stick {} {}\nwait 20\nrelease", away.x, away.y));
        EXPECT_GT(Vector3::Distance(Position(), pressed), 25.0f) << "Held at " << pressed.x << " " << pressed.z;
    }
}

} // namespace

} // namespace Tests
