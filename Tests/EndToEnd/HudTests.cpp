#include "Content/Kit/Theme.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/WorldText.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Markers/MarkersController.h"
#include "Scripts/Markers/UIMarker.h"
#include "Scripts/Markers/WorldMarker.h"
#include "Scripts/Port/ShipGranter.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/StatusEffects/InvulnerabilityEffect.h"
#include "Scripts/StatusEffects/PlayerStatusEffectsController.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/Structures/ZoneSign.h"
#include "Scripts/UI/Counters/Counter.h"
#include "Scripts/UI/Counters/CountersHandler.h"
#include "Scripts/UI/Health/AttachedHealthBar.h"
#include "Scripts/UI/Health/HealthBarsClearance.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UI/ShipOnScreen.h"
#include "Scripts/UI/ShownBounds.h"
#include "Scripts/UI/StatusEffects/StatusEffectCooldown.h"
#include "Scripts/UI/WindView.h"
#include "Scripts/Units/Enemies/EnemyShipUnitEntity.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/VFX/ArrowPointer.h"
#include "Scripts/VFX/PoolableBoardingText.h"
#include "Scripts/VFX/ReleaseHintService.h"
#include "Scripts/VFX/ReleaseHintView.h"
#include "Tests/EndToEnd/CargoTest.h"
#include "Tests/EndToEnd/PortTest.h"
#include "Tests/Support/ShownBounds.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;
using UI::StatusEffects::StatusEffectCooldown;

class HudAtSeaTest : public PortTest {
protected:
    /// The first sea on a screen of this size, with our ship beyond harm; its ships as they lie there.
    std::vector<Ref<Units::Enemies::EnemyShipUnitEntity>> SailTheFirstSea(Vector2Int size) {
        options.windowSize = size;
        RestartInPort();
        Play("load Map_1\nuntil hidden LoadingCurtain\nwait 2");
        Resolve<Units::Player::PlayerController>().unitEntity->SetInvulnerable(true);
        return FindAllInScene<Units::Enemies::EnemyShipUnitEntity>();
    }

    /// A foe with a wound, whose bar shows.
    static void Wound(Units::Enemies::EnemyShipUnitEntity& foe) {
        foe.healthComponent->ChangeHealth(-0.3f * foe.healthComponent->MaxHealth());
    }

    /// The first sea on a screen of this size, with two of its foes wounded, so that both bars show.
    std::pair<Units::Enemies::EnemyShipUnitEntity*, Units::Enemies::EnemyShipUnitEntity*>
    TwoWoundedFoes(Vector2Int size) {
        const auto enemies = SailTheFirstSea(size);
        EXPECT_GE(enemies.size(), 2u);
        if (enemies.size() < 2) {
            return {};
        }
        Wound(*enemies[0]);
        Wound(*enemies[1]);
        return {enemies[0].Get(), enemies[1].Get()};
    }

    /// Our hull's collider, whose box on the screen the bars keep off.
    Ref<Collider> OurHull() {
        return UI::SolidBodyOf(Resolve<Units::Player::PlayerController>().unitEntity->GetTransform());
    }

    /// Where the foe's bar is shown, in pixels, once it shows in full and off our ship, whose box it also gives.
    static std::pair<Rect, Rect> ShownOffOurShip(const Units::Enemies::EnemyShipUnitEntity& foe,
                                                 const Collider& ourHull) {
        const Ref<UI::Health::AttachedHealthBar> bar = foe.healthComponent->HealthBar();
        EXPECT_TRUE(bar && bar->IsVisible());
        if (!bar) {
            return {};
        }
        EXPECT_GT(bar->GetComponent<CanvasGroup>()->Alpha(), 0.95f);
        const Rect shown = ShownBounds(*bar->container);
        const Rect ours = UI::ShipOnScreen(ourHull, *Camera::Main()).value();
        EXPECT_FALSE(shown.Overlaps(ours)) << "The bar at " << shown.y << ".." << shown.Max().y
                                           << " lies on our ship at " << ours.y << ".." << ours.Max().y;
        return {shown, ours};
    }

    /// Lays the sea's largest foe just under the foot of the screen, lengthwise and across, and sees that no marker
    /// at the edge stands on what shows of her.
    void NoMarkerStandsOnTheShipAtTheFoot(std::string_view sea);

    /// Holds a foe this many units behind our ship along the screen's up, as the camera follows, for a second and a
    /// half.
    void HoldBehindUs(Units::Enemies::EnemyShipUnitEntity& foe, float behind) {
        for (int frame = 0; frame < 30; ++frame) {
            PlaceFromUs(foe, 0.0f, -behind);
            Game().Wait(0.05);
        }
    }

    /// Lays a foe so many world units right of our ship and up from it along the screen, at her own height.
    void PlaceFromUs(Units::Enemies::EnemyShipUnitEntity& foe, float across, float up) {
        const Transform& view = Camera::Main()->GetTransform();
        const Vector3 ours = Resolve<Units::Player::PlayerController>().unitEntity->GetTransform().Position();
        const Vector3 at =
            ours + view.Right().Horizontal().Normalized() * across + view.Up().Horizontal().Normalized() * up;
        foe.GetTransform().SetPosition({at.x, foe.GetTransform().Position().y, at.z});
    }

    /// Holds two foes where PlaceFromUs lays them, as the camera follows, for a second and a half.
    void HoldFromUs(Units::Enemies::EnemyShipUnitEntity& first, Vector2 firstAt,
                    Units::Enemies::EnemyShipUnitEntity& second, Vector2 secondAt) {
        for (int frame = 0; frame < 30; ++frame) {
            PlaceFromUs(first, firstAt.x, firstAt.y);
            PlaceFromUs(second, secondAt.x, secondAt.y);
            Game().Wait(0.05);
        }
    }

    /// Pixels to a unit of the widgets over the sea, in which a bar's move from its rest is given.
    static float PointsPerUnit() {
        const RectTransform& widgets = *FindInScene<UI::Screens::GameScreen>()->worldComponents;
        return widgets.ScreenRect().width / widgets.LocalRect().width;
    }

    /// Where a bar shows, in pixels, and where it would show at its rest, had it not been moved.
    static std::pair<Rect, Rect> ShownAndResting(const UI::Health::AttachedHealthBar& bar) {
        const Rect shown = ShownBounds(*bar.container);
        const Vector2 fromRest = bar.FromRest() * PointsPerUnit();
        return {shown, {shown.x - fromRest.x, shown.y - fromRest.y, shown.width, shown.height}};
    }
};

