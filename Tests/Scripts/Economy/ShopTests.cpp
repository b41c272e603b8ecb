/*
 * Buys through the game's shops and compares the wallet before and after. The shops, wallet, saves
 * and exchange matrix are mostly the ones bound in the running port, so what one purchase stores
 * is what the next one sees; the mine and forge shops are built by hand on small configs. Two
 * helpers carry most tests: one proves the exact price, the other proves that a refusal costs
 * nothing. Some tests replace the rows of the shared matrix to get round numbers.
 */
#include "Content/Economy/ExchangeCatalogue.h"
#include "Scripts/Data/ItemData.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"
#include "Scripts/Economy/Exchange/ExchangeMatrixValidator.h"
#include "Scripts/Economy/GemsExchangeService.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Saves/ForgeUpgradesSave.h"
#include "Scripts/Saves/MinesSave.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Shops/Core/BlueprintExchangeShop.h"
#include "Scripts/Shops/ForgeUpgradesShop.h"
#include "Scripts/Shops/MinesShop.h"
#include "Scripts/StatsSystem/Data/StatUpgradeConfig.h"
#include "Scripts/Structures/Smithing/Data/MineConfig.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tests/EndToEnd/PortTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane;
using namespace Corvane::Economy;
using namespace Corvane::Shops;
using enum CurrencyType;
using enum PurchaseResult;
using enum WeaponBlueprintType;

namespace {

class ShopTest : public PortTest {
protected:
    CurrencyModel& Wallet() { return Resolve<CurrencyModel>(); }
    WeaponBlueprintsModel& Blueprints() { return Resolve<WeaponBlueprintsModel>(); }

    /// One short of the price buys nothing and costs nothing, and the price itself is taken whole.
    template <class Item>
    void ExpectPrice(IPurchaseService<Item>& shop, const Item& item, CurrencyType currency, int price) {
        // The trace names the kind of item, since a failure in here would otherwise point at the
        // helper and not say which shop was tried.
        SCOPED_TRACE(TypeKeyOf<Item>->ShortName());
        Wallet().Set(currency, price - 1);
        EXPECT_EQ(shop.Purchase(item), NotEnoughResources);
        EXPECT_EQ(Wallet().GetValue(currency), price - 1);
        // One more than the price is put in, so the 1 left over tells an exact charge from a
        // wallet that was simply emptied.
        Wallet().Set(currency, price + 1);
        EXPECT_EQ(shop.Purchase(item), Success);
        EXPECT_EQ(Wallet().GetValue(currency), 1);
    }

    template <class Item>
    void ExpectRefusal(IPurchaseService<Item>& shop, const Item& item, PurchaseResult refusal = RequirementsNotMet) {
        SCOPED_TRACE(TypeKeyOf<Item>->ShortName());
        // Plenty of coins rules out a lack of them as the cause of the refusal.
        Wallet().Set(Coins, 99999);
        EXPECT_EQ(shop.Purchase(item), refusal);
        EXPECT_EQ(Wallet().GetValue(Coins), 99999);
    }

