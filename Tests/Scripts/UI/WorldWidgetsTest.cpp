/*
 * Checks the widgets that follow things in the world: health bars, the boarding button and the
 * markers of targets. A test places objects on the sea, lets the game run for a moment so that the
 * widgets catch up, then compares positions, scales and alphas with values worked out from the
 * camera. The view reaches 76.8 world units to either side of our ship at the origin, which is 768
 * canvas units. Markers come from the controller on the HUD screen, which is initialised before a
 * test adds its targets; the last test loads a real map instead.
 */
#include "Content/Hud/HudCatalogue.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Interfaces/IMarkerTarget.h"
#include "Scripts/Markers/DirectionalMarker.h"
#include "Scripts/Markers/FlagMarker.h"
#include "Scripts/Markers/MarkersController.h"
#include "Scripts/Markers/UIMarker.h"
#include "Scripts/Structures/BlackMarket.h"
#include "Scripts/UI/Buttons/BoardingAttachedButton.h"
#include "Scripts/UI/Health/AttachedHealthBar.h"
#include "Scripts/UI/ShipOnScreen.h"
#include "Scripts/Units/Data/UnitModel.h"
#include "Tests/Scripts/UI/HudTest.h"

#include <fmt/format.h>

#include <ranges>

namespace Tests {

using namespace Engine;
using namespace Corvane::Markers;

namespace {

// A target whose marker type is fixed at construction and whose rule a test may change. It stands
// in for ships, forges and goals alike, since the controller sees just the interface.
class Landmark final : public Component, public Corvane::Interfaces::IMarkerTarget {
public:
    // Public so that a test can adjust it before AddMarker. The radius of 200 is the limit that
    // the pointer cases at 199 and 201 lie on either side of.
    WorldMarkerRule rule{.visibilityRadius = 200.0f};

    explicit Landmark(MarkerType type) : _type(type) {}

    // Meets the interface with the component's own transform. The call has to be qualified, or it
    // would call itself without end.
    Transform& GetTransform() const override { return Component::GetTransform(); }
    MarkerType GetMarkerType() const override { return _type; }
    Sprite GetMarkerIcon() const override { return Sprite("Markers/Forge"); }
    WorldMarkerRule GetWorldMarkerRule() const override { return rule; }

private:
    MarkerType _type;
};

class WorldWidgetsTest : public HudTest {
protected:
    // Init is given the address of the player's model, so the model is a member that lasts through
    // the test body, and its detection radius is set first. Our ship stands at the origin, which
    // makes a target's position its offset from us as well.
    void SetUp() override {
        HudTest::SetUp();
        _player.detectionRadius = 200.0f;
        hud.screen->markersController->Init(&_player, PlaceAt({}), nullptr);
    }

    // The target starts at the origin, on top of our ship and in view, so a test has to move it
    // away before an edge marker can show.
    Landmark& Mark(MarkerType type) {
        auto& landmark = PlaceAt({}).GetGameObject().AddComponent<Landmark>(type);
        hud.screen->markersController->AddMarker(landmark);
        return landmark;
    }

    // The wait gives the markers time to follow; a check straight after SetPosition could still
    // read the old place.
    void MoveTo(Landmark& landmark, Vector3 position) {
        landmark.GetTransform().SetPosition(position);
        Game().Wait(0.2);
    }

    /// A foe's bar over a ship in the open ahead of ours.
    Corvane::UI::Health::AttachedHealthBar& FoesBar() {
        auto& bar = PerRun<Content::HudCatalogue>().enemyHealthBar.Instantiate(hud.screen->worldComponents);
        bar.Init(PlaceAt({10.0f, 0.0f, 20.0f}), 1000.0f);
        return bar;
    }

