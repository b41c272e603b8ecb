/*
 * Tests the script driver that the end-to-end tests play the game with: its commands, its error
 * messages and its random tapper, the monkey. The fixture builds a small canvas whose buttons
 * record their taps, then each test plays script lines and looks at the recorded taps, the touches
 * or the text of the exception thrown. The monkey's tests add a button that logs a chosen error,
 * to find which errors it excuses. Errors logged on purpose are taken out of the log with
 * TakeErrors.
 */
#include "Content/Kit/Controls.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"
#include "Platform/Store/IPreferenceStore.h"
#include "Tests/EndToEnd/GameTest.h"

namespace Tests {
namespace {

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// An empty scene with a joystick's place, and two panels that each have a "Buy" button.
class DriverTest : public GameTest, public Object {
protected:
    // The scene is loaded first, since the canvas is created in whatever scene is current.
    DriverTest() {
        Play("load Empty");
        canvas = GameObject::Create("Canvas").UseTransform<RectTransform>();
        canvas->Add<Canvas>();
        canvas->Add<CanvasScaler>();
        canvas->CreateChild("Joystick").SetAnchors({0.5f, 0.25f}, {0.5f, 0.25f});
        AddPanel("Ships", -400.0f);
        AddPanel("Guns", 400.0f);
    }

    void AddPanel(const char* name, float x) {
        RectTransform& panel = canvas->CreateChild(name);
        panel.SetAnchoredPosition({x, 0.0f});
        RectTransform& button = panel.CreateChild("Buy");
        button.Add<Image>().raycastTarget = true;
        // The handler keeps the pointer and not a copy of the text, so the name must outlive the
        // button. The string literals passed above do.
        button.Add<Button>().OnClick.Add(this, [this, name] { bought.emplace_back(name); });
    }

    void ExpectFailure(const std::string& script, const std::string& message) {
        // The message need only occur somewhere in the exception's text, so callers can leave out
        // the parts they do not test.
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }

