/*
 * Checks which objects the dependency container hands out as scenes change, and which services it
 * binds to the remote configuration interfaces. Find looks a type up in the current scene's
 * container, and the two lists built on it are compared in port, at sea on Map_1 and in port
 * again. The second test sets the project container's receivers and providers against known
 * services, by address.
 */
#include "Engine/Scene/Container.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Ads/AdService.h"
#include "Scripts/Ads/Data/AdsConfig.h"
#include "Scripts/Analytics/RevenueConversionService.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Navigation/NavigationAgent.h"
#include "Scripts/Questlines/Corvane/GameEventsService.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Services/Cloud/IRemoteConfigDefaultsProvider.h"
#include "Scripts/Services/Cloud/IRemoteConfigReceiver.h"
#include "Scripts/Services/RewardCampsService.h"
#include "Scripts/Services/VersionGateService.h"
#include "Scripts/Shops/ForgeUpgradesShop.h"
#include "Scripts/Shops/MinesShop.h"
#include "Scripts/StatusEffects/Data/StatusEffectsConfig.h"
#include "Scripts/Structures/Smithing/Data/ForgeUpgradesConfig.h"
#include "Scripts/Zones/PursuerSpawnService.h"
#include "Tests/EndToEnd/PortTest.h"

#include <gmock/gmock.h>

namespace Tests {

using namespace Engine;
using namespace Corvane;
using testing::UnorderedElementsAre;

namespace {

class Composition : public PortTest {
protected:
    template <class T>
    static T* Find() {
        // A type that cannot be resolved comes back as null, which the tests read as absence and
        // not as a failure.
        return SceneManager::SceneContainer().TryResolve<T>();
    }

    /// Those whose lives are the sea scene's.
    static std::vector<bool> SeaServices() {
        // Only presence is recorded, so nothing here requires a second voyage to bring the same
        // objects.
        return {Find<Shops::MinesShop>() != nullptr, Find<Shops::ForgeUpgradesShop>() != nullptr,
                Find<Services::RewardCampsService>() != nullptr, Find<Zones::PursuerSpawnService>() != nullptr,
                Find<StatusEffects::Data::StatusEffectsConfig>() != nullptr};
    }

    /// Those whose lives are the run's.
    static std::vector<const void*> RunServices() {
        // Addresses are returned so that equal lists mean the very same objects survived a load.
        // The order matters, since EXPECT_EQ compares element by element.
        return {Find<Saves::ShipsSave>(),
                Find<Economy::CurrencyModel>(),
                Find<Questlines::Corvane::GameEventsService>(),
                Find<Ads::AdService>(),
                Find<Navigation::Grid::NavigationGrid>(),
                Find<Structures::Smithing::Data::ForgeUpgradesConfig>()};
    }
};

TEST_F(Composition, TheSeasServicesGoWithItAndTheRunsStay) {
    const std::vector<const void*> inPort = RunServices();
    // Without this, the comparisons below could pass on two lists of nulls.
    EXPECT_THAT(inPort, testing::Not(testing::Contains(nullptr)));
    EXPECT_THAT(SeaServices(), testing::Each(false));

    Game().Load("Map_1");
    EXPECT_THAT(SeaServices(), testing::Each(true));
    EXPECT_EQ(RunServices(), inPort);

    Game().Load("Port");
    // The way back counts too: a service bound for the whole run by mistake would still resolve
    // here.
    EXPECT_THAT(SeaServices(), testing::Each(false));
    EXPECT_EQ(RunServices(), inPort);
}

TEST_F(Composition, RemoteConfigurationReachesEachReceiverAndDefaultProvider) {
    Container& project = SceneManager::ProjectContainer();
    const auto* settings = Find<Game::GameSettings>();
    const auto* revenue = Find<Analytics::RevenueConversionService>();
    // Converting to an interface can shift the address of an object with several bases, so both
    // sides are compared as interface pointers. Null stays null.
    const auto asReceiver = [](auto* service) -> const Services::Cloud::IRemoteConfigReceiver* { return service; };
    const auto asProvider = [](auto* service) -> const Services::Cloud::IRemoteConfigDefaultsProvider* {
        return service;
    };

    std::vector<const Services::Cloud::IRemoteConfigReceiver*> receivers;
    std::ranges::copy(project.ResolveAll<Services::Cloud::IRemoteConfigReceiver>(), std::back_inserter(receivers));
    // Exactly these four in whatever order: a missing one, a fifth or one bound twice fails.
    EXPECT_THAT(receivers, UnorderedElementsAre(asReceiver(settings), asReceiver(Find<Services::VersionGateService>()),
                                                asReceiver(Find<Ads::AdService>()), asReceiver(revenue)));

    std::vector<const Services::Cloud::IRemoteConfigDefaultsProvider*> providers;
    std::ranges::copy(project.ResolveAll<Services::Cloud::IRemoteConfigDefaultsProvider>(),
                      std::back_inserter(providers));
    EXPECT_THAT(providers, UnorderedElementsAre(asProvider(settings), asProvider(Find<Ads::Data::AdsConfig>()),
                                                asProvider(revenue)));

    // Two requests must give two agents. A shared instance would compare equal.
    EXPECT_NE(project.Create<Navigation::NavigationAgent>(), project.Create<Navigation::NavigationAgent>());
}

} // namespace
} // namespace Tests