TEST_F(HudAtSeaTest, TheGoButtonLeadsToAHudThatShowsTheWindAndTheShipsEffects) {
    Play("until tappable Go\ntap Go\nuntil scene Map_1\nwait 0.5");

    Resolve<Corvane::Game::Wind>().SetDirection(Vector3::Right);
    Game().Step();
    EXPECT_LT(Vector3::Angle(FindInScene<UI::WindView>()->arrowRect->Up(), Vector3::Right), 0.1f);

    const auto effects = FindInScene<StatusEffects::PlayerStatusEffectsController>();
    ASSERT_TRUE(effects->Apply(std::make_shared<StatusEffects::InvulnerabilityEffect>(2.0f)));
    Game().Wait(0.5);
    const Ref<StatusEffectCooldown> icon = FindInScene<StatusEffectCooldown>();
    EXPECT_NEAR(icon->image->FillAmount(), 0.75f, 0.05f);
    EXPECT_FALSE(icon->stackText->IsActiveAndEnabled());
    Game().Wait(2.0);
    EXPECT_FALSE(FindInScene<StatusEffectCooldown>());
}

namespace {

/// Where a ship's hull is on screen, in pixels, unless its middle is out of view.
std::optional<Rect> HullOnScreen(const Units::UnitEntity& ship) {
    const Camera& camera = *Camera::Main();
    const Ref<Collider> hull = ship.GetRigidbody() ? ship.GetRigidbody()->GetComponent<Collider>() : nullptr;
    const Vector3 middle = camera.WorldToViewportPoint(ship.GetTransform().Position());
    if (!hull || middle.z < 0.0f || middle.x < 0.0f || middle.x > 1.0f || middle.y < 0.0f || middle.y > 1.0f) {
        return std::nullopt;
    }
    const Bounds box = hull->WorldBounds();
    Vector2 low = camera.WorldToScreenPoint(box.min).XY();
    Vector2 high = low;
    for (const Vector3 corner :
         {box.min, box.max, Vector3{box.min.x, box.min.y, box.max.z}, Vector3{box.max.x, box.min.y, box.min.z},
          Vector3{box.min.x, box.max.y, box.max.z}, Vector3{box.max.x, box.max.y, box.min.z}}) {
        const Vector2 at = camera.WorldToScreenPoint(corner).XY();
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    return Rect::FromMinMax(low, high);
}

/// Where the hulls of the enemy ships in view are on screen, in pixels. One whose middle is out of view has a marker
/// of its own, which may point at what shows of it.
std::vector<Rect> HullsOnScreen() {
    std::vector<Rect> hulls;
    for (const Ref<Units::Enemies::EnemyShipUnitEntity>& enemy :
         FindAllInScene<Units::Enemies::EnemyShipUnitEntity>()) {
        if (const std::optional<Rect> hull = HullOnScreen(*enemy)) {
            hulls.push_back(*hull);
        }
    }
    return hulls;
}

} // namespace

TEST_F(HudAtSeaTest, MarkersAtTheEdgeCoverNeitherEachOtherNorTheControls) {
    for (const Vector2Int size : {Vector2Int{540, 960}, Vector2Int{720, 960}}) {
        SCOPED_TRACE(size.x);
        options.windowSize = size;
        RestartInPort();
        // The third sea starts with a crowd of ships all round the harbour.
        Play("load Map_3\nuntil hidden LoadingCurtain\nwait 2");
        const auto& screen = *FindInScene<UI::Screens::GameScreen>();
        // More than the game shows at once, so that the edges are crowded and their layout is put to the test.
        screen.markersController->mostEdgeMarkers = 6;
        // The blueprint counters wait unseen below the wind until one is picked up.
        RectTransform& currencies = *RectTransform::Of(*screen.countersHandler->counters.front()).ParentRect();
        const std::vector<Ref<RectTransform>> controls{
            RectTransform::Of(*screen.joystick), RectTransform::Of(*screen.pauseButton),
            RectTransform::Of(*screen.windView), currencies, screen.questlinePanel};

        size_t mostShown = 0;
        for (int look = 0; look < 8; ++look) {
            Play(look % 2 == 0 ? "stick 0.6 1\nwait 1.5" : "release\nwait 1");
            std::vector<Rect> shown;
            for (const Ref<Markers::UIMarker>& marker : FindAllInScene<Markers::UIMarker>()) {
                if (marker->GetTransform().LocalScale() == Vector3::One) {
                    shown.push_back(ShownBounds(RectTransform::Of(*marker)));
                }
            }
            mostShown = std::max(mostShown, shown.size());
            std::vector<Rect> pointers;
            for (const Ref<Markers::WorldMarker>& pointer : FindAllInScene<Markers::WorldMarker>()) {
                if (pointer->pointer->GetGameObject().IsActiveInHierarchy()) {
                    const Camera& camera = *Camera::Main();
                    const Vector3 icon = pointer->iconSprite->GetTransform().Position();
                    const Vector2 centre = camera.WorldToScreenPoint(icon).XY();
                    const float radius = Vector2::Distance(
                        camera.WorldToScreenPoint(icon + camera.GetTransform().Right() * pointer->footprintRadius).XY(),
                        centre);
                    pointers.push_back({centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius});
                }
            }
            const Rect screenRect{0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)};
            const std::vector<Rect> hulls = HullsOnScreen();
            for (size_t i = 0; i < shown.size(); ++i) {
                for (const Rect& hull : hulls) {
                    EXPECT_FALSE(shown[i].Overlaps(hull)) << "Marker " << i << " covers a ship on screen at " << look;
                }
                EXPECT_EQ(shown[i].Intersection(screenRect), shown[i]) << "Marker " << i << " is cut off";
                for (size_t j = i + 1; j < shown.size(); ++j) {
                    EXPECT_FALSE(shown[i].Overlaps(shown[j])) << "Markers " << i << " and " << j << " at " << look;
                }
                for (const Rect& pointer : pointers) {
                    EXPECT_FALSE(shown[i].Overlaps(pointer)) << "Marker " << i << " covers a pointer at " << look;
                }
                for (const Ref<RectTransform>& control : controls) {
                    if (control->GetGameObject().IsActiveInHierarchy()) {
                        EXPECT_FALSE(shown[i].Overlaps(ShownBounds(*control)))
                            << "Marker " << i << " covers " << control->GetGameObject().Name() << " at " << look;
                    }
                }
            }
        }
        EXPECT_GE(mostShown, 4u) << "Too few markers to crowd the edge";
    }
}

TEST_F(HudAtSeaTest, AMarkerAtTheEdgeStepsAsideForAShipInViewThere) {
    options.windowSize = {540, 960};
    RestartInPort();
    Play("load Map_3\nuntil hidden LoadingCurtain\nwait 2");
    FindInScene<UI::Screens::GameScreen>()->markersController->mostEdgeMarkers = 20;
    const auto enemies = FindAllInScene<Units::Enemies::EnemyShipUnitEntity>();
    ASSERT_GE(enemies.size(), 2u);
    const Camera& camera = *Camera::Main();
    const Vector3 player = Resolve<Units::Player::PlayerController>().GetTransform().Position();
    const Vector3 left = -camera.GetTransform().Right().Horizontal().Normalized();
    // One ship lies in view by the left edge, level with the player, and another beyond it out of view, whose marker
    // would stand on the first.
    const auto atViewport = [&](float x) {
        float reach = 0.0f;
        while (camera.WorldToViewportPoint(player + left * reach).x > x) {
            reach += 0.5f;
        }
        return player + left * reach;
    };
    const Vector3 inView = atViewport(0.1f);
    const Vector3 beyond = player + (atViewport(0.0f) - player) * 1.6f;
    enemies[0]->GetTransform().SetPosition(inView);
    enemies[1]->GetTransform().SetPosition(beyond);
    size_t shown = 0;
    for (int frame = 0; frame < 10; ++frame) {
        enemies[0]->GetTransform().SetPosition(inView);
        enemies[1]->GetTransform().SetPosition(beyond);
        Game().Step();
        const std::vector<Rect> hulls = HullsOnScreen();
        for (const Ref<Markers::UIMarker>& marker : FindAllInScene<Markers::UIMarker>()) {
            if (marker->GetTransform().LocalScale() != Vector3::One) {
                continue;
            }
            ++shown;
            for (const Rect& hull : hulls) {
                EXPECT_FALSE(ShownBounds(RectTransform::Of(*marker)).Overlaps(hull)) << "At frame " << frame;
            }
        }
    }
    EXPECT_GT(shown, 0u);
}

