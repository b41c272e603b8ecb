/*
 * Leads through the buoys in list order, showing the next one when the current one is reached and
 * raising OnBuoysCollected after the last.
 */
#include "Scripts/Tutorial/BuoyController.h"

#include "Scripts/Tutorial/MarkableBuoy.h"

namespace Corvane::Tutorial {

using namespace Engine;

void BuoyController::Awake() {
    MarkableBuoy::OnTriggered().Add(this, &BuoyController::OnBuoyTriggered);
    for (const Ref<MarkableBuoy>& buoy : buoys) {
        buoy->GetGameObject().SetActive(false);
    }
}

Routine BuoyController::ShowFirstBuoy() {
    // at(0) below throws on an empty list, so a course needs at least one buoy.
    co_await NextFrame();
    buoys.at(0)->GetGameObject().SetActive(true);
}

void BuoyController::OnBuoyTriggered(MarkableBuoy& buoy) {
    // The event is shared by all markable buoys, so one that is not the current target is ignored.
    // The size test comes first because the index equals the size once the course is done.
    if (_currentIndex >= buoys.size() || buoys[_currentIndex] != &buoy) {
        return;
    }
    buoy.GetGameObject().SetActive(false);
    if (++_currentIndex < buoys.size()) {
        buoys[_currentIndex]->GetGameObject().SetActive(true);
    } else {
        OnBuoysCollected.Raise();
    }
}

} // namespace Corvane::Tutorial
