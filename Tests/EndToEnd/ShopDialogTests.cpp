/*
 * Drives the port's shops by named taps and timed waits, then checks the wallet, the saves and
 * what the screen shows. The fixture's helpers set an exact purse, open a dialog or a weapon's
 * card, and read labels, colours and locks. The tests share that one purse, so a charge made twice
 * or not at all shows up as a wrong balance. Waits follow most taps because the widgets a step
 * needs may appear only after the last one has settled. Some tests restart the game before their
 * last checks, to read what was saved and not what was in memory.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/UiListing.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Inventory/PortInventory.h"
#include "Scripts/Port/ShipsController.h"
#include "Scripts/Saves/ForgeUpgradesSave.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/TutorialSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/UI/Dialogs/ForgeUpgradesShopDialog.h"
#include "Scripts/UI/Dialogs/UpgradesShopDialog.h"
#include "Scripts/UI/Dialogs/WeaponsShopDialog.h"
#include "Scripts/UI/Shop/Items/WeaponShopItem.h"
#include "Scripts/UI/TopBarNavigation.h"
#include "Scripts/UI/WeaponEvolution/WeaponEvolutionItem.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tests/EndToEnd/PortTest.h"
#include "Tools/Drive/Widgets.h"

#include <gmock/gmock.h>

namespace Tests {

using namespace Engine;
using namespace Corvane;
using namespace UI::Dialogs;
using Drive::Widgets::IsVisible;
using Economy::WeaponBlueprintType;
using StatsSystem::Data::StatType;
using testing::HasSubstr;
using enum Economy::CurrencyType;

namespace {

/// A new player in port, with an empty wallet and an empty dock.
class ShopDialogTest : public PortTest {
protected:
    using Purse = std::pair<int, int>; ///< Coins and gems.

    Economy::CurrencyModel& Wallet() { return Resolve<Economy::CurrencyModel>(); }
    Purse Money() { return {Wallet().GetValue(Coins), Wallet().GetValue(Gems)}; }
    const Corvane::Game::GameSettings& Settings() { return Resolve<Corvane::Game::GameSettings>(); }
    // The lookup's result is dereferenced without a check, so the id has to be one that the
    // settings hold.
    const Weapon::Data::CannonModel& Cannon(std::string_view id) { return *Settings().GetWeaponByID(id); }
    const auto& Weapons() { return Resolve<Saves::WeaponsSave>().OwnedWeapons(); }
    int LevelOf(StatType stat) { return Resolve<Saves::ShipsSave>().GetSelectedShipData()->GetStatLevel(stat); }

    // Goes straight to the dialogs manager, so a test can open a shop without finding its button
    // in the port.
    template <class Dialog>
    Dialog& Open() {
        Dialog& dialog = *Resolve<UISystem::Dialogs::DialogsManager>().OpenDialog<Dialog>();
        Play("wait 0.7");
        return dialog;
    }

    // Sets both balances and adds to neither, so a test can call it midway and start again from a
    // known purse.
    void Give(int coins, int gems) {
        Wallet().Set(Coins, coins);
        Wallet().Set(Gems, gems);
    }

    void Tap(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Play(fmt::format("tap {}\nwait 0.7", name));
        }
    }

    // The point is looked up once and nothing is played between the two taps. The second tap
    // therefore lands on the same spot whatever the first one did, which is how the tests look for
    // a purchase made twice.
    void DoubleTap(std::string_view name) {
        const Vector2 point = Drive::Widgets::TapPoint(name).value();
        Game().Touch().Tap(point);
        Game().Touch().Tap(point);
        Play("wait 0.7");
    }

    /// Puts a weapon in the dock, and opens its card.
    void SelectNew(std::string_view id, int level) {
        // The new weapon is taken to be the last one owned and the one in the first dock slot, so
        // the dock has to be empty before the call. The level is written before the tap, so that
        // the card opens on it.
        Resolve<Inventory::PortInventory>().AddItem(Cannon(id));
        Weapons().back()->level = level;
        Tap({"Dock_0"});
    }

    // Reads the first widget that matches. Where a list repeats a name, as ShipUpgrade does, this
    // is the first row, the one the tests tap as number 1.
    static std::string TextOf(std::string_view name) { return Drive::Widgets::Named(name).at(0).text; }
    static Color ColorOf(std::string_view name) {
        return Drive::Widgets::Named(name).at(0).object->GetComponent<Graphic>()->GetColor();
    }
    static bool IsLocked(std::string_view name) { return !Drive::Widgets::Named(name).at(0).isInteractable; }

    /// The matrix's first pack, for the first ship.
    static constexpr int PackCoins = 100;
    // The tests compare balances exactly with these two numbers, so they have to change together
    // with the pack itself.
    static constexpr int PackGems = 10;

    // Leaves the pack half delivered, for tests of what happens meanwhile. The confirmation uses
    // Play because Tap would wait another 0.7, in which more coins could land. The last check
    // proves that some are still on their way: from 0 coins, the balance must be between 1 and 99.
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void BuyPackUntilFirstCoin() {
        const int before = Wallet().GetValue(Coins);
        Tap({"Shop", "Pack1"});
        Play("tap ExchangeConfirmationPopup/Confirm");
        ASSERT_TRUE(Game().RunUntil([&] { return Wallet().GetValue(Coins) > before; }, 2.0));
        ASSERT_LT(Wallet().GetValue(Coins), before + PackCoins);
    }
};

TEST_F(ShopDialogTest, AStatIsPaidForOnceAndOnlyWhenConfirmed) {
    Give(1000, 0);
    Tap({"Upgrades"});
    // The price comes from the label, so the final balance is held against what the player was
    // shown.
    const int price = std::stoi(TextOf("ShipUpgrade/Amount"));
    Tap({"ShipUpgrade#1"});
    EXPECT_EQ(TextOf("PurchaseConfirmationPopup/Upgrade"), "Hull +8%");
    Tap({"PurchaseConfirmationPopup/Cancel"});
    EXPECT_EQ(Money(), Purse(1000, 0));

    Tap({"ShipUpgrade#1"});
    DoubleTap("PurchaseConfirmationPopup/Confirm");
    Tap({"UpgradesShopDialog/Close"});
    // Checked before the restart, so that it is closing the dialogs that has to bring time back to
    // normal speed.
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    RestartInPort();
    EXPECT_EQ(Money(), Purse(1000 - price, 0));
    EXPECT_EQ(LevelOf(StatType::Health), 1);
}

TEST_F(ShopDialogTest, AStatAtItsLastLevelOrOfAnUnownedShipCannotBeBought) {
    // The purse is large, so that a shortage of coins cannot be what locks the rows.
    Give(100000, 0);
    Resolve<Saves::ShipsSave>().GetSelectedShipData()->SetStatLevel(StatType::Health, 5);
    Tap({"Upgrades"});
    EXPECT_TRUE(IsVisible("ShipUpgrade/Max"));
    EXPECT_TRUE(IsLocked("ShipUpgrade#1"));
    // The next stat stays open, which shows that the lock belongs to the one stat and not to the
    // whole dialog.
    EXPECT_FALSE(IsLocked("ShipUpgrade#2"));

    Tap({"UpgradesShopDialog/Close", "NextShip"});
    Play("wait 1");
    Open<UpgradesShopDialog>();
    Tap({"ShipUpgrade#2"});
    EXPECT_TRUE(IsLocked("ShipUpgrade#2"));
    EXPECT_FALSE(IsVisible("PurchaseConfirmationPopup"));
    EXPECT_EQ(Money(), Purse(100000, 0));
}

TEST_F(ShopDialogTest, ATutorialIsLedToOneOfferInEachShop) {
    Give(1000, 0);
    // The tutorial has to be pending before the dialog opens, since the direct purchase without a
    // confirmation is expected only then.
    Resolve<Saves::TutorialSave>().ClearCompleted(Saves::TutorialType::Upgrade);
    Game().Touch().Tap(Open<UpgradesShopDialog>().TutorialItemRect()->ScreenRect().Center());
    Play("wait 0.7");
    EXPECT_EQ(LevelOf(StatType::Capacity), 1) << "Bought without a question";
    EXPECT_FALSE(IsVisible("UpgradesShopDialog"));

    // The buy button is fetched before another cannon is tapped. The purchase must still be Mid_1,
    // so the tap on Mid_0 may not change the selection while the tutorial leads the player.
    const Ref<RectTransform> buy = Open<WeaponsShopDialog>().TutorialItemRect();
    Tap({"Mid_0"});
    Game().Touch().Tap(buy->ScreenRect().Center());
    EXPECT_EQ(Weapons().back()->id, "Mid_1");
}

TEST_F(ShopDialogTest, TheArmorySellsThisSeasCannonsAndGemsMakeUpThePrice) {
    const size_t owned = Weapons().size();
    const int price = Cannon("Mid_1").price;
    // Leaves the player exactly 50 coins short, so the gems popup has to price those 50 coins.
    Give(price - 50, 0);
    Tap({"Armory", "Mid_1"});
    EXPECT_FALSE(FindInScene<WeaponsShopDialog>()->itemsContainer->Find("Mid_3"));
    EXPECT_EQ(ColorOf("BuyWeapon/Amount"), Color::Red);

    Tap({"BuyWeapon"});
    const int gems = std::stoi(TextOf("GemsExchangePopup/Amount"));
    DoubleTap("GemsExchangePopup/Confirm");
    EXPECT_TRUE(IsVisible("ExchangeShopDialog")) << "There are no gems to exchange";
    EXPECT_EQ(Weapons().size(), owned);

    // The same shortage of 50 coins is set up again, so the amount of gems read from the first
    // popup still holds. The coins must go down to 0 and the gems make up the rest: at 5 gems, 25
    // of the 30 would stay.
    Give(price - 50, 30);
    Tap({"ExchangeShopDialog/Close", "BuyWeapon"});
    DoubleTap("GemsExchangePopup/Confirm");
    EXPECT_EQ(Money(), Purse(0, 30 - gems));
    EXPECT_EQ(Weapons().size(), owned + 1);
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    // Three times the price could pay for two more cannons, so here only the handling of the
    // second tap keeps the balance at twice the price.
    Give(3 * price, 0);
    Tap({"Armory", "Mid_1"});
    DoubleTap("BuyWeapon");
    EXPECT_EQ(Money(), Purse(2 * price, 0));
    EXPECT_EQ(Weapons().size(), owned + 2);
}

TEST_F(ShopDialogTest, TheArmorysTabsLeadToEachFamilyAndFollowTheScroll) {
    using Weapon::Data::CannonType;
    Tap({"Armory"});
    const auto& tabs = *FindInScene<UI::TopBarNavigation>();
    const RectTransform& viewport = *tabs.scrollRect->viewport;
    const auto sectionTop = [&](CannonType family) {
        // The family's enum value is used as the index, so the tabs have to stand in the order of
        // CannonType.
        return tabs.tabs[static_cast<size_t>(family)].block->ScreenRect().Max().y;
    };
    const auto focusIsUnder = [&](CannonType family) {
        const Vector2 tab = tabs.tabs[static_cast<size_t>(family)].button->GetRectTransform().ScreenRect().Center();
        // Both halves matter: the index may be right while the line still stands under another
        // tab.
        return tabs.SelectedIndex() == static_cast<int>(family) &&
               std::abs(tabs.focusLine->ScreenRect().Center().x - tab.x) < 1.0f;
    };
    EXPECT_TRUE(focusIsUnder(CannonType::Medium));
    for (const auto& item : FindAllInScene<UI::Shop::Items::WeaponShopItem>()) {
        // An item sits two levels below its section, and the section carries the family's name.
        // Another layer in the hierarchy would break this check.
        EXPECT_EQ(item->GetTransform().Parent()->Parent()->GetGameObject().Name(), ToString(item->Model().Type()))
            << item->Model().id << " is outside its family's section";
    }

    // The last section too comes up to the top, and keeps its tab.
    for (const CannonType family : {CannonType::Mortar, CannonType::Multi, CannonType::Long}) {
        Tap({ToString(family) + "Tab"});
        EXPECT_NEAR(sectionTop(family), viewport.ScreenRect().Max().y, 2.0f) << ToString(family);
        EXPECT_TRUE(focusIsUnder(family)) << ToString(family);
    }

    const Rect list = viewport.ScreenRect();
    // The loop ends on the Long section. Dragging from near the top of the list to near its bottom
    // pulls the content down until the top of the Medium section shows again, and the focus has to
    // follow without a tap on a tab. The margin of 20 keeps both ends of the drag inside the list.
    Game().Touch().Drag({list.Center().x, list.Max().y - 20.0f}, {list.Center().x, list.Min().y + 20.0f});
    Play("wait 0.7");
    EXPECT_LT(sectionTop(CannonType::Medium), list.Max().y) << "The drag did not scroll the list";
    EXPECT_TRUE(focusIsUnder(CannonType::Medium));
}

TEST_F(ShopDialogTest, ACannonIsLevelledThenEvolvedAndStaysSo) {
    const auto& levels = Cannon("Mid_0").UpgradeConfig();
    const auto& branch = *Cannon("Mid_0").GetBranchByModel(&Cannon("Long_1"));
    SelectNew("Mid_0", 0);
    for (int level = 1; level <= levels.MaxLevel(); ++level) {
        EXPECT_FALSE(IsVisible("OpenEvolution"));
        EXPECT_THAT(TextOf("WeaponUpgradePopup/Damage/Value"), HasSubstr("  +"));
        // Exactly the price of the next level is given, so a correct charge leaves 0 coins, and
        // the 100 gems show that no other currency was touched.
        Give(levels[level]->price, 100);
        Tap({"UpgradeWeapon"});
        EXPECT_EQ(Money(), Purse(0, 100));
    }
    EXPECT_THAT(TextOf("WeaponUpgradePopup/Damage/Value"), testing::Not(HasSubstr("+")));

    // Two steps up the tree, the button only walks back to the next step.
    Tap({"OpenEvolution", "Long_1", "Long_2"});
    EXPECT_THAT(TextOf("WeaponEvolutionDialog/Description"), HasSubstr("First unlock Culverin I"));
    EXPECT_TRUE(IsVisible("StepDown"));
    Tap({"Evolve"});
    EXPECT_EQ(TextOf("WeaponEvolutionDialog/Name"), "Culverin I");
    EXPECT_EQ(Money(), Purse(0, 100));

    Tap({"Evolve"}); // The blueprint is missing.
    // Two sums leave the purse here: the top-up for the missing blueprint, and the gem price of
    // the evolution itself. With a top-up of 20 and a price of 30, 50 of the 100 gems would stay.
    // The blueprint is used up at once, so its count ends at 0.
    const int topUp = std::stoi(TextOf("GemsExchangePopup/Amount"));
    DoubleTap("GemsExchangePopup/Confirm");
    EXPECT_EQ(Money(), Purse(0, 100 - topUp - branch.currencyPrices.At(Gems)));
    EXPECT_EQ(Resolve<Economy::WeaponBlueprintsModel>().GetValue(WeaponBlueprintType::WBP_1), 0);
    EXPECT_TRUE(IsLocked("Branch/Mid_0"));

    // Browsing gave the shared preview another cannon.
    Tap({"Long_2"});
    EXPECT_THAT(TextOf("WeaponEvolutionDialog/Description"), HasSubstr("top level"));
    EXPECT_TRUE(IsLocked("Evolve"));
    // Counted while the tree is still open, before the preview exists. The double tap on Inspect
    // may add only one cannon, and closing the preview has to take that cannon and its camera away
    // again.
    const size_t cannons = FindAllInScene<Weapon::Cannon>().size();
    const size_t cameras = Engine::Camera::All().size();
    Tap({"WeaponEvolutionDialog/Close"});
    DoubleTap("WeaponUpgradePopup/Inspect");
    EXPECT_EQ(TextOf("WeaponPreviewDialog/Title"), "Culverin I");
    EXPECT_EQ(FindAllInScene<Weapon::Cannon>().size(), cannons + 1);
    Tap({"WeaponPreviewDialog/Close"});
    EXPECT_EQ(FindAllInScene<Weapon::Cannon>().size(), cannons);
    EXPECT_EQ(Engine::Camera::All().size(), cameras);

    RestartInPort();
    EXPECT_EQ(Weapons().back()->id, "Long_1");
    // Evolving starts the new cannon at level 0, although the old one was at its last level.
    EXPECT_EQ(Weapons().back()->level, 0);
}

TEST_F(ShopDialogTest, TheEvolutionTreeFillsItsWindowOnEveryPhone) {
    SelectNew("Mid_0", Cannon("Mid_0").UpgradeConfig().MaxLevel());
    Tap({"OpenEvolution"});
    // Measures from the bottom of the lowest filled cell to the top of the highest, as a share of
    // the tree's window. Rows from 200 to 500 in a window 800 high give 0.375. Cells without a
    // model are skipped, as they would stretch the span. If no cell has a model, the untouched
    // limits give a hugely negative result, and the check fails.
    const auto rowsOverWindow = [] {
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (const auto& cell : FindAllInScene<UI::WeaponEvolution::WeaponEvolutionItem>()) {
            if (cell->Model() != nullptr) {
                low = std::min(low, RectTransform::Of(*cell).ScreenRect().y);
                high = std::max(high, RectTransform::Of(*cell).ScreenRect().Max().y);
            }
        }
        return (high - low) / Drive::Widgets::Named("WeaponEvolutionDialog/Tree").at(0).rect.height;
    };
    // The shapes are 9:16, the taller 9:21 and the wider 3:4. The layout gets some time after each
    // change before it is measured.
    for (const Vector2Int shape : {Vector2Int{540, 960}, Vector2Int{540, 1260}, Vector2Int{720, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Screen::SetSize(shape);
        Play("wait 0.5");
        EXPECT_GT(rowsOverWindow(), 0.35f); // A 9:16 phone shows them in two fifths of it, and a taller one as much.
    }
}

TEST_F(ShopDialogTest, AQuickSecondTapBuysNothingThatIsNotPaidFor) {
    const auto& levels = Cannon("Mid_0").UpgradeConfig();
    const auto& branch = *Cannon("Mid_0").GetBranchByModel(&Cannon("Long_1"));
    // The cases run in order on the same cannon, which is put in the dock just before the loop.
    // Each gives exactly what one purchase costs, so a second one could not be paid for, and
    // anything left over shows a missing charge.
    const struct {
        const char* purchase;
        std::function<void()> prepare;
        std::string_view button;
        std::function<void()> expectBought;
    } cases[] = {
        {"a level", [&] { Give(levels[1]->price, 0); }, "UpgradeWeapon",
         [&] { EXPECT_EQ(Weapons().back()->level, 1); }},
        {"an evolution",
         [&] {
             // The level is written straight to the save while the card may be open, so the card
             // is toggled through its dock slot before the evolution button is looked for.
             Weapons().back()->level = levels.MaxLevel();
             Resolve<Economy::WeaponBlueprintsModel>().Set(WeaponBlueprintType::WBP_1, 1);
             Give(0, branch.currencyPrices.At(Gems));
             Tap({"Dock_0", "Dock_0", "OpenEvolution", "Long_1"});
         },
         "Evolve", [&] { EXPECT_EQ(Weapons().back()->id, "Long_1"); }},
    };
    SelectNew("Mid_0", 0);
    for (const auto& [purchase, prepare, button, expectBought] : cases) {
        SCOPED_TRACE(purchase);
        prepare();
        DoubleTap(button);
        expectBought();
        EXPECT_EQ(Money(), Purse(0, 0));
        EXPECT_EQ(Resolve<Economy::WeaponBlueprintsModel>().GetValue(WeaponBlueprintType::WBP_1), 0);
        Play("tap 200 800\nwait 0.7"); // Whatever the second tap opened is left.
    }
}

TEST_F(ShopDialogTest, TheTreeComparesWholeVolleys) {
    SelectNew("Mid_0", Cannon("Mid_0").UpgradeConfig().MaxLevel());
    Tap({"OpenEvolution", "Multi_1"});
    // This is the condition that gives the colour below its meaning: a single shot must be weaker
    // than the present cannon's. With 30 now against 20 x2, one shot is worse but the volley of 40
    // is better, so only a comparison of volleys gives green. std::stof stops at the tab, so it
    // reads the damage without the multiplier.
    ASSERT_LT(std::stof(TextOf("WeaponEvolutionDialog/Damage/Value")),
              std::stof(TextOf("WeaponUpgradePopup/Damage/Value")));
    EXPECT_THAT(TextOf("WeaponEvolutionDialog/Damage/Value"), HasSubstr("\tx2"));
    EXPECT_EQ(ColorOf("WeaponEvolutionDialog/Damage/Value"), Color::Green);
    EXPECT_EQ(ColorOf("WeaponEvolutionDialog/Cooldown/Value"), Color::Red);
    EXPECT_THAT(TextOf("WeaponEvolutionDialog/Range/Value"), testing::Not(HasSubstr("x")));
    EXPECT_FALSE(IsVisible("WeaponEvolutionDialog/FireDamage"));
}

TEST_F(ShopDialogTest, TheMonkeyFindsTheOneWayOutOfAPreviewOverTheTree) {
    // The preview's close button is all that answers, over the thirty controls of the port, the card and the tree. A
    // monkey that tapped the covered ones as well would take some forty actions on average to find it, and at times
    // more than a minute; one that taps only what is in reach takes three.
    constexpr int Escapes = 20;
    // The limit tells the two monkeys apart. At three actions on average, missing 40 times in a
    // row has a chance of about one in ten million. At forty on average it is about one in three
    // for each escape, so getting through all 20 is very unlikely.
    constexpr int MostActions = 40;
    SelectNew("Mid_0", Cannon("Mid_0").UpgradeConfig().MaxLevel());
    Tap({"OpenEvolution", "Multi_1"});
    for (int escape = 0; escape < Escapes; ++escape) {
        SCOPED_TRACE(escape);
        if (!IsVisible("WeaponEvolutionDialog/Inspect")) {
            Tap({"OpenEvolution"}); // The second of a double tap may close the tree as well.
        }
        Tap({"WeaponEvolutionDialog/Inspect"});
        ASSERT_TRUE(IsVisible("WeaponPreviewDialog/Close"));
        for (int action = 0; action < MostActions && IsVisible("WeaponPreviewDialog/Close"); ++action) {
            Play("monkey 0.01");
        }
        ASSERT_FALSE(IsVisible("WeaponPreviewDialog/Close"));
        Play("wait 0.5"); // The preview fades out before it can open again.
    }
}

TEST_F(ShopDialogTest, EveryEvolutionCostsOnlyWhatItsDialogShows) {
    // Walks the configured weapons and not the screen, so a weapon added later is checked without
    // a change here.
    for (const auto* weapon : Settings().availableWeapon) {
        EXPECT_LE(weapon->evolutionBranches.size(), 3u) << weapon->id;
        for (const auto& branch : weapon->evolutionBranches) {
            EXPECT_EQ(branch.blueprintPrices.Size(), 1u) << weapon->id;
            EXPECT_TRUE(branch.currencyPrices.Size() == 1 && branch.currencyPrices.Contains(Gems)) << weapon->id;
        }
    }
}

TEST_F(ShopDialogTest, EveryWeaponAndShipHasItsBakedPicture) {
    for (const auto* weapon : Settings().availableWeapon) {
        EXPECT_EQ(weapon->icon.Name(), "Cannons/" + weapon->id);
    }
    for (const auto* ship : Settings().availableShips) {
        EXPECT_EQ(ship->icon.Name(), "Ships/" + ship->id);
    }
}

TEST_F(ShopDialogTest, PacksStayLockedUntilTheLastCoinHasLanded) {
    // Enough gems for two packs, so the lock on the first one can only come from the coins still
    // in flight.
    Give(0, 2 * PackGems);
    BuyPackUntilFirstCoin();
    EXPECT_TRUE(IsLocked("Pack1"));
    Play("wait 2");
    EXPECT_EQ(Money(), Purse(PackCoins, PackGems));
    // The 10 gems left still pay for the first pack, which is tapped next, but not for this one.
    EXPECT_TRUE(IsLocked("Pack2"));

    // Gems that go while the question is open buy nothing.
    Tap({"Pack1"});
    // One gem too few, taken away after the popup has opened. The confirmation therefore has to
    // look at the balance again.
    Give(0, PackGems - 1);
    Tap({"ExchangeConfirmationPopup/Confirm"});
    Play("wait 2");
    EXPECT_EQ(Money(), Purse(0, PackGems - 1));

    Give(0, 2 * PackGems);
    Tap({"Pack1"});
    DoubleTap("ExchangeConfirmationPopup/Confirm");
    Play("wait 3");
    // Had the double tap counted twice, there would be 200 coins and no gems.
    EXPECT_EQ(Money(), Purse(PackCoins, PackGems));
}

TEST_F(ShopDialogTest, APackIsSettledExactlyHoweverItsFlightEnds) {
    for (const auto* ending : {"tap ExchangeShopDialog/Close", "load Port", "restart"}) {
        SCOPED_TRACE(ending);
        // The 3 spare gems make the balance telling: a refund would leave 13, a second charge
        // could not be paid, and the right end is 100 coins and 3 gems.
        Give(0, PackGems + 3);
        BuyPackUntilFirstCoin();
        Play(ending);
        AwaitPort();
        EXPECT_EQ(Money(), Purse(PackCoins, 3));
        // The second look catches a coin that lands late, after the pack has already been settled
        // in full.
        Play("wait 2");
        EXPECT_EQ(Money(), Purse(PackCoins, 3));
    }
}

TEST_F(ShopDialogTest, TheForgeTakesEveryCurrencyOnceAndNoGems) {
    Play("load Map_1\nwait 1");
    int purchases = 0;
    ForgeUpgradesShopDialog::OnUpgradePurchased().Add(&Game(), [&purchases] { ++purchases; });
    Give(5000, 1000);
    Open<ForgeUpgradesShopDialog>();
    const int coins = std::stoi(TextOf("ForgeUpgrade/Coins"));
    const int steel = std::stoi(TextOf("ForgeUpgrade/Steel"));
    // There are plenty of coins and gems, so the missing steel alone has to lock the row, and gems
    // may not stand in for it.
    EXPECT_TRUE(IsLocked("ForgeUpgrade#1"));
    EXPECT_EQ(ColorOf("ForgeUpgrade/Steel"), Color::Red);

    Wallet().Add(Steel, steel);
    Tap({"ForgeUpgrade#1", "PurchaseConfirmationPopup/Cancel", "ForgeUpgrade#1"});
    DoubleTap("PurchaseConfirmationPopup/Confirm");
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Money(), Purse(5000 - coins, 1000));
    EXPECT_EQ(Wallet().GetValue(Steel), 0);
    EXPECT_EQ(Resolve<Saves::ForgeUpgradesSave>().GetUpgradeLevel(Structures::Smithing::ForgeUpgrade::Armor), 1);
}

TEST_F(ShopDialogTest, NoTextOverflowsInAnyLanguage) {
    auto& localization = Resolve<Services::Localization::LocalizationService>();
    const auto tapAndCheck = [&](std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Tap({name});
            // The check runs after each tap and not only at the end, so popups that the next tap
            // closes are covered too.
            for (const UiEntry& entry : ListVisibleUi()) {
                EXPECT_FALSE(entry.overflows) << localization.CurrentLanguage() << ": " << entry.text;
            }
        }
    };
    // The purse has to be small enough that the armory asks for gems, and large enough that the
    // pack can be tapped. Every path through the loop cancels, so the same purse serves all
    // languages.
    Give(100, 100);
    SelectNew("Mid_0", Cannon("Mid_0").UpgradeConfig().MaxLevel());
    Resolve<Inventory::PortInventory>().AddItem(Cannon("Fire_4"));
    // SelectNew left the card open. This second tap on the slot closes it, so that each round can
    // open it with its own first tap on the slot.
    Tap({"Dock_0"});
    for (const auto language : localization.GetSupportedLanguagesEnum()) {
        localization.SetLanguage(language);
        tapAndCheck({"Upgrades", "ShipUpgrade#6", "PurchaseConfirmationPopup/Cancel", "UpgradesShopDialog/Close"});
        tapAndCheck({"Shop", "Pack1", "ExchangeConfirmationPopup/Cancel", "ExchangeShopDialog/Close"});
        tapAndCheck({"Armory", "FireTab", "Fire_1", "BuyWeapon", "GemsExchangePopup/Cancel"});
        tapAndCheck({"MultiTab", "Multi_2", "WeaponsShopDialog/Close"});
        // The family tabs have scrolled the armory's list, so it is put back to the top for the
        // next language. The dialog has just been closed, which is why inactive objects are
        // included in the search.
        FindInScene<WeaponsShopDialog>(Inactive::Include)
            ->GetComponentInChildren<ScrollView>(Inactive::Include)
            ->SetVerticalNormalizedPosition(1.0f);
        tapAndCheck(
            {"Dock_0", "OpenEvolution", "Branch/Long_1", "Branch/Long_2", "WeaponEvolutionDialog/Close", "Dock_0"});
        tapAndCheck({"Dock_1", "Dock_1"});
    }
}

} // namespace

} // namespace Tests
