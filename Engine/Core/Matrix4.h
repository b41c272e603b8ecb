#pragma once

#include "Engine/Core/Bounds.h"
#include "Engine/Core/Quaternion.h"

#include <array>

namespace Engine {

/// A 4 x 4 matrix stored by columns, as shaders take it. Identity by default.
struct Matrix4 {
    std::array<Vector4, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    /// Scales, then rotates, then moves.
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

    constexpr Vector4 operator*(Vector4 v) const {
        const auto& [a, b, c, d] = columns;
        return {a.x * v.x + b.x * v.y + c.x * v.z + d.x * v.w, a.y * v.x + b.y * v.y + c.y * v.z + d.y * v.w,
                a.z * v.x + b.z * v.y + c.z * v.z + d.z * v.w, a.w * v.x + b.w * v.y + c.w * v.z + d.w * v.w};
    }

    /// Applies other first, then this.
    constexpr Matrix4 operator*(const Matrix4& other) const {
        const auto& [a, b, c, d] = other.columns;
        return {{*this * a, *this * b, *this * c, *this * d}};
    }

    /// These three leave out the projective row.
    constexpr Vector3 MultiplyPoint(Vector3 point) const { return Apply(point, 1.0f); }
    constexpr Vector3 MultiplyVector(Vector3 vector) const { return Apply(vector, 0.0f); }
    Bounds MultiplyBounds(const Bounds& bounds) const;

private:
    constexpr Vector3 Apply(Vector3 v, float w) const {
        const Vector4 result = *this * Vector4{v.x, v.y, v.z, w};
        return {result.x, result.y, result.z};
    }
};

} // namespace Engine
