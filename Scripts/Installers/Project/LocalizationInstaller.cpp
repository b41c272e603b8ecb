/*
 * Gives the container the term store and the font and flag maps as ready objects, then registers
 * the font driver and the localization service as non-lazy, so neither waits for something to ask
 * for it.
 */
#include "Scripts/Installers/Project/LocalizationInstaller.h"

#include "Engine/Scene/Container.h"
#include "Platform/Localization/TermStore.h"
#include "Scripts/Services/Localization/Data/LocalizedFlagMap.h"
#include "Scripts/Services/Localization/Data/LocalizedFontMap.h"
#include "Scripts/Services/Localization/LocalizationService.h"
#include "Scripts/Services/Localization/LocalizedFontDriver.h"

using namespace Engine;
using namespace Corvane::Services::Localization;

// The three pointers are dereferenced unchecked, so they must be set before this runs.
void LocalizationInstaller::InstallBindings(Container& container) {
    container.BindInstance(*termStore);
    container.BindInstance(*fontMap);
    container.BindInstance(*flagMap);
    container.Bind<LocalizedFontDriver>().NonLazy();
    container.Bind<LocalizationService>().NonLazy();
}
