#pragma once

#include "Engine/Scene/Template.h"

namespace Corvane::Inventory {
class PortInventory;
}

namespace Corvane::Port {
class PortDecorationRegistry;
class ShipsController;
} // namespace Corvane::Port

namespace PoolingSystem {
class PoolManager;
}

namespace Engine {
class Container;
}

/// Binds the port's pools, its shipyard and dock, and its shops.
class PortInstaller {
public:
    Engine::Template<PoolingSystem::PoolManager> poolManager;
    Engine::Ref<Corvane::Inventory::PortInventory> portInventory;
    Engine::Ref<Corvane::Port::ShipsController> shipsController;
    Corvane::Port::PortDecorationRegistry* portDecorationRegistry = nullptr;

    void InstallBindings(Engine::Container& container);
};
