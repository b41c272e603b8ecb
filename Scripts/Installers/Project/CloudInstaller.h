#pragma once

namespace Engine {
class Container;
}

/// Binds the services that sign the player in, sync the saves and fetch the remote configuration.
class CloudInstaller {
public:
    void InstallBindings(Engine::Container& container);
};