    // Turns false once its object is gone, which the restart test relies on.
    Ref<RectTransform> canvas;
    std::vector<std::string> bought;
};

TEST_F(DriverTest, TapsOnlyWhatAFingerCouldReach) {
    const auto rect = Widgets().Items().at(0).Get<std::vector<int>>("rect");
    // Buy#1 counts from one, so it means the Buy of Ships, as does the first listed widget. The
    // last tap aims two pixels inside that widget's corner, to hit it by position alone.
    Play(fmt::format("tap Guns/Buy \n tap Buy#1 \n tap {} {}", rect[0] + 2, rect[1] + 2));
    canvas->Require("Guns").GetGameObject().SetActive(false);
    ExpectFailure("until hidden Guns \n tap Guns/Buy", "line 2: tap Guns/Buy: no control");

    RectTransform& curtain = canvas->CreateChild("Curtain");
    curtain.SetSize({4000.0f, 4000.0f});
    curtain.Add<TouchArea>();
    // Ships still counts as visible under the curtain: being visible does not mean that a tap
    // would reach it.
    ExpectFailure("until visible Ships \n tap Buy", "is covered by \"Canvas/Curtain\"");
    ExpectFailure("stick 0 1", "the joystick is covered");
    // The failed taps have added nothing.
    EXPECT_THAT(bought, testing::ElementsAre("Guns", "Ships", "Ships"));
}

TEST_F(DriverTest, HoldsTheStickWhileAnotherFingerTaps) {
    Play("stick 0 1 \n tap Ships/Buy \n stick -1 0 \n wait 1");
    ASSERT_EQ(Input::Touches().size(), 1u);
    // The joystick stands at a half and a quarter of a 540 by 960 screen, thus at 270, 240. Full
    // left moves the finger by 180 canvas units, which at 540/1536 are 63.3 pixels, to x = 206.7.
    EXPECT_NEAR(Input::Touches()[0].position.x, 270.0f - 180.0f * 540.0f / 1536.0f, 0.01f);
    EXPECT_NEAR(Input::Touches()[0].position.y, 240.0f, 0.01f);
    Play("release");
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_EQ(bought.size(), 1u);
}

TEST_F(DriverTest, TypesIntoATappedFieldAndADragOffAButtonIsNoClick) {
    const auto buildForm = [](GameObject& form) -> RectTransform& {
        Content::Kit::InputField(RectTransform::Of(form), "Word");
        return RectTransform::Of(form);
    };
    Instantiate("Form", buildForm, canvas).SetAnchoredPosition({0.0f, 600.0f});
    // The Ships button is 400 canvas units left of the centre, which is 140.6 pixels, so 129, 480
    // lies on it. The drag ends 220 pixels away, off the button.
    Play("wait 0.1 \n tap Word \n type Fair winds, капітане \n drag 129 480 129 700");
    EXPECT_EQ(FindInScene<InputField>()->GetText(), "Fair winds, капітане");
    EXPECT_TRUE(bought.empty());
    // A finger that shifts by one pixel still clicks.
    Play("drag 129 480 130 481");
    EXPECT_THAT(bought, testing::ElementsAre("Ships"));
}

TEST_F(DriverTest, SaysWhatIsWrongWithALine) {
    // The first case shows that remarks and empty lines count towards the line number.
    const std::pair<const char*, const char*> cases[] = {
        {"# A remark\n\nsail north", "line 3: sail north: unknown command"},
        {"wait soon", "expected a number, found \"soon\"; usage: wait SECONDS"},
        {"wait 1 2", "\"2\" is left over"},
        {"stick 2 0", "-1..1"},
        {"tap 9000 5", "off the screen"},
        {"load Moon", "no scene named \"Moon\""},
        {"until scene Moon 2", "still not so after 2 s, in the scene \"Empty\""},
        {"service cloud sunny", "expected one of Normal, Slow"},
        {"type Ahoy", "no field"},
    };
    for (const auto& [script, message] : cases) {
        ExpectFailure(script, message);
    }
}

TEST_F(DriverTest, InTheBackgroundTheCalendarGoesOnAndTheGameDoesNot) {
    const double gameTime = Time::PreciseGameTime();
    Play("background \n wait 60 \n skip-hours 2");
    // Exact equality holds only if no game time at all went by.
    EXPECT_EQ(Time::PreciseGameTime(), gameTime);
    // From 12:00:00, the wait adds one minute and the skip two hours.
    EXPECT_EQ(State().Get<std::string>("utc"), "2030-01-01 14:01:00");
    ExpectFailure("tap Buy", "background");
    Play("foreground \n tap Buy");
    EXPECT_EQ(bought.size(), 1u);
}

TEST_F(DriverTest, ARestartKeepsTheDataTheConditionsAndTheErrorCount) {
    Resolve<Platform::IPreferenceStore>().Set("coins", 12);
    Play("service cloud offline");
    Log::Error("A leak");
    Restart();
    EXPECT_FALSE(canvas);
    EXPECT_EQ(Resolve<Platform::IPreferenceStore>().GetOr("coins", 0), 12);
    // The condition belongs to the simulated services and not to the run, so the new run starts
    // with its cloud still offline.
    EXPECT_EQ(Game().Services().Conditions().Of(Platform::Service::Cloud), Platform::Condition::Offline);
    Play("until scene Bootstrap");
    EXPECT_EQ(State().Get<int>("errors"), 1);
    log.TakeErrors("A leak");
}

/// The driver's scene, with a button that logs a service's fault at each tap, or one that shows or hides a third.
class MonkeyTest : public DriverTest {
protected:
    void AddFaultButton() {
        RectTransform& fault = canvas->CreateChild("Fault");
        fault.Add<Image>().raycastTarget = true;
        // The text is read at the tap, so a test can change faultLine between runs and keep the
        // one button.
        fault.Add<Button>().OnClick.Add(this, [this] { Log::Error(faultLine); });
    }

