/*
 * Fills the project container by running one installer after another. Each helper collects data
 * from the run's catalogues, hands it to a short-lived installer, mostly as pointers, and lets
 * that installer do the binding. InstallProject sets the order: the frame, the units and the saves
 * go in before the economy, the cloud and the rest.
 */
#include "Content/Game/ProjectInstaller.h"

#include "Content/Ads/AdsCatalogue.h"
#include "Content/Ads/HouseAd.h"
#include "Content/Audio/SoundCatalogue.h"
#include "Content/Economy/ExchangeCatalogue.h"
#include "Content/Economy/WalletCatalogue.h"
#include "Content/Enemies/NavigationCatalogue.h"
#include "Content/Game/Curtain.h"
#include "Content/Game/GameCatalogue.h"
#include "Content/Game/SaveFailureNotice.h"
#include "Content/Localization/LanguageCatalogue.h"
#include "Content/Quests/QuestCatalogue.h"
#include "Content/Structures/ForgeCatalogue.h"
#include "Content/Units/FactionCatalogue.h"
#include "Scripts/Ads/HouseAdView.h"
#include "Scripts/Game/AppLifecycleHandler.h"
#include "Scripts/Game/CoroutineRunner.h"
#include "Scripts/Game/VibrationController.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Installers/Project/AdsInstaller.h"
#include "Scripts/Installers/Project/AnalyticsInstaller.h"
#include "Scripts/Installers/Project/CloudInstaller.h"
#include "Scripts/Installers/Project/EconomyInstaller.h"
#include "Scripts/Installers/Project/LocalizationInstaller.h"
#include "Scripts/Installers/Project/NavigationInstaller.h"
#include "Scripts/Installers/Project/ProjectInstaller.h"
#include "Scripts/Installers/Project/QuestlinesInstaller.h"
#include "Scripts/Installers/Project/SavesInstaller.h"
#include "Scripts/Services/Scene/LoadingCurtain.h"
#include "Scripts/UI/SaveFailureNotice.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Data/UnitsRegistry.h"

namespace Content {

using namespace Engine;
using namespace Corvane;

namespace {

/// An object with nothing on it but a T.
template <class T>
Template<T> Lone() {
    // The object takes the short name of its component's type, so a new type needs no name of its
    // own here. The lambda captures nothing and relies on T alone.
    return {std::string(TypeKeyOf<T>->ShortName()), [](GameObject& object) -> T& { return object.AddComponent<T>(); }};
}

void InstallFrame(Container& project) {
    // The installer dies at the end of this function, but the data it points to belongs to the
    // catalogues. Never point it at a local: the bindings are used long after this returns.
    ProjectInstaller installer;
    installer.gameSettings = &PerRun<GameCatalogue>().settings;
    installer.unitsRegistry = &PerRun<Units::Data::UnitsRegistry>();
    installer.dialogsManager = &PerRun<UISystem::Dialogs::DialogsManager>();
    installer.screenManager = &PerRun<UISystem::Screens::ScreenManager>();
    installer.locationsRegistry = &PerRun<GameCatalogue>().locations;
    installer.vibrationController = &PerRun<Corvane::Game::VibrationController>();
    installer.wind = Lone<Corvane::Game::Wind>();
    installer.audioManager = PerRun<SoundCatalogue>().audioManager;
    installer.appLifecycleHandler = Lone<Corvane::Game::AppLifecycleHandler>();
    installer.coroutineRunner = Lone<Corvane::Game::CoroutineRunner>();
    // A template is a name with a builder function. The curtain's widgets are laid out when the
    // builder runs, not on this line.
    installer.loadingCurtain = {"LoadingCurtain", BuildLoadingCurtain};
    installer.InstallBindings(project);
    // NonLazy has the notice made without waiting for something to resolve it. With a lazy binding
    // it might never exist, and a failed save would go untold.
    project.BindTemplate(Template<Corvane::UI::SaveFailureNotice>{"SaveFailureNotice", BuildSaveFailureNotice})
        .NonLazy();
}

void InstallUnits(Container& project) {
    // The factions need no installer and are bound directly.
    project.BindInstance(PerRun<FactionCatalogue>().factions);
}

void InstallEconomy(Container& project) {
    // Two catalogues feed this installer: the wallet gives the currencies and blueprints, the
    // exchange gives the matrix, the pack icons and the free tier.
    EconomyInstaller installer;
    installer.currencyModel = &PerRun<WalletCatalogue>().currencies;
    installer.weaponBlueprintsModel = &PerRun<WalletCatalogue>().blueprints;
    installer.exchangeMatrix = &PerRun<ExchangeCatalogue>().matrix;
    installer.exchangePackIcons = &PerRun<ExchangeCatalogue>().packIcons;
    installer.freeTierConfig = &PerRun<ExchangeCatalogue>().freeTier;
    installer.InstallBindings(project);
}

void InstallAdsAndAnalytics(Container& project) {
    auto& ads = PerRun<AdsCatalogue>();
    // The braces fill the installer's fields by position. A field added or moved in the
    // installer's declaration shifts these values, so change both together.
    AdsInstaller{&ads.adsConfig, {"HouseAd", BuildHouseAd}}.InstallBindings(project);
    AnalyticsInstaller{&ads.analyticsWrapper}.InstallBindings(project);
}

void InstallLocalization(Container& project) {
    auto& languages = PerRun<LanguageCatalogue>();
    // Filled by position too: terms, then fonts, then flags.
    LocalizationInstaller{&languages.terms, &languages.fontMap, &languages.flagMap}.InstallBindings(project);
}

void InstallQuestlines(Container& project) {
    QuestlinesInstaller installer;
    installer.forgeUpgradesConfig = &PerRun<ForgeCatalogue>().upgrades;
    installer.coordinator = PerRun<QuestCatalogue>().coordinator;
    installer.InstallBindings(project);
}

void InstallNavigation(Container& project) {
    auto& navigation = PerRun<NavigationCatalogue>();
    NavigationInstaller{&navigation.config, navigation.grid}.InstallBindings(project);
}

} // namespace

void InstallProject(Container& project) {
    // Later installers run against a container that already holds the earlier bindings, so moving
    // a line changes what the ones after it can find.
    InstallFrame(project);
    InstallUnits(project);
    SavesInstaller().InstallBindings(project);
    InstallEconomy(project);
    CloudInstaller().InstallBindings(project);
    InstallAdsAndAnalytics(project);
    InstallLocalization(project);
    InstallQuestlines(project);
    InstallNavigation(project);
}

} // namespace Content