/// On a tall screen the camera looks down steeply at the foot of the picture: a ship there, whose middle has just gone
/// under the edge, is close to the lens and drawn large, her rigging running far off the screen. The player sees her,
/// so no flag stands on her: none where much of her shows, and her own steps aside where only a strip of her does.
TEST_F(HudAtSeaTest, NoMarkerAtTheEdgeStandsOnAShipThatShowsAtTheFootOfATallScreen) {
    options.windowSize = {540, 1260};
    // The first sea's small ships, and the third sea's ships of the line.
    for (const std::string_view sea : {"Map_1", "Map_3"}) {
        SCOPED_TRACE(sea);
        NoMarkerStandsOnTheShipAtTheFoot(sea);
    }
}

void HudAtSeaTest::NoMarkerStandsOnTheShipAtTheFoot(std::string_view sea) {
    RestartInPort();
    Play(fmt::format("load {}\nuntil hidden LoadingCurtain\nwait 2", sea));
    FindInScene<UI::Screens::GameScreen>()->markersController->mostEdgeMarkers = 20;
    Ref<Units::Enemies::EnemyShipUnitEntity> foe;
    Ref<Collider> hull;
    for (const Ref<Units::Enemies::EnemyShipUnitEntity>& enemy :
         FindAllInScene<Units::Enemies::EnemyShipUnitEntity>()) {
        const Ref<Collider> body = UI::SolidBodyOf(enemy->GetTransform());
        if (body && (!hull || body->WorldBounds().Size().Magnitude() > hull->WorldBounds().Size().Magnitude())) {
            foe = enemy;
            hull = body;
        }
    }
    ASSERT_TRUE(hull);
    const Camera& camera = *Camera::Main();
    const Transform& ship = Resolve<Units::Player::PlayerController>().unitEntity->GetTransform();
    const Rect screen{0.0f, 0.0f, 540.0f, 1260.0f};
    // Down the screen from our ship until her middle is under the edge by this share of the screen.
    const auto under = [&](float beyond) {
        const Vector3 screenDown = -camera.GetTransform().Up().Horizontal().Normalized();
        float reach = 0.0f;
        while (camera.WorldToViewportPoint(ship.Position() + screenDown * reach).y > -beyond) {
            reach += 0.25f;
        }
        const Vector3 at = ship.Position() + screenDown * reach;
        return Vector3{at.x, foe->GetTransform().Position().y, at.z};
    };
    float tallest = 0.0f;
    for (const float across : {0.0f, 1.0f}) {
        for (const float beyond : {0.02f, 0.1f}) {
            SCOPED_TRACE(fmt::format("{} across, {} under", across, beyond));
            for (int frame = 0; frame < 20; ++frame) {
                const Vector3 heading =
                    camera.GetTransform().Up().Horizontal().Normalized() + camera.GetTransform().Right() * across;
                foe->GetTransform().SetPositionAndRotation(under(beyond), Quaternion::LookRotation(heading));
                Game().Wait(0.05);
            }
            const Rect shown = UI::ShipOnScreen(*hull, camera).value().Intersection(screen);
            tallest = std::max(tallest, shown.height);
            for (const Ref<Markers::UIMarker>& marker : FindAllInScene<Markers::UIMarker>()) {
                if (marker->GetTransform().LocalScale() == Vector3::One && !shown.IsEmpty()) {
                    EXPECT_FALSE(ShownBounds(RectTransform::Of(*marker)).Overlaps(shown))
                        << "A marker stands on her, over " << shown.x << " " << shown.y << " " << shown.width << "x"
                        << shown.height;
                }
            }
        }
    }
    EXPECT_GT(tallest, 0.1f * screen.height) << "She hardly showed: the case is not made";
}

/// Where the home jetty's pointer stands, a ship lies alongside ours; the pointer steps out past her, and past the
/// bars over the ships, rather than be drawn over them.
TEST_F(HudAtSeaTest, PointersAroundTheShipStayOffTheShipsInViewAndTheirBars) {
    const auto enemies = SailTheFirstSea({540, 960});
    auto& player = Resolve<Units::Player::PlayerController>();
    const auto jetties = FindAllInScene<Structures::Jetty>();
    const auto home = std::ranges::find_if(jetties, [](auto jetty) { return jetty->loadSceneOnDock; });
    ASSERT_NE(home, jetties.end());
    const auto shownPointers = [] {
        std::vector<Ref<Markers::WorldMarker>> shown;
        for (const Ref<Markers::WorldMarker>& pointer : FindAllInScene<Markers::WorldMarker>()) {
            if (pointer->pointer->GetGameObject().IsActiveInHierarchy()) {
                shown.push_back(pointer);
            }
        }
        return shown;
    };
    for (float off = 60.0f; off < 300.0f && shownPointers().empty(); off += 20.0f) {
        player.Teleport((*home)->GetTransform().TransformPoint({0.0f, 0.0f, off}).Horizontal(), Quaternion::Identity);
        Game().Step(3);
    }
    // The camera catches up with the ship that leapt.
    Play("wait 2");
    const auto pointers = shownPointers();
    ASSERT_FALSE(pointers.empty()) << "No pointer showed off the home jetty";
    const Vector3 icon = pointers.front()->iconSprite->GetTransform().Position();
    ASSERT_FALSE(enemies.empty());

    const Camera& camera = *Camera::Main();
    const Ref<RectTransform> widgets = FindInScene<UI::Screens::GameScreen>()->worldComponents;
    size_t looked = 0;
    for (int frame = 0; frame < 10; ++frame) {
        enemies.front()->GetTransform().SetPosition({icon.x, enemies.front()->GetTransform().Position().y, icon.z});
        Game().Step();
        std::vector<Rect> taken = HullsOnScreen();
        ASSERT_FALSE(taken.empty()) << "The ship alongside is out of view";
        taken.push_back(HullOnScreen(*player.unitEntity).value());
        const size_t hulls = taken.size();
        for (int i = 0; i < widgets->ChildCount(); ++i) {
            const Transform& widget = widgets->Child(i);
            const Ref<CanvasGroup> group = widget.GetComponent<CanvasGroup>();
            if (widget.GetGameObject().IsActiveInHierarchy() && (!group || group->Alpha() > 0.02f)) {
                taken.push_back(ShownBounds(RectTransform::Of(widget)));
            }
        }
        for (const Ref<Markers::WorldMarker>& pointer : shownPointers()) {
            ++looked;
            const Vector3 at = pointer->iconSprite->GetTransform().Position();
            const Vector2 centre = camera.WorldToScreenPoint(at).XY();
            const float radius = Vector2::Distance(
                camera.WorldToScreenPoint(at + camera.GetTransform().Right() * pointer->footprintRadius).XY(), centre);
            const Rect covered{centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius};
            for (size_t i = 0; i < taken.size(); ++i) {
                EXPECT_FALSE(covered.Overlaps(taken[i]))
                    << "At frame " << frame << ", " << (i < hulls ? "a hull" : "a bar") << " at " << taken[i].x << " "
                    << taken[i].y << " " << taken[i].width << " " << taken[i].height << ", the pointer at " << covered.x
                    << " " << covered.y;
            }
        }
    }
    EXPECT_GT(looked, 0u);
}

