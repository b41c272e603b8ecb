/*
 * Runs timed effects on ships and follows them through expiry, death, restart and the saves.
 * Effects reach a moored ship or the player through its status effects controller; the player's
 * can also save what it applies, and putting to sea brings saved effects back. Cases that lend a
 * cannon upgrade first grant a cannon, then compare the saved item with a copy taken before the
 * loan.
 */
#include "Engine/Render/MeshRenderer.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Saves/WeaponsSave.h"
#include "Scripts/StatusEffects/BurnEffect.h"
#include "Scripts/StatusEffects/DamageBoostEffect.h"
#include "Scripts/StatusEffects/EliteCrewEffect.h"
#include "Scripts/StatusEffects/InvulnerabilityEffect.h"
#include "Scripts/StatusEffects/PlayerStatusEffectsController.h"
#include "Scripts/StatusEffects/TempCannonUpgradeEffect.h"
#include "Scripts/StatusEffects/TempWeaponEffect.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tests/Scripts/Units/UnitsTest.h"

namespace Tests {

using namespace Engine;
using namespace Corvane::StatusEffects;
using Corvane::Data::ItemData;
using Corvane::Saves::ShipsSave;
using Corvane::Saves::StatusEffectsSave;
using Corvane::Saves::WeaponsSave;
using Corvane::Structures::RewardCamps::RewardCampType;

namespace {

class StatusEffects : public UnitsTest {
protected:
    // Returns whether the effect was accepted, which is how a case sees an invulnerable ship
    // refuse fire.
    static bool Ignite(ShipUnit& ship, float damage) {
        return ship.statusEffectsController->Apply(std::make_shared<BurnEffect>(damage));
    }

    PlayerStatusEffectsController& Buffs() { return *Player().GetStatusEffectsController(); }
    std::shared_ptr<ItemData> FirstCannon() { return Resolve<WeaponsSave>().OwnedWeapons().at(0); }

