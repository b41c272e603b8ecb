/*
 * Keeps the components that want one of the three updates and calls that update on them. A
 * component remembers its slot, so Remove only empties that slot; Run skips empty slots and closes
 * the gaps at the end.
 */
#include "Engine/Scene/HookQueue.h"

namespace Engine {

HookQueue::HookQueue(Hook hook)
    : _hook(hook),
      _method(std::array{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate}.at(
          static_cast<size_t>(hook))) {}

void HookQueue::Add(Component& component) {
    if (component._class->Has(_hook)) {
        SlotOf(component) = static_cast<int>(_components.size());
        _components.push_back(&component);
    }
}

void HookQueue::Remove(Component& component) {
    if (const int slot = std::exchange(SlotOf(component), -1); slot >= 0) {
        _components[slot] = nullptr;
        _hasGaps = true;
    }
}

void HookQueue::Run() {
    // The count is fixed first, so a component added during the run waits for the next one.
    for (size_t slot = 0, count = _components.size(); slot < count; ++slot) {
        Component* const component = _components[slot];
        if (component == nullptr) {
            continue;
        }
        if (component->_class->Has(_hook)) {
            component->Guard([&] { (component->*_method)(); });
        } else {
            Remove(*component);
        }
    }
    CloseGaps();
}

void HookQueue::CloseGaps() {
    if (!std::exchange(_hasGaps, false)) {
        return;
    }
    std::erase(_components, nullptr);
    for (size_t slot = 0; slot < _components.size(); ++slot) {
        // With A, B, C and B removed, C moves from slot 2 to 1, and a later Remove must find it
        // there.
        SlotOf(*_components[slot]) = static_cast<int>(slot);
    }
}

} // namespace Engine
