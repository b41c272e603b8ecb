/*
 * Drives a wallet against the real save record, checking the limits of its balance, the text it
 * stores, and how it takes over a record that arrives from the cloud.
 */
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Saves/Core/SaveService.h"
#include "Tests/Scripts/Saves/SavesTest.h"

#include <limits>

namespace Tests {

using namespace Engine;
using namespace Corvane::Economy;
using Corvane::Saves::SaveService;

namespace {

class Wallet : public SavesTest {
protected:
    void SetUp() override {
        Launch();
        wallet.Init();
    }

    CurrencyModel wallet;
};

TEST_F(Wallet, StaysBetweenZeroAndTheLargestIntAndSavesEveryChange) {
    wallet.Add(CurrencyType::Gems, 100);
    wallet.Add(CurrencyType::Gems, -250);
    // The balance stops at zero instead of going to -150. The total counts gains only, so spending
    // leaves it at 100.
    EXPECT_EQ(Stored("CurrencyWallet"), R"({"data":[{"type":1,"value":0}],"total":[{"type":1,"value":100}]})");

    constexpr int largest = std::numeric_limits<int>::max();
    wallet.Add(CurrencyType::Coins, largest);
    // Adding past the largest int must stay there: a plain sum would overflow, which is undefined
    // for signed numbers.
    wallet.Add(CurrencyType::Coins, 5);
    EXPECT_EQ(wallet.GetValue(CurrencyType::Coins), largest);
    EXPECT_EQ(wallet.TryGetTotalValue(CurrencyType::Coins), largest);
}

TEST_F(Wallet, FollowsItsRecordWhenTheCloudOverwritesIt) {
    wallet.Add(CurrencyType::Gems, 5);
    int announcements = 0;
    wallet.OnAdd.Add(&log, [&] { ++announcements; });
    // The incoming record replaces the old one whole. It lists coins twice, and the later 40 wins;
    // it has no gems, so they become absent, not zero.
    SaveService::ApplyCloudData({{"CurrencyWallet", R"({"data":[{"type":0,"value":10},{"type":0,"value":40}]})"}},
                                {{"CurrencyWallet", 9}});

    EXPECT_EQ(announcements, 4);
    EXPECT_EQ(wallet.GetValue(CurrencyType::Coins), 40);
    EXPECT_EQ(wallet.TryGetValue(CurrencyType::Gems), std::nullopt);
}

} // namespace

} // namespace Tests
