#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// A component that sizes or places rectangles. It runs late in a frame in which something it depends on has changed,
/// or at once through RectTransform::RebuildLayout. After changing its fields at run time, call Invalidate.
class LayoutDriver : public Widget {
public:
    void Invalidate();

    /// Invalidates the drivers on this object.
    static void InvalidateOn(const GameObject& object);

    /// Runs every invalid driver, until nothing moves any more.
    static void UpdateAll();

private:
    struct Queue;

    void OnEnable() override { Invalidate(); }
    virtual void Apply() = 0;

    bool _isQueued = false;
};

} // namespace Engine
