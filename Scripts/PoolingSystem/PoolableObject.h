#pragma once

#include "Engine/Scene/Component.h"

namespace PoolingSystem {

/// The main component of everything that rests in a pool. The pool resets nothing: a subclass does that in its hooks,
/// which call these.
class PoolableObject : public Engine::Component {
public:
    /// Remembers the present parent as the place to rest.
    void InitPoolable();

    virtual void OnSpawn();
    virtual void OnDespawn();

private:
    Engine::Ref<Engine::Transform> _parent;
};

} // namespace PoolingSystem