/// The hint to let go stands under our ship, where the pointer to a place behind her would lie: the pointer steps
/// out past the hint, as past a bar, rather than be drawn under its hand.
TEST_F(HudAtSeaTest, PointersAroundTheShipStepPastTheHintToLetGo) {
    SailTheFirstSea({540, 960});
    auto& player = Resolve<Units::Player::PlayerController>();
    const auto jetties = FindAllInScene<Structures::Jetty>();
    const auto home = std::ranges::find_if(jetties, [](auto jetty) { return jetty->loadSceneOnDock; });
    ASSERT_NE(home, jetties.end());
    const Ref<VFX::ReleaseHintView> hint = FindInScene<UI::Screens::GameScreen>()->releaseHint;
    Resolve<VFX::ReleaseHintService>().Show(player);
    const Camera& camera = *Camera::Main();
    size_t looked = 0;
    // The jetty behind our ship, out of view, where its pointer turns down the screen.
    for (const float bearing : {140.0f, 150.0f, 160.0f, 170.0f, 190.0f, 200.0f, 210.0f, 220.0f}) {
        for (const float reach : {88.0f, 94.0f, 99.0f}) {
            SCOPED_TRACE(bearing);
            const Vector3 away = Quaternion::Euler(0.0f, bearing, 0.0f) * Vector3::Forward * reach;
            player.Teleport(((*home)->GetTransform().Position() - away).Horizontal(), Quaternion::Identity);
            Play("wait 2");
            ASSERT_TRUE(hint->GetGameObject().IsActiveInHierarchy());
            const Rect taken = ShownBounds(RectTransform::Of(*hint));
            for (const Ref<Markers::WorldMarker>& pointer : FindAllInScene<Markers::WorldMarker>()) {
                if (!pointer->pointer->GetGameObject().IsActiveInHierarchy()) {
                    continue;
                }
                const Vector3 at = pointer->iconSprite->GetTransform().Position();
                const Vector2 centre = camera.WorldToScreenPoint(at).XY();
                const float radius = Vector2::Distance(
                    camera.WorldToScreenPoint(at + camera.GetTransform().Right() * pointer->footprintRadius).XY(),
                    centre);
                const Rect covered{centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius};
                ++looked;
                EXPECT_FALSE(covered.Overlaps(taken))
                    << "The pointer at " << covered.x << " " << covered.y << " lies on the hint at " << taken.x << " "
                    << taken.y << " " << taken.width << "x" << taken.height;
            }
        }
    }
    EXPECT_GT(looked, 0u) << "No pointer showed: the case is not made";
}

/// In a ram or a boarding a foe lies just below ours on the screen, where the bar over her would lie across our masts
/// and sails: it stands clear of them instead, shown in full with its crew count, and comes back to her place as she
/// falls back.
TEST_F(HudAtSeaTest, TheBarOfAFoeAlongsideStandsOverOurRigging) {
    const auto enemies = SailTheFirstSea({540, 960});
    ASSERT_FALSE(enemies.empty());
    Units::Enemies::EnemyShipUnitEntity& foe = *enemies.front();
    Wound(foe);

    const Ref<Collider> ourHull = OurHull();
    ASSERT_TRUE(ourHull);
    const float pointsPerUnit = PointsPerUnit();
    int lifted = 0;
    for (const float behind : {4.0f, 7.0f, 10.0f, 13.0f}) {
        SCOPED_TRACE(behind);
        HoldBehindUs(foe, behind);
        const auto [shown, ours] = ShownOffOurShip(foe, *ourHull);
        const Vector2 fromRest = foe.healthComponent->HealthBar()->FromRest() * pointsPerUnit;
        const Rect resting = ShownAndResting(*foe.healthComponent->HealthBar()).second;
        if (resting.Overlaps(ours)) {
            ++lifted;
            // Just over the masthead, not flung up the screen.
            EXPECT_LT(shown.y - ours.Max().y, 40.0f * pointsPerUnit);
        } else {
            EXPECT_LT(fromRest.Magnitude(), 4.0f) << "A bar clear of our ship stands where it rests";
        }
    }
    EXPECT_GE(lifted, 1) << "The foe never came where her bar would lie on our ship";

    // She falls back, and the bar comes down to her.
    HoldBehindUs(foe, 40.0f);
    ASSERT_TRUE(foe.healthComponent->HealthBar()->IsVisible());
    EXPECT_LT(foe.healthComponent->HealthBar()->FromRest().Magnitude() * pointsPerUnit, 4.0f);
}

/// Our bar hangs under our hull, where it leaves room over her for a foe's alongside, and just under it: from the
/// smallest of our ships to the largest, whichever way she lies.
TEST_F(HudAtSeaTest, OurBarHangsJustUnderOurHull) {
    for (const char* ship : {"player_tartane", "player_frigate", "player_shipoftheline"}) {
        SCOPED_TRACE(ship);
        Port::ShipGranter(Resolve<Saves::ShipsSave>())
            .GrantShip(*Resolve<Corvane::Game::GameSettings>().GetShipByID(ship), nullptr);
        SailTheFirstSea({540, 960});
        auto& player = Resolve<Units::Player::PlayerController>();
        player.unitEntity->SetInvulnerable(false);
        player.unitEntity->healthComponent->ChangeHealth(-0.3f * player.unitEntity->healthComponent->MaxHealth());
        player.unitEntity->SetInvulnerable(true);
        const Vector3 at = player.GetTransform().Position();
        const float pointsPerUnit = PointsPerUnit();
        // Lengthwise on the screen her hull reaches lowest; across it, her bar stays where it was.
        for (const auto& [heading, isLengthwise] : {std::pair{0.0f, true}, {90.0f, false}, {180.0f, true}}) {
            SCOPED_TRACE(heading);
            player.Teleport(at, Quaternion::Euler(0.0f, heading, 0.0f));
            Play("wait 1.5");
            const Rect bar = ShownBounds(*player.unitEntity->healthComponent->HealthBar()->container);
            const Rect ours = UI::ShipOnScreen(*OurHull(), *Camera::Main()).value();
            EXPECT_GE(ours.y, bar.Max().y) << "The bar lies on our hull";
            if (isLengthwise) {
                EXPECT_LT(ours.y - bar.Max().y, Content::Kit::Margin * pointsPerUnit) << "The bar hangs far below her";
            }
        }
    }
}

