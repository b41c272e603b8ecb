/*
 * Exercises the exchange table from the lookup of a single price to the checks run on a whole set
 * of rows. A row says what is gained, what is paid, for which scope, and how its cells are read:
 * as fixed packs, or as rates for any amount. A scale lets one general row serve several ships,
 * the folder turns separate ship rows into such a row, and the validator reports rows that clash
 * or make no sense. The free rewards at the end follow a similar rule of falling back to a lower
 * class.
 */
#include "Scripts/Economy/Core/FreeTierConfig.h"
#include "Scripts/Economy/Exchange/ExchangeMatrix.h"
#include "Scripts/Economy/Exchange/ExchangeMatrixFolder.h"
#include "Scripts/Economy/Exchange/ExchangeMatrixValidator.h"
#include "Scripts/Economy/Exchange/ExchangeRateResolver.h"

#include <gtest/gtest.h>

namespace Tests {

using namespace Engine;
using namespace Corvane::Economy;
using enum ExchangePricing;

namespace {

const std::vector<ExchangeCell> Ladder{{10, 5}, {100, 40}, {1000, 300}};

// The spaces around the paying resource are deliberate: lookups have to trim the names they are
// given, or these tests would find no row.
ExchangeRow CoinsRow(std::string_view scope, ExchangePricing pricing, std::vector<ExchangeCell> cells,
                     ExchangeScale scale = {}) {
    return {"CurrencyType.Coins", " CurrencyType.Gems ", scope, pricing, std::move(cells), std::move(scale)};
}

ExchangeScale ByShip(float step, int roundTo, std::vector<ExchangeScalePoint> points) {
    return {"ShipType", ExchangeScaleTarget::Amount, step, roundTo, std::move(points)};
}

// Bracket prices the whole amount at the rate of the largest cell it reaches, or of the first cell
// when it reaches none: 150 * 0.4 = 60. Progressive charges each part at its own rate: 100 * 0.5 +
// 50 * 0.4 = 70. Fractions round up, so 5 coins cost 3. Cells may come in any order, and of two
// with one amount the first counts. Cells with a zero amount or a negative price are passed over,
// yet an amount of zero still costs nothing. A pack row gives no price for a free amount.
TEST(ExchangeMatrix, PricesAnyAmount) {
    const struct {
        ExchangePricing pricing;
        std::vector<ExchangeCell> cells;
        int amount;
        std::optional<int> price;
    } cases[] = {
        {Bracket, Ladder, 5, 3},          {Bracket, Ladder, 150, 60},
        {Bracket, Ladder, 999, 400},      {Bracket, Ladder, 1000, 300},
        {Bracket, {{3, 15}}, 25, 126},    {Bracket, {{100, 1}, {10, 5}, {10, 9}}, 20, 10},
        {Progressive, Ladder, 5, 3},      {Progressive, Ladder, 150, 70},
        {Progressive, Ladder, 999, 410},  {Progressive, Ladder, 2000, 710},
        {Bracket, {{0, 5}}, 0, 0},        {Bracket, {{0, 5}, {5, -1}}, 1, std::nullopt},
        {Pack, Ladder, 10, std::nullopt},
    };
    for (const auto& [pricing, cells, amount, price] : cases) {
        ExchangeMatrix matrix;
        matrix.SetRows({CoinsRow("*", pricing, cells)});
        EXPECT_EQ(matrix.TryGetGemsPrice(CurrencyType::Coins, amount), price) << ToString(pricing) << " " << amount;
    }
}

TEST(ExchangeMatrix, AShipTakesTheNearestRowBelowItOrElseTheScaledGeneralOne) {
    ExchangeMatrix matrix;
    // An empty scope and a star both mean the general row. The two can stand side by side here
    // because one prices any amount and the other sells packs.
    matrix.SetRows({CoinsRow("", Bracket, Ladder),
                    CoinsRow("*", Pack, {{1000, 50}}, ByShip(1.5f, 10, {{"ShipType.Tartane", 1.0f}})),
                    CoinsRow("ShipType.Frigate", Pack, {{7, 1}})});
    // The scale begins at Tartane, so Boat has no offer. Brig is three steps up: 1000 * 1.5^3 =
    // 3375, rounded to 3380. The Frigate row also serves the larger ship above it, unscaled. A
    // scope with no ship name finds nothing, while an empty one gets the general offer as written.
    const std::pair<std::string_view, int> cases[] = {{"ShipType.Boat", 0},
                                                      {"ShipType.Tartane", 1000},
                                                      {"ShipType.Brig", 3380},
                                                      {"ShipType.Frigate", 7},
                                                      {"ShipType.ShipOfTheLine", 7},
                                                      {"ShipType.", 0},
                                                      {"", 1000}};
    for (const auto& [scope, amount] : cases) {
        EXPECT_EQ(matrix.TryGetGemsCell(CurrencyType::Coins, 0, scope).value_or(ExchangeCell{}).amount, amount)
            << scope;
    }
    EXPECT_FALSE(matrix.TryGetGemsCell(CurrencyType::Coins, 1));
    // The Frigate has a pack row only, so a price for any amount comes from the general bracket
    // row.
    EXPECT_EQ(matrix.TryGetGemsPrice(CurrencyType::Coins, 150, "ShipType.Frigate"), 60);
}

TEST(ExchangeMatrix, FoldsAFamilyOnlyWhenNoOfferChanges) {
    const ExchangeRow sloop = CoinsRow("ShipType.Sloop", Pack, {{100, 10}, {1000, 80}});
    const ExchangeRow brig = CoinsRow("ShipType.Brig", Pack, {{200, 10}, {2000, 80}});
    // The brig is passed first to show that the order of the rows does not matter: the smallest
    // ship still supplies the cells.
    const auto [rows, foldedFamilies] = ExchangeMatrixFolder::Fold({brig, CoinsRow("*", Bracket, Ladder), sloop}, 0);
    EXPECT_EQ(foldedFamilies, 1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells, sloop.cells);
    // Sloop to brig doubles the amounts, and that step carries on beyond the brig: 2000 becomes
    // 4000 at the same price.
    EXPECT_EQ(ExchangeRateResolver::TryGetCell(rows[0], 1, "ShipType.Frigate"), (ExchangeCell{4000, 80}));

    EXPECT_EQ(ExchangeMatrixFolder::Fold({sloop, brig}, 300).rows.size(), 2u) << "rounding would change the brig's";
    // A scale changes amounts alone, so prices of 10 and 12 cannot share one row.
    EXPECT_EQ(
        ExchangeMatrixFolder::Fold({sloop, CoinsRow("ShipType.Brig", Pack, {{200, 12}, {2000, 80}})}, 0).rows.size(),
        2u);
    EXPECT_EQ(ExchangeMatrixFolder::Fold({sloop}, 0).foldedFamilies, 0);
}

TEST(ExchangeMatrix, TheValidatorNamesEachFault) {
    // A sound row, used both as the case without faults and as the base of others. It gives
    // Tartane 10 * 2 = 20, which is just what the override in the last case says.
    const ExchangeRow curve = CoinsRow("*", Pack, {{10, 1}}, ByShip(2.0f, 0, {{"ShipType.Boat", 1.0f}}));
    const std::pair<std::vector<ExchangeRow>, std::vector<std::string_view>> cases[] = {
        {{curve}, {}},
        {{curve, curve}, {"[ERROR] CurrencyType.Coins <- CurrencyType.Gems: duplicate row"}},
        {{{"", "Gold", "Raft", Pack, {}}},
         {"'player gets' is not set", "'and pays' is set to 'Gold'", "'when' is set to 'Raft'", "no columns"}},
        {{{"CurrencyType.Ore", "CurrencyType.Ore", "", Pack, {{0, 0}, {0, 4}}}},
         {"same resource", "column 2: invalid pair 0/4", "no valid columns"}},
        {{CoinsRow("*", Pack, {{5, 1}, {5, 2}})}, {"column 2: amount 5 is not greater than the previous 5"}},
        {{CoinsRow("*", Bracket, Ladder)}, {"99 units cost 50, while 100 units cost only 40", "999 units cost 400"}},
        {{CoinsRow("*", Pack, Ladder, ByShip(0.0f, 0, {{"ShipType.Sloop", 1.0f}}))},
         {"resolve to nothing: ShipType.Boat, ShipType.Tartane", "5 value(s) after 'ShipType.Sloop'"}},
        {{CoinsRow("*", Pack, Ladder,
                   ByShip(1.0f, 0, {{"ShipType.Brig", 0.0f}, {"ShipType.Boat", 1.0f}, {"CurrencyType.Ore", 1.0f}}))},
         {"non-positive", "out of axis order", "is not a value of ShipType"}},
        {{curve, CoinsRow("ShipType.Tartane", Pack, {{20, 1}})},
         {"[WARN] CurrencyType.Coins @ ShipType.Tartane <- CurrencyType.Gems: override matches",
          "general row: ShipType.Boat"}},
    };
    for (const auto& [rows, expected] : cases) {
        const auto issues = ExchangeMatrixValidator::Validate(rows);
        // The count must match too, so an extra report fails the case; the texts are then compared
        // in order, each as a part of the message.
        ASSERT_EQ(issues.size(), expected.size()) << testing::PrintToString(expected);
        for (size_t index = 0; index < issues.size(); ++index) {
            EXPECT_NE(issues[index].ToString().find(expected[index]), std::string::npos) << issues[index].ToString();
        }
    }
}

// The Brig entry ends in 0 and gives nothing, so the search moves down to Brigantine and takes the
// first of its two entries. Tartane has entries above it only, and the search does not go up.
TEST(FreeTierConfig, GivesTheFirstRewardOfTheNearestClassThatHasOne) {
    using enum Corvane::Ship::Data::ShipType;
    using enum WeaponBlueprintType;
    FreeTierConfig config;
    config.freeRewards = {{Sloop, WBP_1, 2}, {Brig, WBP_4, 0}, {Brigantine, WBP_2, 1}, {Brigantine, WBP_3, 5}};
    EXPECT_EQ(config.TryGetFreeReward(Brig).value().blueprint, WBP_2);
    EXPECT_FALSE(config.TryGetFreeReward(Tartane));
}

} // namespace

} // namespace Tests
