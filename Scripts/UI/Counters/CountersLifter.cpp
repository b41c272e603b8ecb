/*
 * Checks the shops each frame and raises or lowers the counters when the answer changes.
 */
#include "Scripts/UI/Counters/CountersLifter.h"

#include "Scripts/UI/Counters/CountersHandler.h"

namespace Corvane::UI::Counters {

using namespace Engine;

void CountersLifter::LateUpdate() {
    const bool isAnyOpen =
        std::ranges::any_of(shops, [](const Ref<Component>& shop) { return shop->IsActiveAndEnabled(); });
    // Stores the new state and compares the old one with it, so a frame without a change makes no
    // call.
    if (std::exchange(_isLifted, isAnyOpen) != isAnyOpen) {
        counters->SetRenderOnTop(isAnyOpen);
    }
}

} // namespace Corvane::UI::Counters