    ItemData GrantCannon() {
        const auto* const model = Settings().availableWeapon.front();
        Resolve<WeaponsSave>().Add(std::make_shared<ItemData>(ItemData{model, model->id, "owned", 1}));
        // Returned by value, so that the copy keeps the first id and level while a loan rewrites
        // the shared item.
        return *FirstCannon();
    }
};

TEST_F(StatusEffects, BurnsStackAndNeverSinkAShip) {
    ShipUnit& stoked = Moor({.health = 500.0f, .crew = 500.0f});
    ShipUnit& frail = Moor({.health = 5.0f});
    Ignite(stoked, 100.0f);
    Ignite(frail, 100.0f);
    Game().Wait(5.5);
    // A burn of 100 takes 10 a second, so five whole seconds cost 50.
    EXPECT_FLOAT_EQ(stoked.healthComponent->Health(), 450.0f);
    Ignite(stoked, 100.0f);
    Game().Wait(10.5);

    // Another 200 are gone, not the 150 that the unspent 50 and a separate burn of 100 would cost:
    // the second fire makes the stack burn anew at double strength.
    EXPECT_FLOAT_EQ(stoked.healthComponent->Health(), 250.0f);
    EXPECT_TRUE(stoked.statusEffectsController->Effects().empty());
    EXPECT_FLOAT_EQ(frail.healthComponent->Health(), 1.0f);
    // The crew loses a third of the burn's 100, even though the hull stops at 1 after losing only
    // 4.
    EXPECT_NEAR(frail.crewComponent->Health(), 66.7f, 0.1f);
}

TEST_F(StatusEffects, FireDoesNotDefeatAShipThatNeverHadACrew) {
    // The faction has to be named, because a spec is Spanish by default.
    StartLife(PlayerUnit(), {.crew = 0.0f, .faction = Corvane::Factions::Faction::Player});
    Ignite(PlayerUnit(), 6000.0f);
    Game().Wait(1.5);
    EXPECT_FLOAT_EQ(PlayerUnit().healthComponent->Health(), 1.0f);
    EXPECT_FALSE(Player().IsDefeated());
}

TEST_F(StatusEffects, InvulnerabilityProtectsAndGivesBackEveryColour) {
    ShipUnit& ship = Moor({});
    const auto colors = [&ship] {
        std::vector<Color> shown;
        for (const auto& renderer : ship.GetComponentsInChildren<MeshRenderer>()) {
            shown.push_back(renderer->overrides.GetColor(Material::ColorId));
        }
        return shown;
    };
    const std::vector<Color> before = colors();
    ship.statusEffectsController->Apply(std::make_shared<InvulnerabilityEffect>(1.0f));
    EXPECT_NE(colors(), before);
    Hit(ship, 50.0f, 50.0f);
    EXPECT_FALSE(Ignite(ship, 100.0f));
    EXPECT_TRUE(ship.healthComponent->IsFull() && ship.crewComponent->IsFull());

    Game().Wait(1.25);
    EXPECT_FALSE(ship.IsInvulnerable());
    EXPECT_EQ(colors(), before);

    ship.statusEffectsController->Apply(std::make_shared<InvulnerabilityEffect>(1.0f));
    // A new life cuts the effect short, and the colours must come back then too, not only when
    // time runs out.
    StartLife(ship, {});
    EXPECT_EQ(colors(), before);
}

TEST_F(StatusEffects, CampBuffsOutlastADeathAndARestartAndThenRunOut) {
    Buffs().ApplyAndSave(std::make_shared<DamageBoostEffect>(4.0f, 1.5f), RewardCampType::DamageBoost);
    Buffs().ApplyAndSave(std::make_shared<EliteCrewEffect>(60.0f, 2.0f), RewardCampType::Tavern);
    Ignite(PlayerUnit(), 10.0f);
    Game().Wait(1.0);
    Hit(PlayerUnit(), 1e6f);
    Game().Wait(2.0);
    EXPECT_EQ(Buffs().TryGetEffect<BurnEffect>(), nullptr);

    RestartInPort();
    PutToSea();
    const DamageBoostEffect* const boost = Buffs().TryGetEffect<DamageBoostEffect>();
    ASSERT_NE(boost, nullptr);
    // That is 4 seconds less the 1 before sinking and the 0.1 spent in putting to sea; the 2
    // seconds after the defeat do not count.
    EXPECT_NEAR(boost->Remaining(), 2.9f, 0.15f);
    // The boost comes back as 2, not as the 1.5 applied above, so the multiplier is not carried
    // over from the effect that was saved.
    EXPECT_EQ(boost->Multiplier(), 2.0f);

    Game().Wait(3.1);
    PutToSea();
    EXPECT_EQ(Buffs().TryGetEffect<DamageBoostEffect>(), nullptr);
    EXPECT_NE(Buffs().TryGetEffect<EliteCrewEffect>(), nullptr);
}

TEST_F(StatusEffects, ALentCannonIsTakenBackAfterARestart) {
    const ItemData original = GrantCannon();
    const auto& better = *Settings().availableWeapon.back();
    const std::string betterId = better.id;
    Buffs().ApplyAndSave(
        std::make_shared<TempCannonUpgradeEffect>(FirstCannon(), *Settings().GetWeaponByID(original.id), original.level,
                                                  better, 2, 2.0f, Player().fireComponent, Resolve<WeaponsSave>()),
        RewardCampType::CannonDealer);
    RestartInPort();
    FirstCannon()->model = nullptr; // As after cloud data.
    PutToSea();
    EXPECT_EQ(FirstCannon()->id, betterId);

    // Lets the loan's 2 seconds run out at sea; after the next start the save must show the old id
    // and level.
    Game().Wait(2.1);
    RestartInPort();
    EXPECT_EQ(FirstCannon()->id, original.id);
    EXPECT_EQ(FirstCannon()->level, original.level);
}

TEST_F(StatusEffects, ALoanThatCannotBeHonouredIsForgotten) {
    const ItemData original = GrantCannon();
    auto& save = Resolve<StatusEffectsSave>();
    // One record names an owned cannon but a model that does not exist, the other a real model but
    // no owned item. Both must be dropped on putting to sea, and the cannon must stay as it was.
    save.SetCannonUpgrade("unknown model", 0.5f, original.guid, "Withdrawn_1", 3);
    save.SetCannonUpgrade("sold item", 0.5f, "no such item", original.id, 0);
    PutToSea();
    EXPECT_FALSE(save.HasReward("unknown model") || save.HasReward("sold item"));
    Game().Wait(1.0);
    EXPECT_EQ(FirstCannon()->id, original.id);
    EXPECT_EQ(FirstCannon()->level, original.level);
}

TEST_F(StatusEffects, ATemporaryWeaponLeavesNothingInTheSaves) {
    const auto& model = *Settings().availableWeapon.back();
    const auto item = std::make_shared<ItemData>(ItemData{&model, model.id, "lent"});
    // Asks the save afresh on each call, since the mount is there only while the effect runs.
    const auto isMounted = [this] {
        return std::ranges::any_of(Resolve<ShipsSave>().GetSelectedShipData()->equipment,
                                   [](const auto& mount) { return mount->guid == "lent"; });
    };
    const size_t ownedCount = Resolve<WeaponsSave>().OwnedWeapons().size();
    Buffs().ApplyAndSave(std::make_shared<TempWeaponEffect>(item, 1.0f, Player().fireComponent, Resolve<WeaponsSave>(),
                                                            Resolve<ShipsSave>()));
    EXPECT_TRUE(isMounted());
    Game().Wait(1.1);
    EXPECT_FALSE(isMounted());
    EXPECT_EQ(Resolve<WeaponsSave>().OwnedWeapons().size(), ownedCount);
}

} // namespace

} // namespace Tests
