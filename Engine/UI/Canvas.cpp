#include "Engine/UI/Canvas.h"

#include "Engine/UI/PointerRouter.h"
#include "Engine/UI/UiPainter.h"

namespace Engine {

void Canvas::OnEnable() {
    // The first canvas of a run brings the interface to life.
    PerRun<PointerRouter>();
    PerRun<UiPainter>();
    PerRun<UiTree>().Add(*this);
}

void Canvas::OnDisable() {
    PerRun<UiTree>().Remove(*this);
}

} // namespace Engine
