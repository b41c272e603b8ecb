#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"

#include <fmt/format.h>

#include <algorithm>

namespace Sounds {

/// Components made from one template. An instance is free while its object is inactive, so it returns itself.
template <class T>
class PoolMono {
public:
    bool isAutoExpand = false;
    int expandLimit = 0;

    PoolMono(Engine::Template<T> prefab, int count, Engine::Ref<Engine::Transform> container = nullptr)
        : _prefab(std::move(prefab)), _container(container) {
        for (int index = 0; index < count; ++index) {
            CreateObject();
        }
    }

    T& CreateObject(bool isActiveByDefault = false) {
        T& element = _prefab.Instantiate(_container);
        element.GetGameObject().SetActive(isActiveByDefault);
        _pool.push_back(element);
        return element;
    }

    /// Activates the first free instance; empty when all are in use.
    Engine::Ref<T> HasFreeElement() {
        const auto free = std::ranges::find_if(_pool, IsFree);
        if (free == _pool.end()) {
            return nullptr;
        }
        const Engine::Ref<T> element = *free;
        element->GetGameObject().SetActive(true);
        return element;
    }

    /// A free instance or a new one. Throws when the pool is exhausted.
    T& GetFreeElement() {
        if (const Engine::Ref<T> element = HasFreeElement()) {
            return *element;
        }
        if (!CanExpand()) {
            throw std::runtime_error(
                fmt::format("There is no free Element in pool of type {}", Engine::TypeKeyOf<T>->ShortName()));
        }
        return CreateObject(true);
    }

    bool IsExhausted() const { return !CanExpand() && std::ranges::none_of(_pool, IsFree); }

private:
    static bool IsFree(const Engine::Ref<T>& element) { return !element->GetGameObject().IsActiveInHierarchy(); }
    bool CanExpand() const { return isAutoExpand || std::ssize(_pool) <= expandLimit; }

    Engine::Template<T> _prefab;
    Engine::Ref<Engine::Transform> _container;
    std::vector<Engine::Ref<T>> _pool;
};

} // namespace Sounds