    template <class Item>
    IPurchaseService<Item>& Shop() {
        return Resolve<IPurchaseService<Item>>();
    }
};

TEST_F(ShopTest, ThePortsShopsTakeTheirPriceUpToTheLastLevel) {
    const auto& settings = Resolve<Corvane::Game::GameSettings>();
    const auto& cannon = *settings.GetWeaponByID("Mid_1");
    ExpectPrice(Shop<Weapon::Data::CannonModel>(), cannon, Coins, cannon.price);

    Data::ItemData item{&cannon, cannon.id, "gun", 1};
    // An item at level 1 pays the price listed under level 2: prices are filed under the level
    // being bought.
    ExpectPrice(Shop<Data::ItemData>(), item, Coins, cannon.UpgradeConfig()[2]->price);
    item.level = cannon.UpgradeConfig().MaxLevel();
    ExpectRefusal(Shop<Data::ItemData>(), item);

    const auto& upgrade = *settings.availableShips[0]->upgrades[0];
    const auto ship = Resolve<Saves::ShipsSave>().GetSelectedShipData();
    ship->SetStatLevel(upgrade.effects[0].statType, 2);
    // Two levels are owned, so the third is for sale, at the base price plus two steps.
    ExpectPrice(Shop<StatsSystem::Data::StatUpgradeConfig>(), upgrade, Coins,
                Math::RoundToInt(upgrade.basePrice + 2 * upgrade.priceStep));
    ship->SetStatLevel(upgrade.effects[0].statType, upgrade.maxLevel);
    ExpectRefusal(Shop<StatsSystem::Data::StatUpgradeConfig>(), upgrade);

    const ExchangeData pack{Ship::Data::ShipType::Brig, ExchangePack::Pack2};
    // Packs count from one and cells from zero, so Pack2 is cell 1.
    const ExchangeCell offer = Resolve<ExchangeMatrix>().TryGetGemsCell(Coins, 1, "ShipType.Brig").value();
    // Coins start from zero so that the balance afterwards is exactly the amount the pack
    // delivered.
    Wallet().Set(Coins, 0);
    ExpectPrice(Shop<ExchangeData>(), pack, Gems, offer.price);
    EXPECT_EQ(Wallet().GetValue(Coins), offer.amount);
}

TEST_F(ShopTest, MinesAndForgeUpgradesAreRecordedAsTheyArePaid) {
    using namespace Structures::Smithing;
    Structures::Smithing::Data::MineConfig mine;
    mine.maxLevel = 1;
    mine.prices = {{Coins, 300, 50}};
    auto& mines = Resolve<Saves::MinesSave>();
    MinesShop minesShop(Wallet(), mines);
    // The last field is the level owned, and -1 stands for a mine not bought yet. The first
    // purchase costs the base of 300 and the next one a step more, 350.
    ExpectPrice(minesShop, {"cove", &mine, -1}, Coins, 300);
    // Ore is put in between the two purchases, to show that raising the level keeps what the mine
    // has gathered.
    mines.TryGet("cove")->accumulatedOre = 7;
    ExpectPrice(minesShop, {"cove", &mine, 0}, Coins, 350);
    ExpectRefusal(minesShop, {"cove", &mine, 1}, NotEnoughResources);
    EXPECT_EQ(mines.TryGet("cove")->level, 1);
    EXPECT_EQ(mines.TryGet("cove")->accumulatedOre, 7);

    Structures::Smithing::Data::ForgeUpgradesConfig forge;
    auto& armor = forge.upgrades.emplace_back();
    armor.maxLevel = 1;
    armor.prices = {{Steel, 10, 5}};
    ForgeUpgradesShop forgeShop(Wallet(), forge, Resolve<Saves::ForgeUpgradesSave>());
    // The forge adds its step from the first level on: 10 + 5 = 15.
    ExpectPrice(forgeShop, armor, Steel, 15);
    // Only 1 steel is left here, so this answer also shows that the level limit is checked before
    // the wallet.
    ExpectRefusal(forgeShop, armor);
}

TEST_F(ShopTest, GemsMakeUpForWhatAnEvolutionLacks) {
    using Weapon::Data::WeaponEvolutionContext;
    // The rows are replaced to make the sums easy: ten coins cost one gem and a blueprint costs
    // four.
    Resolve<ExchangeMatrix>().SetRows(
        {{"CurrencyType.Coins", "CurrencyType.Gems", "*", ExchangePricing::Bracket, {{100, 10}}},
         {"WeaponBlueprintType.WBP_2", "CurrencyType.Gems", "*", ExchangePricing::Bracket, {{1, 4}}}});
    const auto& cannon = *Resolve<Corvane::Game::GameSettings>().GetWeaponByID("Mid_1");
    Weapon::Data::WeaponEvolutionBranch branch{&cannon, {{Coins, 500}}, {{WBP_2, 5}}};
    const WeaponEvolutionContext evolution{std::make_shared<Data::ItemData>(Data::ItemData{&cannon}), &branch};
    auto& shop = Shop<WeaponEvolutionContext>();
    auto& quotes = Resolve<IGemsExchangeable<WeaponEvolutionContext>>();
    auto& exchange = Resolve<GemsExchangeService>();

    // The weapon has not reached its last level yet, and that is asked for before any resources
    // are counted.
    ExpectRefusal(shop, evolution);
    evolution.originItem->level = cannon.UpgradeConfig().MaxLevel();
    Blueprints().Set(WBP_2, 2);
    ExpectRefusal(shop, evolution, NotEnoughResources);

    // 180 coins are missing, worth 18 gems, and 3 blueprints, worth 12, so the quote is 30. With
    // 29 the exchange may be offered but fails; with 31 it leaves 1.
    Wallet().Set(Coins, 320);
    Wallet().Set(Gems, 29);
    EXPECT_TRUE(exchange.CanInteract(NotEnoughResources, quotes, evolution));
    EXPECT_FALSE(exchange.ExecuteExchange(quotes.BuildGemsExchangeQuote(evolution)));
    Wallet().Set(Gems, 31);
    EXPECT_TRUE(exchange.ExecuteExchange(quotes.BuildGemsExchangeQuote(evolution)));
    // The exchange only fills up the wallet; the evolution itself is a separate purchase, which
    // then takes the 500 coins and 5 blueprints.
    EXPECT_EQ(shop.Purchase(evolution), Success);
    EXPECT_EQ((std::array{Wallet().GetValue(Coins), Wallet().GetValue(Gems), Blueprints().GetValue(WBP_2)}),
              (std::array{0, 1, 0}));

    branch.currencyPrices[Gems] = 2;
    EXPECT_FALSE(exchange.CanInteract(NotEnoughResources, quotes, evolution)) << "gems cannot buy gems";

    // Nor does an exchange spend the gems that the price itself still needs.
    evolution.originItem->level = cannon.UpgradeConfig().MaxLevel();
    // The shortage is the same as before, 30 gems, but the price now asks for 2 gems as well. 31
    // would cover the exchange and leave the purchase one short, so it is refused, and 32 is the
    // least that works. A refused exchange must leave coins and blueprints alone, as only the gems
    // are set again for the second pass.
    Blueprints().Set(WBP_2, 2);
    Wallet().Set(Coins, 320);
    for (const int gems : {31, 32}) {
        Wallet().Set(Gems, gems);
        EXPECT_EQ(exchange.ExecuteExchange(quotes.BuildGemsExchangeQuote(evolution)), gems == 32) << gems;
    }
    EXPECT_EQ(shop.Purchase(evolution), Success);
    EXPECT_EQ((std::array{Wallet().GetValue(Coins), Wallet().GetValue(Gems), Blueprints().GetValue(WBP_2)}),
              (std::array{0, 0, 0}));
}

TEST_F(ShopTest, OnlyTheLowerBlueprintsFuse) {
    auto& shop = Resolve<BlueprintExchangeShop>();
    // One less than two fusions need: the first succeeds, and the rest falls just short of a
    // second.
    Blueprints().Set(WBP_0, 2 * shop.GetRatio(WBP_0) - 1);
    EXPECT_EQ(shop.Purchase({WBP_0}), Success);
    EXPECT_EQ(shop.Purchase({WBP_0}), NotEnoughResources);
    EXPECT_EQ(shop.GetOwned(WBP_0), shop.GetRatio(WBP_0) - 1);
    EXPECT_EQ(shop.GetOwned(WBP_1), 1);

    // The matrix now holds a row for this fusion and enough blueprints are owned, so the refusal
    // can come only from the limit on which blueprints fuse.
    Resolve<ExchangeMatrix>().SetRows(
        {{"WeaponBlueprintType.WBP_4", "WeaponBlueprintType.WBP_3", "*", ExchangePricing::Pack, {{1, 3}}}});
    Blueprints().Set(WBP_3, 9);
    EXPECT_EQ(shop.Purchase({WBP_3}), RequirementsNotMet);
    EXPECT_EQ(shop.Purchase({WBP_5}), RequirementsNotMet);
}

TEST_F(ShopTest, TheShippedMatrixPricesEverythingThatTheGameAsksFor) {
    const auto& matrix = Resolve<ExchangeMatrix>();
    for (const auto& issue : ExchangeMatrixValidator::Validate(matrix.Rows())) {
        // Warnings count as failures too, and adding them one by one reports the whole list in a
        // single run.
        ADD_FAILURE() << issue.ToString();
    }
    EXPECT_TRUE(matrix.TryGetGemsPrice(Coins, 1) && matrix.TryGetGemsPrice(Steel, 1));
    for (const auto blueprint : EnumValues<WeaponBlueprintType>) {
        EXPECT_TRUE(matrix.TryGetGemsPrice(blueprint, 1));
    }
    for (const auto ship : EnumValues<Ship::Data::ShipType>) {
        EXPECT_TRUE(Resolve<FreeTierConfig>().TryGetFreeReward(ship));
        for (const auto pack : EnumValues<ExchangePack>) {
            // A wallet too small for the pack is fine here; the answer ruled out is the one for an
            // offer that does not exist.
            EXPECT_NE(Shop<ExchangeData>().CanPurchase({ship, pack}), RequirementsNotMet);
            EXPECT_TRUE(Resolve<ExchangePackIcons>().Get(pack));
        }
    }
}

} // namespace

} // namespace Tests
