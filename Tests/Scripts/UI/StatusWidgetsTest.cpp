/*
 * Drives three widgets of the HUD and reads the outcome from their public fields after letting
 * frames pass. The cargo bar and the speed slider are the ones the HUD fixture has built, while
 * the tabs are put together here on the same canvas. Input goes in as direct calls, raised events
 * or scripted taps.
 */
#include "Content/Kit/Kit.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Holding/HoldResourceType.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/UI/HoldProgress.h"
#include "Scripts/UI/SpeedSliderController.h"
#include "Scripts/UI/TopBarNavigation.h"
#include "Tests/Scripts/UI/HudTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane::UI;
using Corvane::Holding::HoldResourceType;
namespace Kit = Content::Kit;

namespace {

using StatusWidgetsTest = HudTest;

TEST_F(StatusWidgetsTest, TheCargoBarStacksItsBandsAndReportsTheVolume) {
    HoldProgress& bar = *hud.screen->holdProgress;
    std::vector<int> reported;
    Resolve<Questlines::Corvane::GameEventsService>().OnCargoAmountChanged.Add(
        &bar, [&](int volume) { reported.push_back(volume); });
    // Setup fixes the set of resource types, so it comes before the first Refresh.
    bar.Setup(
        EnumValues<HoldResourceType>, [](HoldResourceType) { return Color::White; },
        [](HoldResourceType) { return Sprite(); });
    const auto fillOfLayer = [&](int layer) {
        return bar.segmentsContainer->Child(layer).GetComponent<Image>()->FillAmount();
    };

    // Layers overlap instead of standing end to end: layer 0 reaches (30 + 20) / 100 = 0.5 and
    // layer 1, over it, 30 / 100 = 0.3. The volume of 50.5 is reported as the whole number 50.
    bar.Refresh(100, 50.5f, {{HoldResourceType::Coins, 30.0f}, {HoldResourceType::Ore, 20.0f}},
                {{HoldResourceType::Coins, 1500}});
    Game().Wait(0.3);
    EXPECT_FLOAT_EQ(fillOfLayer(0), 0.5f);
    EXPECT_FLOAT_EQ(fillOfLayer(1), 0.3f);
    EXPECT_EQ(bar.group->Alpha(), 1.0f);
    const std::vector<Ref<Text>> amounts = bar.amountsContainer->GetComponentsInChildren<Text>();
    ASSERT_EQ(amounts.size(), 1u);
    EXPECT_EQ(amounts[0]->GetText(), "1.5K");

    // A first argument of 0 must give an empty, faded bar, not a division by zero, and its volume
    // of 10 must not be reported.
    bar.Refresh(0, 10.0f, {}, {});
    Game().Wait(0.3);
    EXPECT_EQ(fillOfLayer(0), 0.0f);
    EXPECT_EQ(bar.group->Alpha(), 0.0f);
    EXPECT_EQ(reported, std::vector{50});
}

TEST_F(StatusWidgetsTest, TheSpeedSliderComesWithItsControlSchemeAndRemembersBeingHidden) {
    SpeedSliderController& speed = *hud.screen->speedSlider;
    EXPECT_FALSE(speed.IsActiveAndEnabled());
    // Hide comes while the slider is still inactive; the request has to last until the control
    // scheme brings the slider in.
    speed.Hide();
    auto& settings = Resolve<Corvane::Game::GameSettings>();
    settings.isAlternativeControlEnabled = true;
    settings.OnAlternativeControlChanged.Raise();
    EXPECT_EQ(speed.group->Alpha(), 0.0f);

    speed.Show();
    Play("wait 0.3\ntap SpeedSlider");
    EXPECT_NEAR(speed.Value(), 0.65f, 0.01f);
}

TEST_F(StatusWidgetsTest, TabsScrollToTheirSectionsAndGoWhenThoseAreEmpty) {
    TopBarNavigation& bar = Instantiate(
        "Tabs",
        [](GameObject& object) -> TopBarNavigation& {
            const auto root = Kit::Root(object).Size(1400.0f, 1200.0f);
            auto& navigation = root.Add<TopBarNavigation>();
            const auto row = Kit::Row(root, "Row").Size(1400.0f, 180.0f).At(Anchor::Top);
            const auto list = Kit::ScrollList(root, "List").Size(1400.0f, 900.0f).At(Anchor::Bottom);
            navigation.scrollRect = list;
            navigation.focusLine = Kit::Box(root, "Line");
            for (const std::string name : {"First", "Second", "Third"}) {
                // A block of 1000 is taller than the list's 900, so even the last one can be
                // scrolled until its top meets the top of the viewport.
                const auto block = Kit::Box(list.content, "Block").Height(1000.0f);
                navigation.tabs.push_back({Kit::Button(row, name).Width(400.0f), block, {Kit::Box(block, "Item")}});
            }
            return navigation;
        },
        hud.canvas);
    // With the time scale at zero, the scroll and the focus line have to move on unscaled time.
    Time::SetTimeScale(0.0f);

    Play("wait 0.1\ntap Third\nwait 0.6");
    EXPECT_EQ(bar.SelectedIndex(), 2);
    EXPECT_NEAR(bar.tabs[2].block->ScreenRect().Max().y, bar.scrollRect->viewport->ScreenRect().Max().y, 1.0f);
    EXPECT_NEAR(bar.focusLine->ScreenRect().Center().x, bar.tabs[2].button->GetRectTransform().ScreenRect().Center().x,
                1.0f);

    bar.scrollRect->SetVerticalNormalizedPosition(1.0f);
    Game().Step(2);
    EXPECT_EQ(bar.SelectedIndex(), 0);
    // This is the first tab's only item, so its section is now empty: the button goes and the
    // selection passes to the next tab.
    bar.tabs[0].items[0]->SetActive(false);
    Game().Step(2);
    EXPECT_EQ(bar.SelectedIndex(), 1);
    EXPECT_FALSE(bar.tabs[0].button->IsActiveAndEnabled());
}

} // namespace

} // namespace Tests
