/*
 * Puts together the project container for fuzz inputs that need no scene. The constructor opens
 * the local services on the given folders and hands the runtime one install step, which binds
 * those services and then runs the chosen installer, here either the saves part or the whole
 * project.
 */
#include "Tests/Fuzz/FastProject.h"

#include "Content/Economy/ExchangeCatalogue.h"
#include "Content/Economy/WalletCatalogue.h"
#include "Content/Game/GameOptions.h"
#include "Content/Game/ProjectInstaller.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Installers/Project/CloudInstaller.h"
#include "Scripts/Installers/Project/EconomyInstaller.h"
#include "Scripts/Installers/Project/SavesInstaller.h"

namespace Tests::Fuzz {

using namespace Engine;

void FastProject::InstallSaves(Container& project) {
    SavesInstaller().InstallBindings(project);
    EconomyInstaller economy;
    // The economy's installer takes its data through these pointers, so they are set before its
    // InstallBindings runs.
    economy.currencyModel = &PerRun<Content::WalletCatalogue>().currencies;
    economy.weaponBlueprintsModel = &PerRun<Content::WalletCatalogue>().blueprints;
    economy.exchangeMatrix = &PerRun<Content::ExchangeCatalogue>().matrix;
    economy.exchangePackIcons = &PerRun<Content::ExchangeCatalogue>().packIcons;
    economy.freeTierConfig = &PerRun<Content::ExchangeCatalogue>().freeTier;
    economy.InstallBindings(project);
    CloudInstaller().InstallBindings(project);
}

void FastProject::InstallAll(Container& project) {
    project.BindInstance(PerRun<Content::GameOptions>());
    Content::InstallProject(project);
}

FastProject::FastProject(const Folders& folders, const Installer& install)
    : _services({.dataFolder = folders.data, .cloudFolder = folders.cloud}), _runtime(_clock, 1) {
    _runtime.InstallProject([&](Container& project) {
        // Bound first, so that the installer's own bindings find the platform's services already
        // in the container.
        _services.InstallBindings(project);
        install(project);
    });
}

} // namespace Tests::Fuzz