/// A foe just below ours on the screen keeps her bar by her own ship, clear of ours: over our masthead it would stand
/// far from her, beside the bar of any foe ahead, and read as that ship's.
TEST_F(HudAtSeaTest, TheBarOfAFoeBelowUsStaysByHerAndOffOurShip) {
    const auto enemies = SailTheFirstSea({540, 960});
    ASSERT_FALSE(enemies.empty());
    Units::Enemies::EnemyShipUnitEntity& foe = *enemies.front();
    Wound(foe);
    const Ref<Collider> ourHull = OurHull();
    ASSERT_TRUE(ourHull);
    const Camera& camera = *Camera::Main();
    for (const float behind : {7.0f, 10.0f}) {
        SCOPED_TRACE(behind);
        HoldBehindUs(foe, behind);
        const auto [shown, ours] = ShownOffOurShip(foe, *ourHull);
        const Vector2 hers = camera.WorldToScreenPoint(foe.GetTransform().Position()).XY();
        const Vector2 masthead{ours.Center().x, ours.Max().y};
        EXPECT_LT(Vector2::Distance(shown.Center(), hers), Vector2::Distance(shown.Center(), masthead))
            << "The bar at " << shown.Center().x << " " << shown.Center().y << " stands nearer our masthead";
    }
}

/// A second foe close by, astern of the one alongside or ahead of us, has her bar where the first one's is lifted to:
/// the lifted bar stands over hers, and both show in full, neither on our ship nor on the other.
TEST_F(HudAtSeaTest, TheBarLiftedOverOurRiggingStacksOverASecondFoesBar) {
    const auto [first, other] = TwoWoundedFoes({540, 960});
    ASSERT_TRUE(first && other);
    Units::Enemies::EnemyShipUnitEntity& alongside = *first;
    Units::Enemies::EnemyShipUnitEntity& second = *other;
    const Ref<Collider> ourHull = OurHull();
    ASSERT_TRUE(ourHull);
    const Camera& camera = *Camera::Main();
    for (const float ahead : {-10.0f, 6.0f, 10.0f, 14.0f, 18.0f}) {
        SCOPED_TRACE(ahead);
        HoldFromUs(alongside, {0.0f, -7.0f}, second, {0.0f, ahead});
        const Rect ours = UI::ShipOnScreen(*ourHull, camera).value();
        std::vector<Rect> bars;
        for (const auto* foe : {&alongside, &second}) {
            const Ref<UI::Health::AttachedHealthBar> bar = foe->healthComponent->HealthBar();
            ASSERT_TRUE(bar && bar->IsVisible());
            EXPECT_GT(bar->GetComponent<CanvasGroup>()->Alpha(), 0.95f)
                << (foe == &second ? "The second" : "The first");
            bars.push_back(ShownBounds(*bar->container));
            EXPECT_FALSE(bars.back().Overlaps(ours)) << "A bar lies on our ship";
        }
        EXPECT_FALSE(bars[0].Overlaps(bars[1])) << "The bars lie one on the other";
    }
}

/// Two foes sail one up the screen from the other, away from us: the bar over the lower one would lie on the stern of
/// the upper one. It stands under its own ship's hull instead, shown in full, on neither ship.
TEST_F(HudAtSeaTest, AFoesBarStaysOffTheShipUpTheScreenFromHer) {
    const auto [first, other] = TwoWoundedFoes({720, 960});
    ASSERT_TRUE(first && other);
    Units::Enemies::EnemyShipUnitEntity& lower = *first;
    Units::Enemies::EnemyShipUnitEntity& upper = *other;
    const Camera& camera = *Camera::Main();
    int wouldLie = 0;
    for (const float apart : {7.0f, 10.0f, 13.0f, 16.0f}) {
        SCOPED_TRACE(apart);
        HoldFromUs(lower, {24.0f, 8.0f}, upper, {24.0f, 8.0f + apart});
        const Ref<UI::Health::AttachedHealthBar> bar = lower.healthComponent->HealthBar();
        ASSERT_TRUE(bar && bar->IsVisible());
        EXPECT_GT(bar->GetComponent<CanvasGroup>()->Alpha(), 0.95f);
        const auto [shown, resting] = ShownAndResting(*bar);
        const Rect theOther = UI::ShipOnScreen(*UI::SolidBodyOf(upper.GetTransform()), camera).value();
        wouldLie += resting.Overlaps(theOther) ? 1 : 0;
        EXPECT_FALSE(shown.Overlaps(theOther))
            << "The bar at " << shown.y << ".." << shown.Max().y << " lies on the other ship at " << theOther.y << ".."
            << theOther.Max().y;
        EXPECT_LT(Vector2::Distance(shown.Center(), camera.WorldToScreenPoint(lower.GetTransform().Position()).XY()),
                  Vector2::Distance(shown.Center(), camera.WorldToScreenPoint(upper.GetTransform().Position()).XY()))
            << "The bar stands nearer the other ship than her own";
    }
    EXPECT_GE(wouldLie, 1) << "The ships never came where the bar would lie on the other";
}

/// Two foes sail close together just up the screen from us, one a little higher and to the side: the bar over the
/// lower one would lie on the hull and sails of the other, and under her own hull lies our ship. It waits until they
/// part, as a bar that another would cover does, while the other's bar, on no ship, stays.
TEST_F(HudAtSeaTest, AFoesBarThatCanGoNowhereElseWaitsOffTheShipThatItWouldLieOn) {
    const auto [first, other] = TwoWoundedFoes({540, 960});
    ASSERT_TRUE(first && other);
    Units::Enemies::EnemyShipUnitEntity& lower = *first;
    Units::Enemies::EnemyShipUnitEntity& upper = *other;
    const Camera& camera = *Camera::Main();
    int wouldLie = 0;
    for (const float aside : {-9.0f, -6.0f, 6.0f, 9.0f}) {
        SCOPED_TRACE(aside);
        HoldFromUs(lower, {0.0f, 12.0f}, upper, {aside, 20.0f});
        const Ref<UI::Health::AttachedHealthBar> bar = lower.healthComponent->HealthBar();
        const Ref<UI::Health::AttachedHealthBar> theOthersBar = upper.healthComponent->HealthBar();
        ASSERT_TRUE(bar && bar->IsVisible() && theOthersBar && theOthersBar->IsVisible());
        const auto [shown, resting] = ShownAndResting(*bar);
        const Rect theOther = UI::ShipOnScreen(*UI::SolidBodyOf(upper.GetTransform()), camera).value();
        wouldLie += resting.Overlaps(theOther) ? 1 : 0;
        EXPECT_FALSE(shown.Overlaps(theOther) && bar->GetComponent<CanvasGroup>()->Alpha() > 0.05f)
            << "The bar at " << shown.x << ".." << shown.Max().x << ", " << shown.y << ".." << shown.Max().y
            << " shows on the other ship at " << theOther.x << ".." << theOther.Max().x << ", " << theOther.y << ".."
            << theOther.Max().y;
        if (!ShownBounds(*theOthersBar->container).Overlaps(UI::ShipOnScreen(*OurHull(), camera).value())) {
            EXPECT_GT(theOthersBar->GetComponent<CanvasGroup>()->Alpha(), 0.95f) << "The other ship's bar went too";
        }
    }
    EXPECT_GE(wouldLie, 1) << "The ships never came where the bar would lie on the other";
}

