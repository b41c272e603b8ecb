#pragma once

#include "Engine/Render/DrawList.h"

namespace Engine {

/// The corners of a whole picture, given its centre and the way from there to its right and top edges.
inline std::array<BatchVertex, 4> QuadCorners(Vector3 center, Vector3 toRight, Vector3 toTop, Color color) {
    const Color32 tint = Color32::From(color);
    return {{{center - toRight - toTop, tint, {0, 0}},
             {center - toRight + toTop, tint, {0, 1}},
             {center + toRight + toTop, tint, {1, 1}},
             {center + toRight - toTop, tint, {1, 0}}}};
}

} // namespace Engine
