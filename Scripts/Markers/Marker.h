#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/PoolingSystem/PoolableObject.h"

namespace Corvane::Markers {

/// One pooled pointer to something that the player cannot see.
class Marker : public PoolingSystem::PoolableObject {
public:
    virtual void Show(const Engine::Callback<>& callback = {});
    virtual void Hide();
    virtual void SetIcon(Engine::Sprite sprite) = 0;

    void KillTween();
};

} // namespace Corvane::Markers
