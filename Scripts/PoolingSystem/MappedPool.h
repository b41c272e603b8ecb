#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/OrderedMap.h"
#include "Scripts/PoolingSystem/PoolStack.h"

#include <memory>

namespace PoolingSystem {

/// Items kept by the values of one enum; keys of any other enum are ignored. A key answers only once it has a stack,
/// which it gets with its first item, made ahead of time or returned; from then on it grows whenever it runs dry.
class MappedPoolBase {
public:
    int poolSize = 1; ///< How many are made ahead of time for each key.

    void SetContainer(Engine::Container* diContainer) { _diContainer = diContainer; }
    void Init(Engine::Transform& globalContainer);

    /// Forgets the resting items; they go with their scene.
    void Clear();

    Engine::Ref<PoolableObject> GetItem(Engine::EnumKey key);
    void ReturnItem(Engine::EnumKey key, PoolableObject& item);

    /// Unset when the key has none.
    Engine::Template<PoolableObject> GetPrefab(Engine::EnumKey key) const { return _prefabs.GetOr(key); }

    /// Whether any of the templates is a T.
    template <class T>
    bool CheckItemType() const {
        for (const auto& [key, prefab] : _prefabs) {
            if (prefab && dynamic_cast<const T*>(&prefab.Prototype()) != nullptr) {
                return true;
            }
        }
        return false;
    }

protected:
    explicit MappedPoolBase(Engine::TypeKey keyType) : _keyType(keyType) {}

    Engine::OrderedMap<Engine::EnumKey, Engine::Template<PoolableObject>> _prefabs;

private:
    std::shared_ptr<PoolStack> StackFor(Engine::EnumKey key);

    Engine::TypeKey _keyType;
    Engine::OrderedMap<Engine::EnumKey, std::shared_ptr<PoolStack>>
        _pools; ///< Shared: an item's hooks may use the pool.
    Engine::Ref<Engine::Transform> _container;
    Engine::Container* _diContainer = nullptr;
};

template <Engine::ScopedEnum Key>
class MappedPool final : public MappedPoolBase {
public:
    MappedPool() : MappedPoolBase(Engine::TypeKeyOf<Key>) {}

    void SetPrefab(Key key, Engine::Template<PoolableObject> prefab) { _prefabs[key] = std::move(prefab); }
};

} // namespace PoolingSystem
