#pragma once

namespace Engine {
class Container;
}

/// Loads every save record when the project is built, and binds it as itself and as an ISavable.
class SavesInstaller {
public:
    void InstallBindings(Engine::Container& container);
};
