#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Container.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Transform.h"

#include <vector>

namespace Corvane::VFX {

template <class T>
class TemplatePool;

/// Something that a TemplatePool hands out, and that finds its own way back.
template <class T>
class ITemplatePooled {
public:
    virtual ~ITemplatePooled() = default;
    virtual void BindTemplatePool(TemplatePool<T>& pool, Engine::Template<T> source) = 0;
};

/// Keeps idle instances of any template for the whole run, and lets go of all but a few whenever a scene ends.
template <class T>
class TemplatePool final : public Engine::Object {
public:
    static constexpr size_t KeepPerTemplateOnTrim = 2;

    TemplatePool() {
        Engine::SceneManager::OnSceneUnloaded().Add(this, [this] { Trim(KeepPerTemplateOnTrim); });
    }

    /// Empty for a template that is not set.
    Engine::Ref<T> Get(const Engine::Template<T>& source) {
        if (!source) {
            return nullptr;
        }
        Engine::Ref<T> instance;
        for (Stack& idle = _pools[source]; !instance && !idle.empty(); idle.pop_back()) {
            instance = idle.back();
        }
        if (!instance) {
            instance = Create(source);
        }
        instance->OnSpawn();
        return instance;
    }

    /// Makes instances until this many are idle.
    void Prewarm(const Engine::Template<T>& source, int count) {
        while (source && std::ssize(_pools[source]) < count) {
            T& instance = Create(source);
            _pools[source].push_back(instance);
        }
    }

    void Return(const Engine::Template<T>& source, Engine::Ref<T> instance) {
        if (source && instance) {
            _pools[source].push_back(instance);
            instance->OnDespawn();
        }
    }

    void Trim(size_t keepPerTemplate) {
        for (auto& [source, idle] : _pools) {
            for (; idle.size() > keepPerTemplate; idle.pop_back()) {
                if (idle.back()) {
                    idle.back()->GetGameObject().Destroy();
                }
            }
        }
    }

private:
    using Stack = std::vector<Engine::Ref<T>>;

    T& Create(const Engine::Template<T>& source) {
        T& instance = source.Instantiate(Root());
        instance.BindTemplatePool(*this, source);
        instance.InitPoolable();
        instance.OnDespawn();
        return instance;
    }

    /// Persistent, so that what is made below it is injected from the project's container.
    Engine::Transform& Root() {
        if (!_root) {
            auto& root = Engine::GameObject::Create(std::string(Engine::TypeKeyOf<T>->ShortName()) + "_TemplatePool");
            root.MakePersistent();
            _root = root.GetTransform();
        }
        return *_root;
    }

    Engine::OrderedMap<Engine::Template<T>, Stack> _pools;
    Engine::Ref<Engine::Transform> _root;
};

} // namespace Corvane::VFX
