#include "Scripts/Installers/Project/EconomyInstaller.h"

#include "Engine/Scene/Container.h"
#include "Scripts/Economy/Core/CurrencyModel.h"
#include "Scripts/Economy/Core/WeaponBlueprintsModel.h"

using namespace Engine;

namespace {

template <class Model>
void BindResourceModel(Container& container, Model& model) {
    container.BindInstance(model);
    model.Init();
}

} // namespace

void EconomyInstaller::InstallBindings(Container& container) {
    BindResourcesModels(container);
}

void EconomyInstaller::BindResourcesModels(Container& container) {
    BindResourceModel(container, *currencyModel);
    BindResourceModel(container, *weaponBlueprintsModel);
}
