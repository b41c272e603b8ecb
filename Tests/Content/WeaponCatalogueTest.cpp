/*
 * Checks the weapon list as a whole against the running game's services: each weapon has a prefab
 * with fire points, a way to be obtained, translated texts, a reachable range and evolutions that
 * pay off. A second test puts a cannon in the scene without initialising it and expects no errors.
 */
#include "Content/Weapons/WeaponCatalogue.h"

#include "Content/Game/GameCatalogue.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Helpers/BallisticSolver.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Weapon/Cannon.h"
#include "Tests/EndToEnd/GameTest.h"

namespace Tests {

using namespace Engine;
using Corvane::Game::MortarsType;
using Corvane::Weapon::Data::CannonModel;
using StatsSystem::Data::WeaponStatType;

namespace {

using WeaponCatalogueTest = GameTest;

// Damage of a whole shot at a given level: three projectiles of 20 count as 60.
float ShotDamage(const CannonModel& weapon, int level) {
    return weapon.UpgradeConfig().GetStatValue(weapon.BaseStats().At(WeaponStatType::Damage), level,
                                               WeaponStatType::Damage) *
           static_cast<float>(weapon.projectilesCount);
}

TEST_F(WeaponCatalogueTest, EveryWeaponCanBeHadReachesItsRangeAndEvolvesIntoSomethingStronger) {
    auto& settings = Resolve<Corvane::Game::GameSettings>();
    // Stops the test here on a wrong count, as the loops below would pass without a check on an
    // empty list.
    ASSERT_EQ(settings.availableWeapon.size(), 31u);
    for (const MortarsType mortars : EnumValues<MortarsType>) {
        // Changed in the shared settings, so every weapon is checked anew under each mortar type.
        settings.mortarsType = mortars;
        for (const CannonModel* weapon : settings.availableWeapon) {
            SCOPED_TRACE(fmt::format("{} under {}", weapon->id, mortars));
            const auto source = PerRun<Content::WeaponCatalogue>().weaponsPool.GetPrefab(weapon->GetWeaponType());
            // Looks at the prefab's prototype without creating an object. The cast is to a
            // reference, so a prefab that is not a Cannon throws and fails the test.
            EXPECT_FALSE(dynamic_cast<const Corvane::Weapon::Cannon&>(source.Prototype()).firePoints.empty());
            // A weapon that is not in the shop has to be the evolution of another.
            EXPECT_TRUE(weapon->presentInShop || weapon->previousWeapon != nullptr);
            for (const std::string& key : {weapon->Title(), weapon->Description()}) {
                // Getting the key itself back means that no translation was found.
                EXPECT_NE(Resolve<Corvane::Services::Localization::LocalizationService>().GetTranslationText(key), key);
            }

            const auto mode = weapon->GetBallisticMode();
            const auto& stats = weapon->BaseStats();
            // Ten percent beyond the base range: a weapon with a range of 50 must find an angle
            // for 55.
            const float sternRange = stats.At(WeaponStatType::Range) * 1.1f;
            EXPECT_TRUE(Corvane::Helpers::BallisticSolver::TrySolveAngle(
                sternRange, 0.0f, stats.At(WeaponStatType::ProjectileSpeed),
                mode == decltype(mode)::High ? 10.0f : 1.0f, mode));
            EXPECT_LE(weapon->evolutionBranches.size(), 3u) << "The tree has room for three.";
            for (const auto& branch : weapon->evolutionBranches) {
                // Evolving must never weaken a gun: if the fully upgraded one deals 90, each
                // evolution has to deal more than that at level 0.
                EXPECT_GT(ShotDamage(*branch.evolvedWeapon, 0),
                          ShotDamage(*weapon, weapon->UpgradeConfig().MaxLevel()));
            }
        }
    }
}

TEST_F(WeaponCatalogueTest, ACannonOnShowNeedsNoInit) {
    Play("wait 0.1");
    const auto source =
        PerRun<Content::WeaponCatalogue>().weaponsPool.GetPrefab(Corvane::Weapon::Data::MortarCannonType::Thick_1);
    const Ref<GameObject> cannon = source.Instantiate().GetGameObject();
    Play("wait 0.1");
    cannon->Destroy();
    // Lets frames pass after the destruction as well, so that errors from it are in the count.
    Play("wait 0.1");
    EXPECT_EQ(Game().ErrorCount(), 0);
}

} // namespace

} // namespace Tests
