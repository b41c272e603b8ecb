/*
 * Serves the overlay event out of the run's PerRun storage.
 */
#include "Engine/Render/DrawList.h"

#include "Engine/Scene/PerRun.h"

namespace Engine {

Event<DrawList&>& DrawList::OnOverlay() {
    return PerRun<Event<DrawList&>>();
}

} // namespace Engine
