#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine {

/// The live components that get one of the three updates, in the order they were enabled. Internal to the engine.
class HookQueue {
public:
    explicit HookQueue(Hook hook);

    void Add(Component& component);
    void Remove(Component& component);

    /// Those that join meanwhile wait for the next run.
    void Run();

private:
    int& SlotOf(Component& component) const { return component._queueSlots[static_cast<size_t>(_hook)]; }
    void CloseGaps();

    Hook _hook;
    void (Component::*_method)();
    std::vector<Component*> _components; ///< Null where one has left.
    bool _hasGaps = false;
};

} // namespace Engine
