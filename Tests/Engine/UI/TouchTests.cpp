/*
 * Feeds touches, text and keys into the input queue and checks what buttons, sliders, toggles,
 * lists and text fields make of them. Events are pushed first and take effect as frames run, so
 * the number of frames after a push matters. Widgets report through their events, which the tests
 * turn into a click count or a list of heard values. The last test reads the listing of visible
 * widgets instead.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectClip.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/UiListing.h"
#include "Tests/Engine/UI/UiTest.h"

namespace Tests {

using namespace Engine;

namespace {

class Touches : public UiTest {
protected:
    Button& CountingButton(RectTransform& parent, Vector2 position = {}) {
        auto& button = Touchable(parent, "Button", {200, 200}, position).Add<Button>();
        button.OnClick.Add(&button, [this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(Touches, TapsQueuedInOneFrameAreAllSeen) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::PushTouchDown(0, {5, 5});
        Input::PushTouchUp(0, {5, 5});
    }
    // Both taps use the same finger, so their four events are spread over four frames, one phase
    // each. Merging them into one frame would lose a tap.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}) {
        RunFrames();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
    }
    // The finger is already up, so a move without a new touch must not create one.
    Input::PushTouchMove(0, {9, 9});
    RunFrames();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Touches, AButtonClicksOnlyWhenTheFingerCanReachIt) {
    using Change = void (*)(RectTransform& panel);
    // The button reaches from 100 to 300 sideways, wholly outside its panel, which ends at 50.
    // That is why clipping the panel removes it and half a turn carries it to the other side.
    // Being transparent does not stop a click, and a touchable child hands its click up to the
    // button.
    const std::tuple<std::string_view, Change, int> cases[] = {
        {"untouched", [](RectTransform&) {}, 1},
        {"invisible", [](RectTransform& panel) { panel.Add<CanvasGroup>().SetAlpha(0); }, 1},
        {"locked group", [](RectTransform& panel) { panel.Add<CanvasGroup>().SetInteractable(false); }, 0},
        {"open group", [](RectTransform& panel) { panel.Add<CanvasGroup>().SetBlocksRaycasts(false); }, 0},
        {"locked", [](RectTransform& panel) { panel.GetComponentInChildren<Button>()->SetInteractable(false); }, 0},
        {"scaled away", [](RectTransform& panel) { panel.SetLocalScale(Vector3::Zero); }, 0},
        {"turned away",
         [](RectTransform& panel) {
             panel.SetLocalEulerAngles({0, 0, 180});
         },
         0},
        {"clipped", [](RectTransform& panel) { panel.Add<RectClip>(); }, 0},
        {"canvas off", [](RectTransform& panel) { panel.Add<Canvas>().SetEnabled(false); }, 0},
        {"through its label",
         [](RectTransform& panel) {
             Touchable(RectTransform::Of(panel.Child(0)), "Label", {200, 200});
         },
         1},
        {"covered",
         [](RectTransform& panel) {
             Touchable(panel, "Cover", {900, 900});
         },
         0},
        {"sorted over its cover",
         [](RectTransform& panel) {
             // Added after the button, so it lies on top until the button gets a canvas with a
             // higher order.
             Touchable(panel, "Cover", {900, 900});
             auto& raised = panel.Child(0).GetGameObject().AddComponent<Canvas>();
             raised.overrideSorting = true;
             raised.sortingOrder = 100;
         },
         1},
    };
    for (const auto& [name, change, expected] : cases) {
        RectTransform& panel = Box(*canvas, "Panel", {100, 100});
        CountingButton(panel, {200, 0});
        change(panel);
        Tap(At(200, 0));
        // Exchanging resets the count, so a click in one case cannot carry over to the next.
        EXPECT_EQ(std::exchange(clicks, 0), expected) << name;
        panel.GetGameObject().Destroy();
        RunFrames();
    }
}

TEST_F(Touches, APressCanEndWithoutAClick) {
    Button& button = CountingButton(*canvas);
    // The button ends 100 from the centre, so the finger is lifted well outside it.
    Drag(At(0, 0), At(300, 0));

    Input::PushTouchDown(0, At(0, 0));
    RunFrames();
    EXPECT_TRUE(button.IsPressed());
    Input::PushCancel();
    RunFrames();
    EXPECT_FALSE(button.IsPressed());

    Input::PushTouchDown(0, At(0, 0));
    // The touch is still queued at this point, so by the time it is handled its button has gone.
    button.GetGameObject().Destroy();
    Input::PushTouchUp(0, At(0, 0));
    RunFrames(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Touches, ASecondFingerTapsWhileTheFirstHoldsASlider) {
    auto& slider = Touchable(*canvas, "Slider", {400, 100}).Add<Slider>();
    auto& toggle = Touchable(*canvas, "Toggle", {200, 200}, {0, 400}).Add<Toggle>();
    std::vector<float> heard;
    slider.OnValueChanged.Add(&slider, [&](float value) { heard.push_back(value); });
    toggle.OnValueChanged.Add(&toggle, [&](bool isOn) { heard.push_back(isOn ? -1 : -2); });

    // The slider runs from -200 to 200, so -100 sets 0.25. Finger 7 then keeps hold of it while
    // another finger taps the toggle.
    Input::PushTouchDown(7, At(-100, 0));
    Tap(At(0, 400));
    // Far off the track, the held slider still follows and stops at 1.
    Input::PushTouchMove(7, At(700, 300));
    RunFrames();
    toggle.SetIsOn(false);
    toggle.SetIsOn(false);
    slider.SetValueWithoutNotify(0.5f);
    slider.SetValue(-3);
    // The second SetIsOn(false) changes nothing and is not heard, nor is the value set without
    // notifying. The -3 is heard as the limit it was held to, 0.
    EXPECT_THAT(heard, testing::ElementsAre(0.25f, -1, 1, -2, 0));
}

TEST_F(Touches, AListScrollsInsteadOfClickingAndComesToRestInside) {
    // Lists must scroll and settle on real time, as they would in a paused game.
    Time::SetTimeScale(0);
    auto& view = Touchable(*canvas, "List", {400, 400}).Add<ScrollView>();
    view.viewport = view.GetRectTransform();
    view.content = Box(*view.viewport, "Content", {400, 1000});
    CountingButton(*view.content, {0, 300});
    view.SetVerticalNormalizedPosition(1);
    // Content of 1000 in a view of 400 moves 600 in all, 300 each way. The top is -300, which
    // brings the button, at 300 in the content, under the centre.
    EXPECT_EQ(view.content->AnchoredPosition().y, -300);

    // A slip of 10 units still counts as a tap and leaves the list where it was. The 60 units that
    // follow scroll it by 60 / 600, a tenth, and cancel the click.
    Drag(At(0, 0), At(0, 10));
    EXPECT_EQ(clicks, 1);
    Drag(At(0, 0), At(0, 60));
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0.9f, 0.001f);

    Input::PushTouchDown(0, At(0, 0));
    // Five moves take the content from -240 to about 0 at 60 units a frame. The speed left at
    // release has to carry it the rest of the way, and it must come to rest at the limit of 300.
    for (float y = 0; y < 300; y += 60) {
        Input::PushTouchMove(0, At(0, y));
        RunFrames();
    }
    Input::PushTouchUp(0, At(0, 240));
    RunSeconds(3);
    EXPECT_NEAR(view.content->AnchoredPosition().y, 300, 0.5f);
}

TEST_F(Touches, AFieldTakesTypingOnlyWhileItIsFocused) {
    RectTransform& box = Touchable(*canvas, "Field", {600, 100});
    auto& field = Instantiate(
        "Name",
        [](GameObject& object) -> InputField& {
            auto& made = object.AddComponent<InputField>();
            made.textView = object.CreateChild("Typed").AddComponent<Text>();
            made.GetRectTransform().Add<TouchArea>();
            made.characterLimit = 5;
            return made;
        },
        box);
    std::vector<std::string> ended;
    field.OnEndEdit.Add(&field, [&](const std::string& text) { ended.push_back(text); });

    // Nothing has focus during this frame, so the text is lost instead of waiting for the field.
    Input::PushText("early");
    RunFrames();
    Input::PushText("Ї\nжачище");
    Input::PushKey(Key::Backspace);
    Tap(At(0, 0));
    EXPECT_TRUE(Input::WantsText());
    // The line break is dropped and the limit of 5 counts characters, not bytes, leaving "Їжачи";
    // the backspace then takes the last one.
    EXPECT_EQ(field.textView->GetText(), "Їжач");

    Input::PushText("x");
    // The tap lands outside the field and ends the edit before the "x" is taken in.
    Tap(At(0, 500));
    EXPECT_THAT(ended, testing::ElementsAre("Їжач"));
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(Touches, TheListingHasOnlyWhatCanBeSeen) {
    RectTransform& button = CountingButton(*canvas).GetRectTransform();
    button.CreateChild("Label").Add<Text>().SetText("<color=red>Weigh</color> anchor");
    CountingButton(*canvas).GetRectTransform().Add<CanvasGroup>().SetAlpha(0);
    CountingButton(*canvas, {5000, 0});

    const std::vector<UiEntry> entries = ListVisibleUi();
    // The transparent button is left out, but the one far off the screen is listed and marked as
    // overflowing.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, UiKind::Button);
    // 200 units are 100 pixels, centred on a screen of 768 by 1024: 384 - 50 = 334 and 512 - 50 =
    // 462.
    EXPECT_EQ(entries[0].rect, (Rect{334, 462, 100, 100}));
    EXPECT_EQ(entries[0].text, "Weigh anchor");
    EXPECT_TRUE(entries[1].overflows);
}

} // namespace

} // namespace Tests
