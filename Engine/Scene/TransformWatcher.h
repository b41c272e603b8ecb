#pragma once

namespace Engine {

class Transform;

/// Hears that its transform may have moved, turned, been rescaled or given a new parent, or that its object went to
/// another layer. A move is told once until the transform's world pose is read again, so a watcher that wants to hear
/// of the next one reads it when told. For the engine's caches of things that seldom change, which would otherwise
/// look at every object every step.
class TransformWatcher {
public:
    virtual void HandleTransformChanged() = 0;

protected:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;
    ~TransformWatcher() = default;

private:
    friend class Transform;

    TransformWatcher* _nextWatcher = nullptr;
};

} // namespace Engine
