/*
 * Watches the HUD's counters follow the wallet and the blueprints, coins fly across the screen,
 * and a drain pay out over time. The tests change the economy models or call the HUD's
 * controllers, let time pass and read the text, alpha and sibling index of the counters. The
 * amounts in the wallet are exact, while the texts lag behind and the flying coins may round up.
 */
#include "Engine/Scene/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Saves/MinesSave.h"
#include "Scripts/UI/Counters/Counter.h"
#include "Scripts/UI/Counters/CountersHandler.h"
#include "Scripts/UI/FlyCurrencyAnimation.h"
#include "Scripts/UI/ProgressDrainController.h"
#include "Tests/Scripts/UI/HudTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane::Economy;
using Corvane::UI::Counters::Counter;

namespace {

class CountersTest : public HudTest {
protected:
    // Takes currency and blueprint types alike; the type must have a counter, since the result is
    // dereferenced.
    Counter& CounterOf(EnumKey type) {
        return *hud.screen->countersHandler->GetCounterIconRect(type)->GetComponentInParent<Counter>();
    }
    int Coins() { return Resolve<CurrencyModel>().GetValue(CurrencyType::Coins); }
};

TEST_F(CountersTest, CurrenciesCountToTheWalletAndSteelWaitsForAMine) {
    auto& wallet = Resolve<CurrencyModel>();
    wallet.Set(CurrencyType::Coins, 12345);
    wallet.Set(CurrencyType::Gems, 12345);
    wallet.Set(CurrencyType::Steel, 7);
    Game().Wait(0.2);
    // After 0.2 seconds the number is still counting up, and after 0.6 it has arrived. Coins are
    // shortened to 12.3K, while gems keep all their digits.
    EXPECT_NE(CounterOf(CurrencyType::Gems).counterText->GetText(), "12345");
    Game().Wait(0.4);
    EXPECT_EQ(CounterOf(CurrencyType::Coins).counterText->GetText(), "12.3K");
    EXPECT_EQ(CounterOf(CurrencyType::Gems).counterText->GetText(), "12345");

    Counter& steel = CounterOf(CurrencyType::Steel);
    EXPECT_FALSE(steel.IsActiveAndEnabled());
    // Saving a mine shows the steel counter at once, with the 7 that was set while it was hidden.
    Resolve<Corvane::Saves::MinesSave>().Save(
        std::make_shared<Corvane::Saves::MineSaveData>(Corvane::Saves::MineSaveData{.guid = "mine", .level = 0}));
    EXPECT_TRUE(steel.IsActiveAndEnabled());
    EXPECT_EQ(steel.counterText->GetText(), "7");
}

TEST_F(CountersTest, BlueprintsShowForAMomentAndFallToZeroUnseen) {
    auto& blueprints = Resolve<WeaponBlueprintsModel>();
    Counter& counter = CounterOf(WeaponBlueprintType::WBP_2);
    blueprints.Add(WeaponBlueprintType::WBP_2, 4);
    Game().Wait(1.0);
    EXPECT_EQ(counter.counterText->GetText(), "4");
    EXPECT_EQ(counter.canvasGroup->Alpha(), 1.0f);
    // The counter moves to the front while it is shown and is back at index 2 after 2.5 seconds.
    EXPECT_EQ(counter.GetTransform().SiblingIndex(), 0);
    Game().Wait(1.5);
    EXPECT_EQ(counter.GetTransform().SiblingIndex(), 2);

    blueprints.Add(WeaponBlueprintType::WBP_2, -4);
    Game().Wait(1.0);
    EXPECT_EQ(counter.counterText->GetText(), "0");
    EXPECT_EQ(counter.canvasGroup->Alpha(), 0.0f);

    // The types are given as 3 then 1, yet they are laid out as 1 then 3.
    hud.screen->countersHandler->ShowOnlyBlueprintCounters(
        std::array{WeaponBlueprintType::WBP_3, WeaponBlueprintType::WBP_1});
    EXPECT_EQ(CounterOf(WeaponBlueprintType::WBP_1).GetTransform().SiblingIndex(), 0);
    EXPECT_EQ(CounterOf(WeaponBlueprintType::WBP_3).GetTransform().SiblingIndex(), 1);
    EXPECT_EQ(CounterOf(WeaponBlueprintType::WBP_0).canvasGroup->Alpha(), 0.0f);
    EXPECT_TRUE(CounterOf(CurrencyType::Coins).IsActiveAndEnabled());
}

TEST_F(CountersTest, AnAmountIsSplitIntoCoinsEvenWhileTheGameIsPaused) {
    struct Case {
        int amount;
        std::optional<int> forcedCoins;
        size_t arrivals;
        int value;
    };
    Time::SetTimeScale(0.0f);
    // Up to 20 coins fly unless a number is forced, and values round up: 21 needs 2 a coin, and
    // then 11 coins, which carry 22 in all. A forced 30 is cut to the amount of 2, a forced 0
    // becomes one coin worth 90, and an amount of 0 sends none but still reports the end.
    for (const Case& test : {Case{0, {}, 0, 0},
                             {20, {}, 20, 1},
                             {21, {}, 11, 2},
                             {1000, {}, 20, 50},
                             {90, 30, 30, 3},
                             {2, 30, 2, 1},
                             {90, 0, 1, 90}}) {
        SCOPED_TRACE(test.amount);
        std::vector<int> arrived;
        bool isDone = false;
        hud.screen->flyCurrencyAnimation->PlayUnscaled(test.amount, 1.0f, {}, {300.0f, 300.0f, 0.0f}, {},
                                                       {hud.screen, [&](int value) { arrived.push_back(value); }},
                                                       {hud.screen, [&] { isDone = true; }},
                                                       {.forceVisualCoinsCount = test.forcedCoins});
        ASSERT_TRUE(Game().RunUntil([&] { return isDone; }, 3.0));
        EXPECT_EQ(arrived, std::vector(test.arrivals, test.value));
        EXPECT_EQ(hud.screen->flyCurrencyAnimation->GetTransform().ChildCount(), 0);
    }
}

TEST_F(CountersTest, ADrainPaysExactlyItsAmountWhateverInterruptsIt) {
    const int before = Coins();
    hud.drain->BeginDrain(CurrencyType::Coins, PlaceAt({}), 21, 1.0f);
    Game().Wait(0.6);
    hud.drain->Pause();
    const int atPause = Coins();
    Game().Wait(2.0);
    EXPECT_EQ(Coins(), atPause);
    EXPECT_TRUE(hud.drain->IsDraining());
    hud.drain->Resume();
    hud.screen->Hide();
    ASSERT_TRUE(Game().RunUntil([&] { return !hud.drain->IsDraining(); }, 3.0));
    // The hidden screen must not stop the payment, and it comes to exactly 21, although the flying
    // coins for 21 would carry 22.
    EXPECT_EQ(Coins(), before + 21);

    hud.drain->BeginDrain(CurrencyType::Coins, PlaceAt({}), 1000, 2.0f);
    Game().Wait(0.8);
    // The drain must still be running here, or the reload would prove nothing. Loading the scene
    // pays the rest at once, 21 + 1000 = 1021, and the restart below does the same for 500 more,
    // which makes 1521.
    ASSERT_LT(Coins(), before + 1021);
    Game().Load("Hud");
    EXPECT_EQ(Coins(), before + 1021);

    hud.drain->BeginDrain(CurrencyType::Coins, PlaceAt({}), 500, 2.0f);
    Game().Wait(0.8);
    RestartInPort();
    EXPECT_EQ(Coins(), before + 1521);
}

} // namespace

} // namespace Tests
