#pragma once

#include "Content/Sea/ShoreMap.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Mesh.h"

namespace Content {

/// The water: a level sheet at y = 0 that lies under whichever camera draws it. Its material is a SeaLook's water
/// and can be swapped at any time. It charts the active Shorelines when it is drawn after they have changed, so a run
/// without a picture never pays for that.
class SeaSurface final : public Engine::Drawable {
public:
    SeaSurface();

    /// The shore map of the active Shorelines, just large enough for them.
    static ShoreMap ChartShores();

    void Submit(Engine::DrawList& list) override;

private:
    Engine::MeshPtr _sheet;
    uint32_t _chartedVersion = 0;
};

} // namespace Content
