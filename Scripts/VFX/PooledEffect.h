#pragma once

#include "Scripts/PoolingSystem/MappedPools/VFXPool.h"
#include "Scripts/PoolingSystem/PoolableObject.h"
#include "Scripts/VFX/TemplatePool.h"
#include "Scripts/VFX/VFXType.h"

namespace Corvane::VFX {

/// What effects and trails share: they come from a TemplatePool or from the scene's VFXPool, and go back by themselves.
template <class Self>
class PooledEffect : public PoolingSystem::PoolableObject, public ITemplatePooled<Self> {
public:
    /// The scale at which an effect has its authored size.
    static constexpr float BaseScale = 1.5f;

    VFXType type = VFXType::Explosion; ///< Its key in the pool.
    PoolingSystem::VFXPool* pool = nullptr;

    void BindTemplatePool(TemplatePool<Self>& templatePool, Engine::Template<Self> source) override {
        _templatePool = &templatePool;
        _sourceTemplate = std::move(source);
    }

    void ReturnToOwnPool() {
        Self& self = static_cast<Self&>(*this);
        if (_templatePool != nullptr) {
            _templatePool->Return(_sourceTemplate, self);
        } else {
            pool->ReturnToPool(self, type);
        }
    }

protected:
    bool IsFromTemplatePool() const { return _templatePool != nullptr; }

private:
    TemplatePool<Self>* _templatePool = nullptr;
    Engine::Template<Self> _sourceTemplate;
};

} // namespace Corvane::VFX