/// Three foes close together up the screen from us, in a column, a line abreast and a knot: the bars that show lie on
/// no other bar, and each stands nearer its own ship than any other, so that none reads as another's. Those that
/// would lie on a neighbour wait until the ships part.
TEST_F(HudAtSeaTest, TheBarsOfThreeFoesCloseTogetherStandEachByHerOwnShip) {
    const auto enemies = SailTheFirstSea({540, 960});
    ASSERT_GE(enemies.size(), 3u);
    const std::array<Units::Enemies::EnemyShipUnitEntity*, 3> foes{enemies[0].Get(), enemies[1].Get(),
                                                                   enemies[2].Get()};
    for (auto* foe : foes) {
        Wound(*foe);
    }
    const Camera& camera = *Camera::Main();
    using Layout = std::array<Vector2, 3>;
    for (const Layout& layout : {Layout{Vector2{0, 22}, Vector2{0, 32}, Vector2{0, 42}},
                                 Layout{Vector2{-12, 28}, Vector2{0, 28}, Vector2{12, 28}},
                                 Layout{Vector2{-6, 24}, Vector2{6, 27}, Vector2{0, 35}},
                                 Layout{Vector2{-4, 22}, Vector2{5, 30}, Vector2{-3, 38}}}) {
        SCOPED_TRACE(::testing::Message() << layout[0].x << "," << layout[0].y << " " << layout[1].x << ","
                                          << layout[1].y << " " << layout[2].x << "," << layout[2].y);
        for (int frame = 0; frame < 30; ++frame) {
            for (size_t index = 0; index < foes.size(); ++index) {
                PlaceFromUs(*foes[index], layout[index].x, layout[index].y);
            }
            Game().Wait(0.05);
        }
        std::vector<std::pair<size_t, Rect>> shown;
        for (size_t index = 0; index < foes.size(); ++index) {
            const Ref<UI::Health::AttachedHealthBar> bar = foes[index]->healthComponent->HealthBar();
            if (bar && bar->IsVisible() && bar->GetComponent<CanvasGroup>()->Alpha() > 0.05f) {
                shown.emplace_back(index, ShownBounds(*bar->container));
            }
        }
        EXPECT_FALSE(shown.empty());
        for (const auto& [index, box] : shown) {
            for (size_t other = 0; other < foes.size(); ++other) {
                if (other != index) {
                    const Vector2 own = camera.WorldToScreenPoint(foes[index]->GetTransform().Position()).XY();
                    const Vector2 theirs = camera.WorldToScreenPoint(foes[other]->GetTransform().Position()).XY();
                    EXPECT_LT(Vector2::Distance(box.Center(), own), Vector2::Distance(box.Center(), theirs))
                        << "Bar " << index << " stands nearer ship " << other;
                }
            }
            for (const auto& [otherIndex, otherBox] : shown) {
                EXPECT_TRUE(otherIndex == index || !box.Overlaps(otherBox))
                    << "Bars " << index << " and " << otherIndex;
            }
        }
    }
}

/// Three foes lie still in a knot up the screen from us, by the jetty, where their hulls rock against it and one
/// another and their masts sway into and out of one another's bars: which bars show and which wait is settled once, and
/// holds while the ships lie as they are. A bar that came and went with each sway would blink.
TEST_F(HudAtSeaTest, TheBarsOfThreeFoesLyingStillInAKnotNeitherComeNorGo) {
    const auto enemies = SailTheFirstSea({540, 960});
    ASSERT_GE(enemies.size(), 3u);
    // A finger on the joystick, steering nowhere, keeps the camera from idling, which would hide the bars.
    Play("stick 0 0");
    const std::array<Units::Enemies::EnemyShipUnitEntity*, 3> foes{enemies[0].Get(), enemies[1].Get(),
                                                                   enemies[2].Get()};
    std::array<Quaternion, 3> headings;
    for (size_t index = 0; index < foes.size(); ++index) {
        Wound(*foes[index]);
        headings[index] = foes[index]->GetTransform().Rotation();
    }
    constexpr double Frame = 0.05;
    constexpr int Settling = 20; // Frames for the bars to come to where they stand.
    using Layout = std::array<Vector2, 3>;
    for (const Layout& layout : {Layout{Vector2{10, 28.5f}, Vector2{15, 23}, Vector2{3, 21.5f}},
                                 Layout{Vector2{-3.5f, 29}, Vector2{-4.5f, 16.5f}, Vector2{1.5f, 20.5f}}}) {
        SCOPED_TRACE(::testing::Message() << layout[0].x << "," << layout[0].y << " " << layout[1].x << ","
                                          << layout[1].y << " " << layout[2].x << "," << layout[2].y);
        std::array<std::optional<bool>, 3> wasShown;
        std::vector<std::string> changes;
        size_t shownAtAll = 0;
        // Six seconds of the ships held where they lie, heading as they did, after the settling.
        for (int frame = 0; frame < Settling + 120; ++frame) {
            for (size_t index = 0; index < foes.size(); ++index) {
                PlaceFromUs(*foes[index], layout[index].x, layout[index].y);
                foes[index]->GetTransform().SetRotation(headings[index]);
            }
            Game().Wait(Frame);
            if (frame < Settling) {
                continue;
            }
            for (size_t index = 0; index < foes.size(); ++index) {
                const Ref<UI::Health::AttachedHealthBar> bar = foes[index]->healthComponent->HealthBar();
                ASSERT_TRUE(bar && bar->IsVisible()) << "Bar " << index << " is off the screen";
                const bool isShown = bar->GetComponent<CanvasGroup>()->Alpha() > 0.5f;
                shownAtAll += isShown ? 1 : 0;
                if (wasShown[index] && *wasShown[index] != isShown) {
                    changes.push_back(fmt::format("bar {} {} at {:.2f} s", index, isShown ? "came" : "went",
                                                  (frame - Settling) * Frame));
                }
                wasShown[index] = isShown;
            }
        }
        EXPECT_GT(shownAtAll, 0u) << "No bar showed";
        EXPECT_TRUE(changes.empty()) << changes.size() << " changes: " << fmt::format("{}", fmt::join(changes, ", "));
    }
}

