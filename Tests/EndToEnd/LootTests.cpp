/*
 * Plays out what happens to loot from the moment it floats on the water until it is banked, lost
 * or doubled. The tests drop pickups or fill the hold directly, let the game run through scripted
 * waits and taps, and then compare the hold, the wallet and what is still afloat. Later tests
 * cover the dialogs that decide over cargo and rewards, and the pooled texts and markers shown
 * over ships, where a second round shows whether an object came back from its pool in a fresh
 * state.
 */
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/WorldText.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Interfaces/DamageType.h"
#include "Scripts/PickupObjects/Data/PickupsMap.h"
#include "Scripts/PickupObjects/PickupObject.h"
#include "Scripts/PickupObjects/PickupSpawner.h"
#include "Scripts/Saves/SettingsSave.h"
#include "Scripts/Ship/Data/PlayerShipModel.h"
#include "Scripts/UI/Dialogs/BoardingLootDialog.h"
#include "Scripts/UI/Dialogs/ReviveDialog.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/VFX/ArrowPointer.h"
#include "Scripts/VFX/BoardingVisualsHandler.h"
#include "Scripts/VFX/DamageNumberSpawner.h"
#include "Scripts/VFX/PoolableBoardingText.h"
#include "Scripts/VFX/PoolableDamageNumber.h"
#include "Tests/EndToEnd/CargoTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::UI::Dialogs;
using Economy::CurrencyType;
using Pickups::PickupObject;
using Pickups::PickupType;
using UISystem::Dialogs::DialogsManager;

namespace {

class Loot : public CargoTest {
protected:
    PickupObject& DropAlongside(Currency currency, int amount) {
        PickupObject& pickup = Resolve<Pickups::PickupSpawner>().GetPickup(
            currency, amount, Player().GetTransform().Position(), true, true, true);
        // Sets the load to exactly the amount asked for, whatever kind of pickup the spawner has
        // chosen to carry it.
        pickup.SetAmount(amount, currency);
        Game().Step(3);
        return pickup;
    }