    void MakeTapsAnswer() {
        RectTransform& flag = canvas->CreateChild("Flag");
        flag.SetAnchoredPosition({0.0f, -600.0f});
        flag.Add<Image>().raycastTarget = true;
        flag.Add<Button>();
        RectTransform& toggle = canvas->CreateChild("Toggle");
        toggle.SetAnchoredPosition({0.0f, 600.0f});
        toggle.Add<Image>().raycastTarget = true;
        // The capture refers to the transform itself and not to the local name, so it holds after
        // this method returns, for as long as Flag exists.
        toggle.Add<Button>().OnClick.Add(
            this, [&flag] { flag.GetGameObject().SetActive(!flag.GetGameObject().IsActiveSelf()); });
    }

    std::string faultLine;
};

TEST_F(MonkeyTest, ExcusesOnlyTheFaultsOfAServiceInABadWay) {
    struct Case {
        const char* condition;
        const char* line;
        bool isExcused;
    };
    // An error is excused when the service it names is in a bad way and the text reports that
    // fault. The last three cases each break one part of this: a healthy cloud, another service, a
    // message without the fault.
    const Case cases[] = {
        {"failing", "[Cloud] Upload failed: INTERNAL: Cloud is failing", true},
        {"offline", "[Cloud] Upload failed: UNAVAILABLE: Cloud is offline", true},
        {"normal", "[Cloud] Upload failed: INTERNAL: Cloud is failing", false},
        {"failing", "[Ads] Load failed: INTERNAL: Ads is failing", false},
        {"failing", "[Cloud] A record went missing", false},
    };
    AddFaultButton();
    for (const auto& [condition, line, isExcused] : cases) {
        faultLine = line;
        Play(fmt::format("service cloud {}", condition));
        if (isExcused) {
            Play("monkey 30");
        } else {
            ExpectFailure("monkey 30", std::string("the game logged an error: ") + line);
        }
        // Proves that the monkey did hit the button, as an excused case would otherwise pass
        // without any error logged. It also clears the log for the next case.
        EXPECT_GT(log.TakeErrors(line), 0u) << line << " was never tapped";
    }
}

TEST_F(MonkeyTest, GoesOnExcusingWhatAFailingStoreLeftUnsavedUntilTheGameQuits) {
    // A record that the store could not read says so at each later save, the last of them at the quit.
    const std::string lasting = "[SaveService] 'Wallet' is not saved in this run, since what the store holds of it "
                                "could not be read: UNAVAILABLE: Store is offline: the disk cannot be read";
    Play("service store offline");
    Play("monkey 5");
    // Counted after the monkey has finished, so that only the error logged next can change it.
    const int before = Game().ErrorCount();
    Log::Error(lasting);
    EXPECT_EQ(Game().ErrorCount(), before) << "After the monkey's command, before the quit";
    Restart();
    Log::Error(lasting);
    // The store is still offline after the restart, so it is the monkey's excuse that has ended
    // and not the fault.
    EXPECT_EQ(Game().ErrorCount(), before + 1) << "A new run reads the store afresh: the monkey is gone";
    log.TakeErrors(lasting);
}

TEST_F(MonkeyTest, FailsAtAPositionThatIsNoNumberAndAtAMinuteWithoutAnAnswer) {
    // Tapping Buy changes nothing on the screen, so it is no answer. The text stops at the 6 to
    // allow for any time from 60 to 69 seconds.
    ExpectFailure("monkey 90", "nothing has answered for a minute, at 6");
    MakeTapsAnswer();
    Play("monkey 90");
    // One coordinate that is not a number is enough, even on an object that no tap can reach.
    GameObject::Create("Drifter").GetTransform().SetPosition({0.0f, std::numeric_limits<float>::quiet_NaN(), 0.0f});
    ExpectFailure("monkey 1", "the position of 'Drifter' is not finite");
}

} // namespace
} // namespace Tests