/// A beaten ship that can be boarded has a label over her that says so, where her bar would lie across it: the bar
/// stands over the label.
TEST_F(HudAtSeaTest, TheBarOfAShipThatCanBeBoardedStandsOverTheLabelThatSaysSo) {
    const auto enemies = SailTheFirstSea({540, 960});
    ASSERT_FALSE(enemies.empty());
    Units::Enemies::EnemyShipUnitEntity& foe = *enemies.front();
    Wound(foe);
    auto& player = Resolve<Units::Player::PlayerController>();
    const Camera& camera = *Camera::Main();
    for (const Vector3 away : {Vector3{0.0f, 0.0f, 30.0f}, Vector3{-25.0f, 0.0f, 10.0f}}) {
        SCOPED_TRACE(away.x);
        const Vector3 ours = player.unitEntity->GetTransform().Position();
        foe.GetTransform().SetPosition({ours.x + away.x, foe.GetTransform().Position().y, ours.z + away.z});
        foe.SetBoardable(true);
        Game().Wait(0.5);
        const Ref<VFX::PoolableBoardingText> text = FindInScene<VFX::PoolableBoardingText>();
        ASSERT_TRUE(text && text->label);
        const Vector3 middle = text->label->GetTransform().Position();
        const float labelTop =
            camera.WorldToScreenPoint(middle + camera.GetTransform().Up() * (0.5f * text->label->style.size)).y;
        const Ref<UI::Health::AttachedHealthBar> bar = foe.healthComponent->HealthBar();
        ASSERT_TRUE(bar && bar->IsVisible());
        EXPECT_GT(bar->GetComponent<CanvasGroup>()->Alpha(), 0.95f);
        EXPECT_GT(ShownBounds(*bar->container).y, labelTop) << "The bar lies on the label";
        foe.SetBoardable(false);
        Game().Wait(0.5);
    }
}

/// In a crowd, or lashed alongside in a boarding, another ship may lie nearer the eye than the label over one that can
/// be boarded, and than the arrow under it: her sails do not hide them. The label's letters read as the interface's
/// smallest do, even with the view pulled out for a fight.
TEST_F(HudAtSeaTest, TheBoardingLabelAndItsArrowShowOverWhatLiesNearerTheEye) {
    const auto enemies = SailTheFirstSea({540, 960});
    ASSERT_FALSE(enemies.empty());
    Units::Enemies::EnemyShipUnitEntity& foe = *enemies.front();
    Wound(foe);
    const Vector3 ours = Resolve<Units::Player::PlayerController>().unitEntity->GetTransform().Position();
    foe.GetTransform().SetPosition({ours.x, foe.GetTransform().Position().y, ours.z + 20.0f});
    foe.SetBoardable(true);
    Game().Wait(0.5);
    const Ref<VFX::PoolableBoardingText> text = FindInScene<VFX::PoolableBoardingText>();
    const auto arrows = FindAllInScene<VFX::ArrowPointer>();
    const auto arrow = std::ranges::find_if(arrows, [](const Ref<VFX::ArrowPointer>& pointer) {
        return pointer->type == VFX::VFXType::ArrowPointerBoarding;
    });
    ASSERT_TRUE(text && text->label && arrow != arrows.end());
    const Ref<SpriteRenderer> picture = (*arrow)->GetComponentInChildren<SpriteRenderer>();
    ASSERT_TRUE(picture);
    ASSERT_TRUE(Game().RunUntil([&] { return text->label->color.a > 0.95f; }, 2.0));

    // As far out as the view pulls in a fight, where the first ship is seen from 114 units off.
    const Camera& camera = *Camera::Main();
    Transform& lens = Camera::Main()->GetTransform();
    const Vector3 ship = Resolve<Units::Player::PlayerController>().unitEntity->GetTransform().Position();
    lens.SetPosition(ship + (lens.Position() - ship).Normalized() * 114.0f);
    // A plank of the hull's own colour a third of the way from each to the eye, and wide enough to cover it.
    const Vector3 eye = lens.Position();
    const std::array<Ref<Drawable>, 2> marks{text->label, picture};
    for (const Ref<Drawable>& mark : marks) {
        GameObject& sheet = GameObject::Create("Sheet");
        sheet.GetTransform().SetPosition(Vector3::Lerp(mark->GetTransform().Position(), eye, 0.3f));
        sheet.AddComponent<MeshRenderer>(Mesh::CreatePlane({16.0f, 16.0f}), std::vector{Material::Create("Solid")});
    }
    // Each taken away in turn: what changes in the picture is what showed of it.
    Picture before = Game().Capture();
    for (const Ref<Drawable>& mark : marks) {
        SCOPED_TRACE(mark->GetGameObject().Name());
        mark->GetGameObject().SetActive(false);
        const Picture after = Game().Capture();
        const Vector3 middle = camera.WorldToScreenPoint(mark->GetTransform().Position());
        int changed = 0;
        int lowest = before.Size().y;
        int highest = -1;
        for (int y = static_cast<int>(middle.y) - 40; y <= static_cast<int>(middle.y) + 40; ++y) {
            for (int x = static_cast<int>(middle.x) - 60; x <= static_cast<int>(middle.x) + 60; ++x) {
                if (before.At(x, y) != after.At(x, y)) {
                    ++changed;
                    lowest = std::min(lowest, y);
                    highest = std::max(highest, y);
                }
            }
        }
        EXPECT_GT(changed, 20) << "Nothing of it shows at " << middle.x << ", " << middle.y;
        if (mark == marks.front()) {
            const float unitsPerPixel = 1536.0f / static_cast<float>(Screen::Width());
            EXPECT_GE(static_cast<float>(highest - lowest + 1) * unitsPerPixel, 44.0f) << "Its letters are too small";
        }
        before = after;
    }
}

