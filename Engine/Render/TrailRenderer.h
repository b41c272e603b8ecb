#pragma once

#include "Engine/Render/Ribbon.h"

namespace Engine {

/// A band that its object leaves behind, with u from 0 at the object to 1 where it is `time` old. Disabling it clears
/// it. Its shader is "Trail", which softens the edges, unless replaced.
class TrailRenderer final : public Ribbon {
public:
    float time = 1.0f; ///< Scaled seconds that a point lasts.
    float minVertexDistance = 0.5f;
    bool isEmitting = true;

    TrailRenderer() : Ribbon("Trail") {}

    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

    void Submit(DrawList& list) override;

private:
    struct Point {
        Vector3 position;
        double birth = 0.0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    float AgeOf(const Point& point) const;

    std::vector<Point> _points; ///< Oldest first.
};

} // namespace Engine
