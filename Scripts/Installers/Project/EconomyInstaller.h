#pragma once

namespace Engine {
class Container;
}

namespace Corvane::Economy {
class CurrencyModel;
class ExchangeMatrix;
class ExchangePackIcons;
class FreeTierConfig;
class WeaponBlueprintsModel;
} // namespace Corvane::Economy

/// Binds the exchange rates and the wallets, which it loads at once so that they are ready before any service is made.
class EconomyInstaller {
public:
    Corvane::Economy::CurrencyModel* currencyModel = nullptr;
    Corvane::Economy::WeaponBlueprintsModel* weaponBlueprintsModel = nullptr;
    Corvane::Economy::ExchangeMatrix* exchangeMatrix = nullptr;
    Corvane::Economy::ExchangePackIcons* exchangePackIcons = nullptr;
    Corvane::Economy::FreeTierConfig* freeTierConfig = nullptr;

    void InstallBindings(Engine::Container& container);

private:
    void BindResourcesModels(Engine::Container& container);
};