/// A foe far ahead would have her bar stand in the gap between the counters and the pause button, where it would read
/// as one of the HUD's own: it waits until she comes further into view.
TEST_F(HudAtSeaTest, NoBarStandsAmongTheCountersAtTheTop) {
    const auto enemies = SailTheFirstSea({540, 1260});
    ASSERT_FALSE(enemies.empty());
    Units::Enemies::EnemyShipUnitEntity& foe = *enemies.front();
    Wound(foe);
    const Ref<UI::Screens::GameScreen> screen = FindInScene<UI::Screens::GameScreen>();
    // Only the counters that show: one for a resource not yet found is faded out.
    std::optional<Rect> countersShown;
    UI::AddShownBounds(RectTransform::Of(*screen->countersHandler), countersShown);
    ASSERT_TRUE(countersShown);
    const Rect counters = *countersShown;
    const Rect pause = ShownBounds(RectTransform::Of(*screen->pauseButton));
    ASSERT_GT(pause.x - counters.Max().x, 200.0f) << "No gap between the counters at " << counters.x << ".."
                                                  << counters.Max().x << " and the pause button at " << pause.x;

    // Steered in by where the bar lands, which stands some way above her.
    const Camera& camera = *Camera::Main();
    // Up against the screen's top, over the quest panel below the counters.
    const float top = screen->worldComponents->ScreenRect().Max().y;
    Vector2 gap{(counters.Max().x + pause.x) * 0.5f, counters.Center().y};
    Vector2 aim = gap;
    Rect shown;
    for (int round = 0; round < 6; ++round) {
        const Camera::ViewRay ray = camera.ScreenPointToRay(aim);
        const float waterline = foe.GetTransform().Position().y;
        const Vector3 there = ray.origin + ray.direction * ((waterline - ray.origin.y) / ray.direction.y);
        for (int frame = 0; frame < 10; ++frame) {
            foe.GetTransform().SetPosition(there);
            Game().Wait(0.05);
        }
        const Ref<UI::Health::AttachedHealthBar> bar = foe.healthComponent->HealthBar();
        ASSERT_TRUE(bar);
        if (bar->IsVisible()) {
            shown = ShownBounds(*bar->container);
            gap.y = top - 4.0f - shown.height * 0.5f;
            aim += gap - shown.Center();
        } else {
            // Over the screen's top edge.
            aim.y -= 40.0f;
        }
    }
    ASSERT_TRUE(foe.healthComponent->HealthBar()->IsVisible());
    ASSERT_TRUE(shown.x > counters.Max().x && shown.Max().x < pause.x && shown.Max().y < top &&
                shown.Max().y > counters.Center().y)
        << "The bar does not lie in the gap";
    EXPECT_LT(foe.healthComponent->HealthBar()->GetComponent<CanvasGroup>()->Alpha(), 0.05f);
}

/// A tall screen sees far up the sea: the bar of a ship out there, over a speck, waits until she comes nearer.
TEST_F(HudAtSeaTest, TheBarOfAShipFarUpATallScreenWaitsUntilSheComesNearer) {
    const auto enemies = SailTheFirstSea({540, 1260});
    ASSERT_FALSE(enemies.empty());
    Units::Enemies::EnemyShipUnitEntity& foe = *enemies.front();
    Wound(foe);
    const Camera& camera = *Camera::Main();
    const Transform& ours = Resolve<Units::Player::PlayerController>().unitEntity->GetTransform();
    std::optional<Rect> band;
    UI::AddShownBounds(*FindInScene<UI::Health::HealthBarsClearance>()->topBand, band);
    ASSERT_TRUE(band);
    for (const auto& [ahead, isShown] : {std::pair(50.0f, true), {125.0f, false}, {50.0f, true}}) {
        SCOPED_TRACE(ahead);
        for (int frame = 0; frame < 20; ++frame) {
            const Vector3 screenUp = camera.GetTransform().Up().Horizontal().Normalized();
            const Vector3 there = ours.Position() + screenUp * ahead;
            foe.GetTransform().SetPosition({there.x, foe.GetTransform().Position().y, there.z});
            Game().Wait(0.05);
        }
        const Ref<UI::Health::AttachedHealthBar> bar = foe.healthComponent->HealthBar();
        ASSERT_TRUE(bar && bar->IsVisible()) << "Off the screen";
        ASSERT_LT(ShownBounds(*bar->container).Max().y, band->y) << "Among the counters";
        EXPECT_EQ(bar->GetComponent<CanvasGroup>()->Alpha() > 0.95f, isShown);
    }
}

/// As the ship turns about, ships come into view and drop out of the nearest few, and their markers pop up and shrink
/// away beside those of others in the same direction.
TEST_F(HudAtSeaTest, MarkersAtTheEdgeNeverLieOnOneAnotherWhileTheyComeAndGo) {
    Play("load Map_1\nuntil hidden LoadingCurtain\nwait 2");
    Resolve<Units::Player::PlayerController>().unitEntity->SetInvulnerable(true);
    constexpr double Frame = 0.05;
    int changes = 0;
    std::vector<Ref<Markers::UIMarker>> drawnBefore;
    for (int frame = 0; frame < 1200; ++frame) {
        if (frame % 100 == 0) {
            const float heading = static_cast<float>(frame) * 0.37f;
            Play(fmt::format("stick {} {}", std::sin(heading), std::cos(heading)));
        }
        Game().Wait(Frame);
        std::vector<Ref<Markers::UIMarker>> drawn;
        for (const Ref<Markers::UIMarker>& marker : FindAllInScene<Markers::UIMarker>()) {
            if (marker->GetTransform().LocalScale().x > 0.0f) {
                drawn.push_back(marker);
                changes += std::ranges::find(drawnBefore, marker) == drawnBefore.end() ? 1 : 0;
            }
        }
        for (size_t i = 0; i < drawn.size(); ++i) {
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                EXPECT_FALSE(
                    ShownBounds(RectTransform::Of(*drawn[i])).Overlaps(ShownBounds(RectTransform::Of(*drawn[j]))))
                    << fmt::format("At {:.2f} s", frame * Frame);
            }
        }
        drawnBefore = std::move(drawn);
    }
    EXPECT_GE(changes, 10) << "Too few markers came and went to put them to the test";
}

using HudPointersTest = CargoTest;

/// The home jetty's pointer would fall on a sign: the ship lies beyond the sign, on the line from the jetty through it,
/// as far out as a pointer stands from the ship.
TEST_F(HudPointersTest, PointersAroundTheShipStayOffTheSignsOnTheWater) {
    const Vector3 home = HomeJetty().GetTransform().Position();
    Ref<SpriteRenderer> farthest;
    for (const auto& zone : FindAllInScene<Structures::ZoneSign>()) {
        if (zone->sign && (!farthest || Vector3::Distance(zone->sign->GetTransform().Position(), home) >
                                            Vector3::Distance(farthest->GetTransform().Position(), home))) {
            farthest = zone->sign;
        }
    }
    ASSERT_TRUE(farthest);
    const Vector3 sign = farthest->GetTransform().Position();
    Play("stick 0 0\nwait 0.1\nrelease\nwait 0.5");
    const auto markers = FindAllInScene<Markers::WorldMarker>(Inactive::Include);
    ASSERT_FALSE(markers.empty());
    const float reach = markers.front()->iconSprite->GetTransform().LocalPosition().z;
    MoveTo(sign + (sign - home).Horizontal().Normalized() * reach);
    Play("wait 0.5");

    size_t shown = 0;
    for (const Ref<Markers::WorldMarker>& pointer : FindAllInScene<Markers::WorldMarker>()) {
        if (!pointer->pointer->GetGameObject().IsActiveInHierarchy()) {
            continue;
        }
        ++shown;
        const Vector3 icon = pointer->iconSprite->GetTransform().Position();
        for (const auto& zone : FindAllInScene<Structures::ZoneSign>()) {
            const Vector3 other = zone->sign->GetTransform().Position();
            EXPECT_GE((other - icon).Horizontal().Magnitude(), pointer->footprintRadius + zone->sign->size.x * 0.5f)
                << "A pointer lies on the sign of " << zone->GetGameObject().Path();
        }
    }
    EXPECT_GE(shown, 1u) << "No pointer showed: the jetty is on screen";
}

} // namespace Tests
