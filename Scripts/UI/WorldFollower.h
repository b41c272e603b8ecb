#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"

namespace Engine {
class RectTransform;
class Transform;
} // namespace Engine

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::UI {

/// Keeps a widget over something in the world: it snaps there at first, and trails it smoothly from then on. The
/// widget is anchored at the centre of its parent.
class WorldFollower {
public:
    WorldFollower(Engine::RectTransform& transform, const UISystem::Screens::ScreenManager& screenManager);

    Engine::Ref<Engine::Transform> Target() const { return _target; }
    /// As of the last update.
    bool IsOutOfScreen() const { return _isOutOfScreen; }

    /// The offset is in canvas units.
    void SetTarget(Engine::Ref<Engine::Transform> target, Engine::Vector2 offset);
    void SetOffset(Engine::Vector2 offset) { _offset = offset; }
    /// Canvas units by which the widget is raised over its offset for now, over what it would otherwise lie on.
    void SetLift(float lift) { _lift = lift; }
    /// Canvas units from where the widget would rest without its lift to where it stands.
    Engine::Vector2 FromRest() const;
    void UpdateMovement();
    /// Follows a point in place of the target.
    void MoveTowards(Engine::Vector3 worldPosition);

private:
    Engine::Ref<Engine::RectTransform> _transform;
    const UISystem::Screens::ScreenManager* _screenManager;
    Engine::Ref<Engine::Transform> _target;
    Engine::Vector2 _offset;
    float _lift = 0.0f;
    bool _needsSnap = false;
    bool _isOutOfScreen = false;
};

} // namespace Corvane::UI