    /// A ship out of view off the left, whose flag stands at the screen's edge.
    void FlagAtTheLeftEdge() { MoveTo(Mark(MarkerType::Faction), {-120.0f, 0.0f, 90.0f}); }

private:
    Corvane::Units::Data::UnitModel _player;
};

TEST_F(WorldWidgetsTest, ABarSnapsToItsUnitTrailsItAndCountsItsPointsInLines) {
    auto& bar = PerRun<Content::HudCatalogue>().enemyHealthBar.Instantiate(hud.screen->worldComponents);
    Transform& unit = PlaceAt({10.0f, 0.0f, 20.0f});
    // A line stands for 100 points in band 1 and for five times more with each band. The next band
    // begins where 25 lines would be reached: 2499 / 100 = 24.99 lines, but 2500 / 500 = 5. In the
    // same way 62500 / 12500 = 5 in band 4. Band 6 has no successor here, so 31250000 / 312500
    // gives 100 lines.
    for (const auto& [health, lines, band] : {std::tuple(1000.0f, 10.0f, 1),
                                              {2499.0f, 24.99f, 1},
                                              {2500.0f, 5.0f, 2},
                                              {62500.0f, 5.0f, 4},
                                              {31250000.0f, 100.0f, 6}}) {
        bar.Init(unit, health);
        EXPECT_FLOAT_EQ(bar.barFiller->GetMaterial()->GetFloat("_LinesCount"), lines);
        EXPECT_EQ(bar.barFiller->GetMaterial()->GetColor("_Color1"), bar.linesColors[band]);
    }
    // Ten canvas units to the world unit put the ship at (100, 200), and the bar stands 150 above
    // it. It is there at once, without a call to UpdateMovement.
    EXPECT_EQ(bar.GetRectTransform().AnchoredPosition(), (Vector2{100.0f, 350.0f}));
    EXPECT_FALSE(bar.IsOutOfScreen());

    // The ship now stands at 900 on the canvas, and one update brings the bar 200 of the 800 units
    // closer. The bar itself is still well inside the screen, yet it reports being out, because
    // the ship at 90 is past the edge at 76.8.
    unit.SetPosition({90.0f, 0.0f, 20.0f});
    bar.UpdateMovement();
    EXPECT_EQ(bar.GetRectTransform().AnchoredPosition(), (Vector2{300.0f, 350.0f}));
    EXPECT_TRUE(bar.IsOutOfScreen());

    // Two calls with true come before the one with false, so the colour to go back to must be the
    // one from before the first call, not the one found at the second.
    const Color crewColor = bar.crewBarFiller->GetColor();
    bar.UpdateSecondaryBar(0.03f, true);
    bar.UpdateSecondaryBar(0.03f, true);
    bar.UpdateSecondaryBar(1.0f, false);
    EXPECT_EQ(bar.crewBarFiller->GetColor(), crewColor);
}

TEST_F(WorldWidgetsTest, ABarFadesWhileItRunsUnderAControlAMarkerOrTheEdgeAndComesBackInTheOpen) {
    auto& bar = FoesBar();
    const CanvasGroup& group = *bar.GetComponent<CanvasGroup>();
    RectTransform& rect = bar.GetRectTransform();
    const RectTransform& parent = *rect.ParentRect();
    // ScreenToLocal answers in the parent's local space, while the anchored position is counted
    // from the middle of the parent, hence the subtraction. The wait leaves time for a fade to
    // finish.
    const auto centreAt = [&](Vector2 screenPoint) {
        rect.SetAnchoredPosition(parent.ScreenToLocal(screenPoint) - parent.LocalRect().Center());
        Game().Wait(0.5);
    };
    const Vector2 open = parent.ScreenRect().Center();
    centreAt(open);
    EXPECT_EQ(group.Alpha(), 1.0f);

    // The flag has to be at the edge before the table below is built, because its rectangle is
    // read there once.
    FlagAtTheLeftEdge();
    const Rect screen = parent.ScreenRect();
    for (const auto& [place, point] :
         {std::pair("the pause button", RectTransform::Of(*hud.screen->pauseButton).ScreenRect().Center()),
          {"the wind dial", RectTransform::Of(*hud.screen->windView).ScreenRect().Center()},
          {"a flag at the edge", RectTransform::Of(*FindInScene<FlagMarker>()).ScreenRect().Center()},
          {"the top of the screen", Vector2{screen.Center().x, screen.Max().y}}}) {
        rect.SetAnchoredPosition(parent.ScreenToLocal(point) - parent.LocalRect().Center());
        // Once it begins to go, it is gone within a few frames: half faded, it would show as its own ghost.
        double going = 0.0;
        // Steps one frame at a time and counts those in which the bar is less than opaque,
        // including the one in which it reaches zero. The limit of 0.06 s allows three frames
        // (0.05) but not four (0.067).
        for (double waited = 0.0; waited < 0.5; waited += 1.0 / 60.0) {
            Game().Wait(1.0 / 60.0);
            if (group.Alpha() < 1.0f) {
                going += 1.0 / 60.0;
            }
            // Stops the count once the bar is gone; otherwise it would run on to the end of the
            // half second and break the limit.
            if (group.Alpha() == 0.0f) {
                break;
            }
        }
        EXPECT_EQ(group.Alpha(), 0.0f) << "Under " << place;
        EXPECT_LE(going, 0.06) << "Under " << place;
        // Each place is approached from the open, since the count above is only meaningful when
        // the bar starts fully opaque.
        centreAt(open);
        EXPECT_EQ(group.Alpha(), 1.0f) << "Back from " << place;
    }
}

TEST_F(WorldWidgetsTest, ABarThatComesIntoViewUnderAMarkerIsNeverSeenThere) {
    auto& bar = FoesBar();
    const CanvasGroup& group = *bar.GetComponent<CanvasGroup>();
    RectTransform& rect = bar.GetRectTransform();
    const RectTransform& parent = *rect.ParentRect();
    FlagAtTheLeftEdge();
    const Rect flag = RectTransform::Of(*FindInScene<FlagMarker>()).ScreenRect();
    // Measured before the first Hide, so that nothing hiding does to the container can change the
    // distance used below.
    const float width = RectTransform::Of(*bar.container).ScreenRect().width;

    // A quarter of it lies over the flag; its middle, where it pops in from, is clear.
    for (const double hidden : {0.0, 1.0 / 60.0, 2.0 / 60.0, 3.0 / 60.0, 4.0 / 60.0, 5.0 / 60.0}) {
        bar.Hide(true);
        Game().Wait(0.5);
        Game().Wait(hidden); // However far the last look at the bars is behind.
        const Vector2 beside{flag.Max().x + width * 0.25f, flag.Center().y};
        // No frame runs between Show and the new position, so the first frame drawn already has
        // the bar beside the flag.
        bar.Show(false);
        rect.SetAnchoredPosition(parent.ScreenToLocal(beside) - parent.LocalRect().Center());
        // Alpha is checked after each of the 30 frames, not just at the end, because a brief flash
        // is what must not happen.
        for (int frame = 0; frame < 30; ++frame) {
            Game().Wait(1.0 / 60.0);
            EXPECT_EQ(group.Alpha(), 0.0f) << "Frame " << frame << " after showing, " << hidden << " s after a look";
        }
    }
}

TEST_F(WorldWidgetsTest, OfBarsThatWouldOverlapTheOneNearestTheMiddleShowsUntilTheyPart) {
    auto& catalogue = PerRun<Content::HudCatalogue>();
    auto& near = catalogue.enemyHealthBar.Instantiate(hud.screen->worldComponents);
    auto& far = catalogue.enemyHealthBar.Instantiate(hud.screen->worldComponents);
    near.Init(PlaceAt({10.0f, 0.0f, 20.0f}), 1000.0f);
    // Both bars belong to ships at the same spot, so the ships' places cannot decide which bar
    // wins.
    far.Init(PlaceAt({10.0f, 0.0f, 20.0f}), 1000.0f);
    const RectTransform& parent = *near.GetRectTransform().ParentRect();
    const Vector2 middle = parent.ScreenRect().Center();
    const float barHeight = RectTransform::Of(*near.container).ScreenRect().height;
    const auto place = [&](Corvane::UI::Health::AttachedHealthBar& bar, Vector2 screenPoint) {
        RectTransform& rect = bar.GetRectTransform();
        rect.SetAnchoredPosition(parent.ScreenToLocal(screenPoint) - parent.LocalRect().Center());
    };
    const auto alpha = [](const Corvane::UI::Health::AttachedHealthBar& bar) {
        return bar.GetComponent<CanvasGroup>()->Alpha();
    };

    // With 0.3 the bars stand 0.3 and 0.8 heights above the middle, with -0.3 they stand 0.3 and
    // 0.4 below it. Both pairs are less than a height apart and so overlap. The first bar is
    // nearer the middle each time, once as the lower and once as the upper, so a rule that favours
    // the upper or the lower one would fail.
    for (const float offset : {0.3f, -0.3f}) {
        place(near, middle + Vector2{0.0f, offset * barHeight});
        place(far, middle + Vector2{0.0f, (2.0f * offset + 0.2f) * barHeight});
        Game().Wait(0.5);
        EXPECT_EQ(alpha(near), 1.0f) << offset;
        EXPECT_EQ(alpha(far), 0.0f) << offset;
    }
    place(far, middle + Vector2{0.0f, 6.0f * barHeight});
    Game().Wait(0.5);
    EXPECT_EQ(alpha(near), 1.0f);
    EXPECT_EQ(alpha(far), 1.0f);
}

TEST_F(WorldWidgetsTest, TheBoardingButtonTakesATapOnlyAsAButtonAndNotInTheIdleView) {
    auto& button = PerRun<Content::HudCatalogue>().boardingButton.Instantiate(hud.screen->worldComponents);
    int clicks = 0;
    button.Init(PlaceAt({}));
    button.OnClick = {&button, [&] { ++clicks; }};
    button.ShowSkirmishIcon();
    // Play throws when a tap finds nothing that can take it, which is how the test tells that the
    // icon is not a button.
    EXPECT_ANY_THROW(Play("tap Board"));
    button.ShowButton();
    EXPECT_FALSE(button.skirmishView->IsActiveSelf());
    Play("tap Board");
    EXPECT_EQ(clicks, 1);

    // The wind dial is switched off by hand before the idle view begins, so leaving that view must
    // not switch it on: only what the idle view hid may return.
    hud.screen->windView->SetActive(false);
    hud.screen->SetIdleUiVisible(false);
    // Hiding twice must not lose what was visible before the first call. If the second call noted
    // the state afresh, the pause button would count as hidden already and the tap on it below
    // would fail.
    hud.screen->SetIdleUiVisible(false);
    EXPECT_ANY_THROW(Play("tap Board"));
    EXPECT_FALSE(hud.screen->pauseButton->IsActiveAndEnabled());
    hud.screen->SetIdleUiVisible(true);
    EXPECT_FALSE(hud.screen->windView->IsActiveSelf());
    Play("tap Board\ntap Pause\nuntil visible SettingsDialog");
    EXPECT_EQ(clicks, 2);
}

TEST_F(WorldWidgetsTest, AFlagStandsAtTheEdgeAndStaysKnownUntilItIsReused) {
    Landmark& ship = Mark(MarkerType::Faction);
    const Ref<FlagMarker> flag = FindInScene<FlagMarker>();
    const RectTransform& rect = RectTransform::Of(*flag);
    // A flag that is not needed is scaled to zero and stays in the scene, so it can still be found
    // and the scale tells whether it shows.
    EXPECT_EQ(rect.LocalScale(), Vector3::Zero);

    // The bearing is 90 up for 120 to the left, so at the left margin the flag stands 0.75 times
    // as high as it is far from the middle. The distance is the root of 120² + 90², which is 150.
    MoveTo(ship, {-120.0f, 0.0f, 90.0f});
    const float edge = 768.0f - flag->margin.left;
    EXPECT_NEAR(rect.AnchoredPosition().x, -edge, 0.5f);
    EXPECT_NEAR(rect.AnchoredPosition().y, edge * 0.75f, 0.5f);
    EXPECT_EQ(flag->distanceText->GetText(), "150 m");
    EXPECT_TRUE(flag->unknownGO->IsActiveSelf());

    // Here the ship is in view, so the flag goes. This also makes the ship known: when it leaves
    // again at 300, the flag has its icon in place of the unknown sign.
    MoveTo(ship, {50.0f, 0.0f, 0.0f});
    EXPECT_EQ(rect.LocalScale(), Vector3::Zero);
    MoveTo(ship, {0.0f, 0.0f, 300.0f});
    EXPECT_EQ(rect.LocalScale(), Vector3::One);
    EXPECT_NEAR(rect.AnchoredPosition().y, hud.canvas->Size().y / 2.0f - flag->margin.top, 0.5f);
    EXPECT_TRUE(flag->iconGO->IsActiveSelf());

    // Taking the marker away and adding it again must forget that the ship was known. The flag is
    // looked up anew afterwards, since the controller need not hand out the same one.
    hud.screen->markersController->RemoveMarker(ship);
    hud.screen->markersController->AddMarker(ship);
    Game().Wait(0.2);
    EXPECT_TRUE(FindInScene<FlagMarker>()->unknownGO->IsActiveSelf());

    // The target is destroyed without RemoveMarker, so the flag has to disappear on its own.
    ship.GetGameObject().Destroy();
    Game().Wait(0.3);
    EXPECT_EQ(FindInScene<FlagMarker>()->GetTransform().LocalScale(), Vector3::Zero);
}

TEST_F(WorldWidgetsTest, FlagsInNearlyOneDirectionStandApartAlongTheEdge) {
    Landmark& near = Mark(MarkerType::Faction);
    Landmark& far = Mark(MarkerType::Faction);
    // Left to their bearings the flags would be at most 768 * 10 / 300 = 25.6 canvas units apart.
    // They have to be spread along the edge, which changes y and leaves x at the margin.
    MoveTo(near, {-300.0f, 0.0f, 10.0f});
    MoveTo(far, {-600.0f, 0.0f, 0.0f});
    std::vector<Vector2> places;
    for (const Ref<FlagMarker>& flag : FindAllInScene<FlagMarker>()) {
        const RectTransform& rect = RectTransform::Of(*flag);
        // Flags at zero scale are not in use, and their positions say nothing.
        if (rect.LocalScale() == Vector3::Zero) {
            continue;
        }
        EXPECT_NEAR(rect.AnchoredPosition().x, flag->margin.left - 768.0f, 0.5f) << "Still at the left edge";
        places.push_back(rect.AnchoredPosition());
    }
    ASSERT_EQ(places.size(), 2u);
    EXPECT_GE(std::abs(places[0].y - places[1].y), FindInScene<FlagMarker>()->footprint.height - 0.5f);
}

TEST_F(WorldWidgetsTest, AShipWhoseMiddleIsJustOffTheEdgeButWhoseHullShowsHasNoFlagBesideIt) {
    // A hull 24 long across the screen, whose middle lies past the left edge, 76.8 from ours.
    Transform& ship = PlaceAt({});
    ship.GetGameObject().CreateChild("Hull").AddComponent<BoxCollider>().size = {24.0f, 2.0f, 4.0f};
    auto& landmark = ship.GetGameObject().AddComponent<Landmark>(MarkerType::Faction);
    hud.screen->markersController->AddMarker(landmark);
    const RectTransform& flag = RectTransform::Of(*FindInScene<FlagMarker>());
    struct Case {
        float x;
        bool isFlagged;
    };
    // The hull reaches 12 to either side of its middle. At -80 its end is at -68, well inside the
    // edge at -76.8, and there is no flag; at -86 the end is at -74, and so thin a strip no longer
    // counts as showing. The last case checks that the flag goes again.
    for (const auto [x, isFlagged] :
         {Case{-80.0f, false}, Case{-86.0f, true}, Case{-120.0f, true}, Case{-70.0f, false}}) {
        MoveTo(landmark, {x, 0.0f, 10.0f});
        Game().Wait(0.3);
        EXPECT_EQ(flag.LocalScale() != Vector3::Zero, isFlagged) << "With the hull's middle at " << x;
    }
}

/// The tutorial's arrow leads on past a ship that lies where it would stand: one still marked, and one that has lost
/// its marker as it sinks. Once the wreck is gone, the arrow comes back beside our ship.
TEST_F(WorldWidgetsTest, TheArrowStandsOffAShipAndAWreckThatLieOnItsBearing) {
    Landmark& ahead = Mark(MarkerType::Directional);
    MoveTo(ahead, {0.0f, 0.0f, 200.0f});
    const Ref<DirectionalMarker> arrow = FindInScene<DirectionalMarker>();
    // The icon's place while nothing is in its way. The hull is put exactly here, and the arrow
    // must return here at the end.
    const Vector3 beside = arrow->iconSprite->GetTransform().Position();
    // Takes the square around the icon's round footprint on the screen. Its radius comes from
    // projecting a second point one footprint radius to the right, which lies across the view
    // because the camera looks straight down.
    const auto arrowOnScreen = [&] {
        const Vector3 icon = arrow->iconSprite->GetTransform().Position();
        const Vector2 centre = camera->WorldToScreenPoint(icon).XY();
        const float radius =
            Vector2::Distance(camera->WorldToScreenPoint(icon + Vector3::Right * arrow->footprintRadius).XY(), centre);
        return Rect{centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius};
    };

    Transform& ship = PlaceAt({});
    BoxCollider& hull = ship.GetGameObject().CreateChild("Hull").AddComponent<BoxCollider>();
    hull.size = {12.0f, 2.0f, 4.0f};
    auto& landmark = ship.GetGameObject().AddComponent<Landmark>(MarkerType::Faction);
    hud.screen->markersController->AddMarker(landmark);
    MoveTo(landmark, {beside.x, 0.0f, beside.z});
    EXPECT_FALSE(arrowOnScreen().Overlaps(Corvane::UI::ShipOnScreen(hull, *camera).value())) << "On a ship";

    // The marker goes but the hull stays, so the arrow cannot rely on the list of marked targets
    // to know what to avoid.
    hud.screen->markersController->RemoveMarker(landmark);
    Game().Wait(0.2);
    EXPECT_FALSE(arrowOnScreen().Overlaps(Corvane::UI::ShipOnScreen(hull, *camera).value())) << "On a wreck";

    ship.GetGameObject().SetActive(false);
    Game().Wait(0.2);
    EXPECT_LT(Vector3::Distance(arrow->iconSprite->GetTransform().Position(), beside), 0.01f);
}

TEST_F(WorldWidgetsTest, OnlyTheNearestTargetsOutOfViewKeepAMarkerAtTheEdge) {
    const size_t most = hud.screen->markersController->mostEdgeMarkers;
    std::vector<Landmark*> ships;
    // Two more targets than may be marked, with the kinds taking turns, so both kinds have to
    // share one limit.
    for (size_t index = 0; index < most + 2; ++index) {
        ships.push_back(&Mark(index % 2 == 0 ? MarkerType::Faction : MarkerType::Regular));
    }
    // The two nearest last, so that the order of adding decides nothing.
    for (size_t index = 0; index < ships.size(); ++index) {
        // Distances run 400, 380, 360 and so on, alternating left and right. The last index is
        // mostEdgeMarkers + 1, so every ship starts out of view only while that limit is at most
        // 15: index 16 gives 80, just past the edge at 76.8.
        const float reach = 400.0f - 20.0f * static_cast<float>(index);
        ships[index]->GetTransform().SetPosition({index % 2 == 0 ? -reach : reach, 0.0f, 0.0f});
    }
    Game().Wait(0.3);
    const auto shown = [] {
        std::vector<std::string> texts;
        for (const Ref<UIMarker>& marker : FindAllInScene<UIMarker>()) {
            if (RectTransform::Of(*marker).LocalScale() != Vector3::Zero) {
                texts.push_back(marker->distanceText->GetText());
            }
        }
        std::ranges::sort(texts);
        return texts;
    };
    std::vector<std::string> nearest;
    // Skips 400 and 380, the two farthest, which must go without a marker.
    for (size_t index = 2; index < ships.size(); ++index) {
        nearest.push_back(fmt::format("{} m", 400 - 20 * index));
    }
    // Both lists are sorted as text, because the order in which markers are found is not part of
    // the check.
    std::ranges::sort(nearest);
    EXPECT_EQ(shown(), nearest);

    // One of them sails into view: the next nearest out of view takes its marker.
    ships.back()->GetTransform().SetPosition({30.0f, 0.0f, 0.0f});
    Game().Wait(0.3);
    EXPECT_EQ(shown().size(), most);
    const std::vector<std::string> now = shown();
    // 380 was the nearest of the two left out, so it is the one to move up.
    EXPECT_NE(std::ranges::find(now, "380 m"), now.end());
}

TEST_F(WorldWidgetsTest, PointersShowByTheirKindsRule) {
    struct Case {
        MarkerType type;
        Vector3 position;
        bool isShown;
    };
    // The directional pointer changes between 49 and 51 units from our ship. The world pointer is
    // absent at 70, which is on the screen, and at 201, past the rule's radius of 200.
    for (const Case& test : {Case{MarkerType::Directional, {49.0f, 0.0f, 0.0f}, false},
                             {MarkerType::Directional, {51.0f, 0.0f, 0.0f}, true},
                             {MarkerType::World, {70.0f, 0.0f, 0.0f}, false},
                             {MarkerType::World, {-199.0f, 0.0f, 0.0f}, true},
                             {MarkerType::World, {-201.0f, 0.0f, 0.0f}, false}}) {
        SCOPED_TRACE(test.position.x);
        Landmark& landmark = Mark(test.type);
        MoveTo(landmark, test.position);
        const Transform& pointer = *FindInScene<WorldMarker>()->pointer;
        EXPECT_EQ(pointer.GetGameObject().IsActiveSelf(), test.isShown);
        if (test.isShown) {
            EXPECT_LT(Vector3::Angle(pointer.Forward(), test.position), 0.1f);
        }
        // Removed in each round, so that the lookup by type can only find the pointer of the
        // current case.
        hud.screen->markersController->RemoveMarker(landmark);
    }

    MoveTo(Mark(MarkerType::None), {300.0f, 0.0f, 0.0f});
    // No marker of any kind may be found, so those removed in the loop must be gone too.
    EXPECT_FALSE(FindInScene<Marker>());
}

TEST_F(WorldWidgetsTest, PointersOfTargetsInOneDirectionStandOneBeyondTheOther) {
    // The three bearings differ by less than three degrees, while the distances are about 150, 120
    // and 180. The nearest is not the first added, so the order of adding cannot explain the
    // result.
    const std::array targets{Vector3{-150.0f, 0.0f, 0.0f}, Vector3{-120.0f, 0.0f, 4.0f}, Vector3{-180.0f, 0.0f, -3.0f}};
    for (const Vector3 position : targets) {
        MoveTo(Mark(MarkerType::World), position);
    }
    const std::vector<Ref<WorldMarker>> pointers = FindAllInScene<WorldMarker>();
    ASSERT_EQ(pointers.size(), targets.size());
    for (size_t i = 0; i < pointers.size(); ++i) {
        const Vector3 icon = pointers[i]->iconSprite->GetTransform().Position();
        EXPECT_LT(Vector3::Angle(pointers[i]->pointer->Forward(), icon.Horizontal()), 0.1f) << "It still points out";
        for (size_t j = i + 1; j < pointers.size(); ++j) {
            EXPECT_GE(Vector3::Distance(icon, pointers[j]->iconSprite->GetTransform().Position()),
                      pointers[i]->footprintRadius * 2.0f);
        }
    }
    const auto iconDistance = [](const Ref<WorldMarker>& pointer) {
        return pointer->iconSprite->GetTransform().Position().Horizontal().Magnitude();
    };
    // The icon's local z is its distance from the pointer's origin when nothing pushes it. The
    // closest icon has to be at just that distance, with the others farther out.
    EXPECT_NEAR(std::ranges::min(pointers | std::views::transform(iconDistance)),
                pointers.front()->iconSprite->GetTransform().LocalPosition().z, 0.01f)
        << "The nearest target's pointer stays at its place";
}

using ForgeMarkerTest = PortTest;

// Runs on a real map, because the outline depends on what the ship's hold contains. The forge is
// moved to set distances from the ship, and the hold is filled and emptied between the checks.
TEST_F(ForgeMarkerTest, IsOutlinedFromAnyDistanceOnlyWhileOreIsAboard) {
    constexpr auto Ore = Corvane::Holding::HoldResourceType::Ore;
    Play("load Map_1\nwait 0.5");
    const Ref<Corvane::Holding::Hold> hold = FindInScene<Corvane::Holding::Hold>();
    const Vector3 ship = hold->GetTransform().Position();
    for (const auto market : FindAllInScene<Corvane::Structures::BlackMarket>()) {
        FindInScene<MarkersController>()->RemoveMarker(*market); // The sea has forges of its own.
    }
    auto& forge = GameObject::Create("Forge").AddComponent<Landmark>(MarkerType::World);
    // Set before AddMarker, so the controller meets the rule in its final form.
    forge.rule.isEmphasizedByOre = true;
    FindInScene<MarkersController>()->AddMarker(forge);

    const auto isOutlinedAt = [&](float distance) {
        forge.GetTransform().SetPosition(ship + Vector3::Right * distance);
        Game().Step(2);
        // Looks through all world markers, and one without an outline object counts as not
        // outlined. This is why the map's own markets had to lose their markers first.
        return std::ranges::any_of(FindAllInScene<WorldMarker>(), [](const Ref<WorldMarker>& marker) {
            return marker->outline && marker->outline->IsActiveInHierarchy();
        });
    };
    EXPECT_FALSE(isOutlinedAt(150.0f));
    hold->ForceAddLoot(Ore, 1);
    // 400 is twice the rule's visibility radius, so ore aboard overrides that limit. Close by, at
    // 5, there is no outline even with ore.
    EXPECT_TRUE(isOutlinedAt(400.0f));
    EXPECT_FALSE(isOutlinedAt(5.0f));
    hold->Unload(Ore, 1);
    EXPECT_FALSE(isOutlinedAt(150.0f));
}

} // namespace

} // namespace Tests
