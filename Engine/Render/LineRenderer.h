#pragma once

#include "Engine/Render/Ribbon.h"

namespace Engine {

/// A band through given points: an aim line, a rope, the edge of the world. Its shader is "Sprite" unless replaced.
class LineRenderer final : public Ribbon {
public:
    std::vector<Vector3> positions;
    bool usesWorldSpace = true;
    bool loops = false;

    LineRenderer() : Ribbon("Sprite") {}

    void Submit(DrawList& list) override;
};

} // namespace Engine