    // Adds up only pickups that can still be taken, so one that is already on its way to the ship
    // no longer counts.
    static int Afloat(Currency currency) {
        int total = 0;
        for (const Ref<PickupObject> pickup : FindAllInScene<PickupObject>()) {
            total += pickup->Currency() == currency && pickup->CanConsume() ? pickup->Amount() : 0;
        }
        return total;
    }
};

TEST(PickupsMap, ChoosesTheMostValuablePickupThatCanBeFilled) {
    Pickups::Data::PickupsMap map;
    map.maps = {
        {CurrencyType::Coins,
         {{PickupType::Barrel, 25}, {PickupType::Chest, 100}, {PickupType::ChestGold, 100}, {PickupType::Crate, 10}}}};
    // With 137 coins both chests can be filled with 100, and the one listed first wins. With 99
    // neither can, so the barrel's 25 is next. Two coins fill nothing: the smallest kind is used
    // and carries just 2.
    const struct {
        int total;
        PickupType type;
        int amount;
    } cases[] = {{137, PickupType::Chest, 100},
                 {99, PickupType::Barrel, 25},
                 {10, PickupType::Crate, 10},
                 {2, PickupType::Crate, 2}};
    for (const auto& [total, type, amount] : cases) {
        const auto choice = map.GetBestPickupType(CurrencyType::Coins, total);
        EXPECT_EQ(choice.type, type) << total;
        EXPECT_EQ(choice.amount, amount) << total;
    }
}

TEST_F(Loot, TheHoldTakesAPickupWholeAndThenOnlyGems) {
    const int room = 3;
    EXPECT_EQ(Hold().TryAddLoot(Cargo::Coins, Hold().Capacity() - room), 0);
    DropAlongside(Currency::Ore, 40);
    // A pickup is not split. With room for 3, the 40 ore still come aboard and leave 3 - 40 = -37.
    // From then on TryAddLoot returns all 5 ore as not stowed.
    EXPECT_EQ(Hold().Remaining(), room - 40);
    EXPECT_EQ(Hold().TryAddLoot(Cargo::Ore, 5), 5);

    const int gems = Wallet(Currency::Gems);
    DropAlongside(Currency::Gems, 3);
    DropAlongside(Currency::Coins, 20);
    Play("wait 3");
    // Gems go to the wallet and need no room, so they are taken even with the hold overfull, while
    // the 20 coins stay on the water.
    EXPECT_EQ(Wallet(Currency::Gems), gems + 3);
    EXPECT_EQ(Afloat(Currency::Coins), 20);
    EXPECT_EQ(FindAllInScene<PickupObject>().size(), 1);
    EXPECT_NEAR(FindInScene<PickupObject>()->GetTransform().Position().y, 0.0f, 0.6f);
}

TEST_F(Loot, OreThatOverflowsCanBeGathered) {
    Hold().SpawnOverflowLoot(Cargo::Ore, 60, Player().GetTransform().Position());
    Play("wait 1");
    EXPECT_EQ(Hold().GetAmount(Cargo::Ore), 60);
}

TEST_F(Loot, AQuitBanksTheCoinsOnceAndKeepsTheOreAboard) {
    Hold().ForceAddLoot(Cargo::Coins, 120);
    Hold().ForceAddLoot(Cargo::Ore, 30);
    RestartInPort();
    PutToSea();
    EXPECT_EQ(CoinsEarned(), 120);
    EXPECT_EQ(Hold().GetAmount(Cargo::Coins), 0);
    EXPECT_EQ(Hold().GetAmount(Cargo::Ore), 30);
}

TEST_F(Loot, APickupTakenInItsLastMomentReturnsToThePoolOnce) {
    auto& spawner = Resolve<Pickups::PickupSpawner>();
    const Vector3 outOfReach = HomeJetty().GetTransform().TransformPoint({0.0f, 0.0f, 45.0f});
    const auto drop = [&](Currency currency) { return &spawner.GetPickup(currency, 1, outOfReach, true, true, true); };
    PickupObject* const taken = drop(Currency::Coins);
    drop(Currency::Ore);
    drop(Currency::Gems);
    // Sixty times the speed passes most of the pickups' life quickly. The rest runs at normal
    // speed, so that the coin can be taken just before it would expire.
    Time::SetTimeScale(60.0f);
    Play("wait 4.9");
    Time::SetTimeScale(1.0f);
    Play("wait 5.75");
    ASSERT_TRUE(taken->CanConsume());
    taken->Consume(Player().GetTransform());
    Play("wait 1");

    // The ore dropped at the same moment has expired by now, which shows that the coin's time ran
    // out while it was being taken; the gem lasts longer. Had the coin gone back to the pool
    // twice, the two drops below could receive the same object.
    EXPECT_EQ(Afloat(Currency::Ore), 0);
    EXPECT_EQ(Afloat(Currency::Gems), 1);
    EXPECT_NE(drop(Currency::Coins), drop(Currency::Coins));
}

TEST_F(Loot, AnAdRaisesTheShipWithItsCargo) {
    StandOff();
    Hold().ForceAddLoot(Cargo::Coins, 85);
    Sink();
    // The tap at 10 10 lands away from the buttons and must not dismiss the offer. The 11 seconds
    // after the ad outlast the time in which an unanswered offer lapses, so an old countdown would
    // show itself.
    Play("until tappable Revive\ntap 10 10\nwait 0.5\ntap Revive");
    WatchAd();
    Play("wait 11");
    EXPECT_FALSE(Player().IsDefeated());
    EXPECT_EQ(Hold().GetAmount(Cargo::Coins), 85);
}

TEST_F(Loot, DecliningOrWaitingLosesTheCargo) {
    OrderedMap<Currency, int> dropped;
    Pickups::PickupSpawner::OnPickupSpawned().Add(
        &Game(), [&dropped](PickupObject& pickup) { dropped[pickup.Currency()] += pickup.Amount(); });
    for (const std::string answer : {"tap GiveUp", "until hidden GiveUp 10.1"}) {
        SCOPED_TRACE(answer);
        StandOff();
        Hold().ForceAddLoot(Cargo::Coins, 85);
        Hold().ForceAddLoot(Cargo::Ore, 30);
        Sink();
        Play("until tappable GiveUp\n" + answer);
        AwaitPort();
        // Only the 85 coins spill into the sea; the 30 ore vanish with the ship. The exchange also
        // empties the map, so the second answer is counted from zero.
        EXPECT_EQ(std::exchange(dropped, {}), (OrderedMap<Currency, int>{{Currency::Coins, 85}}));
        PutToSea();
        EXPECT_EQ(Hold().UsedVolume(), 0.0f);
        EXPECT_EQ(CoinsEarned(), 0);
    }
}

TEST_F(Loot, TheReviveOfferComesBackWholeAfterBeingHiddenHalfOpen) {
    const Ref<ReviveDialog> dialog = Resolve<DialogsManager>().GetDialog<ReviveDialog>();
    dialog->HideDialog();
    dialog->ShowDialog();
    // Three frames leave the opening animation partly done. Hiding and showing again from there
    // must still end at full size and opacity, not at the values where it was interrupted.
    Game().Step(3);
    dialog->HideDialog();
    dialog->ShowDialog();
    Play("wait 0.5");
    EXPECT_EQ(dialog->dialogRectTransform->LocalScale(), Vector3::One);
    EXPECT_GT(dialog->background->Alpha(), 0.7f);
}

TEST_F(Loot, AnAdDoublesOnlyTheSpoilsAndTheyAreGrantedOnce) {
    const auto line = [](int amount, bool isBoardingLoot) {
        return std::make_shared<LootReward>(
            LootReward{LootType::Currency, CurrencyType::Coins, Sprite("Currency/Coins"), amount, isBoardingLoot});
    };
    const LootRewards rewards{line(0, true), line(7, true), line(30, false)};
    int grants = 0;
    const Ref<BoardingLootDialog> dialog = Resolve<DialogsManager>().OpenDialog<BoardingLootDialog>();
    dialog->Setup(rewards, {dialog, [&grants] { ++grants; }});
    // Of the three lines only the 7 coins get an item here: the first is empty and the last is not
    // boarding loot.
    EXPECT_EQ(dialog->boardingItemsContainer->ChildCount(), 1);

    Play("until tappable DoubleLoot\ntap DoubleLoot");
    EXPECT_FALSE(dialog->getButton->IsInteractable());
    WatchAd();
    Play("wait 1.5\ntap TakeLoot");
    // Completes a dialog whose loot has just been taken. The callback must not run again, so
    // grants stays at 1, and 7 doubles to 14 while the 30 is untouched.
    dialog->ForceComplete();
    Play("wait 0.5");
    EXPECT_EQ(rewards[1]->amount, 14);
    EXPECT_EQ(rewards[2]->amount, 30);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(Loot, ThePortsFreeGemsArePaidForAnAdAndRestAfterwardsTakenOrNot) {
    auto& ads = Resolve<Ads::AdService>();
    const int gems = Wallet(Currency::Gems) + ads.Config().gemsRewardMap.At(Player().GetShipModel()->ShipClass());
    Play("load Port\nuntil tappable FreeGems\ntap FreeGems");
    WatchAd();
    Play("wait 3\nuntil hidden FreeGems 0");
    EXPECT_EQ(Wallet(Currency::Gems), gems);

    // This time the offer is left alone until it goes by itself. It must then rest just as it does
    // after an ad, without paying anything.
    Play("skip-hours 1\nuntil tappable FreeGems\nuntil hidden FreeGems 21");
    EXPECT_FALSE(ads.CanShowRV(Ads::RewardType::Gems));
    EXPECT_EQ(Wallet(Currency::Gems), gems);
}

TEST_F(Loot, ABoardableShipIsMarkedAtFullStrengthEveryTime) {
    Play("load Map_1");
    ASSERT_TRUE(Game().RunUntil([] { return FindInScene<VFX::BoardingVisualsHandler>() != nullptr; }, 10.0));
    Game().Step(2);
    Units::ShipUnitEntity& ship = *FindInScene<VFX::BoardingVisualsHandler>()->unit;
    // Runs the marker through both ways of ending it. The second round would show a label left
    // half faded by the first, because alpha is read right after SetBoardable.
    for (const auto end : {&Units::ShipUnitEntity::ResetBoardableState, &Units::ShipUnitEntity::HideBoardingVisuals}) {
        ship.SetBoardable(true);
        EXPECT_EQ(FindInScene<VFX::PoolableBoardingText>()->label->color.a, 1.0f);
        EXPECT_EQ(FindInScene<VFX::ArrowPointer>()->GetTransform().Position().XZ(),
                  ship.GetTransform().Position().XZ());
        Play("wait 0.25");
        (ship.*end)();
        EXPECT_FALSE(FindInScene<VFX::PoolableBoardingText>() || FindInScene<VFX::ArrowPointer>());
    }
}

TEST_F(Loot, DamageNumbersFanOutOverOneTargetAndFreeTheirPlaces) {
    auto& spawner = Resolve<VFX::DamageNumberSpawner>();
    const auto hit = [&](float amount) {
        spawner.Show(Player().GetTransform().Position(), amount, Interfaces::DamageType::Physical, Player());
    };
    const auto shown = [] {
        std::vector<std::pair<std::string, bool>> numbers; // With whether it stands to the right of the ship.
        for (const auto number : FindAllInScene<VFX::PoolableDamageNumber>()) {
            numbers.emplace_back(number->textMesh->GetText(), RectTransform::Of(*number).AnchoredPosition().x > 0.0f);
        }
        return numbers;
    };
    hit(5.0f);
    EXPECT_TRUE(shown().empty());

    Resolve<Saves::SettingsSave>().SetDamageNumbers(true);
    for (int volley = 0; volley < 2; ++volley) {
        for (const float amount : {0.0f, 12.5f, 13.5f, 7.0f}) {
            hit(amount);
        }
        // Zero damage shows nothing. Halves go to the even number, so 12.5 reads 12 and 13.5 reads
        // 14. The second volley must give the same sides again, which it does only if the first
        // has released its places.
        EXPECT_EQ(shown(), (decltype(shown()){{"12", false}, {"14", true}, {"7", false}}));
        Play("wait 1");
    }
}

} // namespace

} // namespace Tests
