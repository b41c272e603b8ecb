#pragma once

#include "Engine/UI/LayoutDriver.h"

namespace Engine {

/// Sizes its rectangle to the layout group or the text on the same object.
class ContentFitter final : public LayoutDriver {
public:
    bool fitsWidth = false;
    bool fitsHeight = false;
    Vector2 minSize;
    Vector2 maxSize{Math::Infinity, Math::Infinity};

private:
    void Apply() override;
};

} // namespace Engine
