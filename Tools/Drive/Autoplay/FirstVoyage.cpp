/*
 * Steers the first voyage by polling: each Sail looks up the player and the current goal afresh,
 * makes one choice for the fingers, then waits. Popups come before hints, and hints before
 * steering. No state is kept between calls, so a goal that sinks or changes is noticed at the next
 * one.
 */
#include "Tools/Drive/Autoplay/FirstVoyage.h"

#include "Scripts/Markers/AdditionalMarkerTarget.h"
#include "Scripts/Structures/Jetty.h"
#include "Scripts/Tutorial/GameplayTutorialManager.h"
#include "Scripts/Tutorial/MarkableBuoy.h"
#include "Scripts/Tutorial/TutorialTarget.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

using namespace Engine;
using namespace Corvane;

namespace {

/// Nearer than this, a marked ship is circled rather than steered at.
constexpr float BroadsideRange = 22.0f;

constexpr double MomentSeconds = 0.25;

} // namespace

// The order is the priority: an enabled marker beats a living target, which beats a buoy, and the
// jetty is left for last. A dead target is passed over, so it cannot hold the ship back.
Ref<Component> FirstVoyage::Goal() {
    for (const auto& marked : FindAllInScene<Markers::AdditionalMarkerTarget>()) {
        if (marked->IsEnabled()) {
            return marked;
        }
    }
    if (const auto target = FindInScene<TutorialTarget>(); target && !target->unitEntity->IsDead()) {
        return target;
    }
    if (const auto buoy = FindInScene<Tutorial::MarkableBuoy>()) {
        return buoy;
    }
    return FindInScene<Structures::Jetty>();
}

int FirstVoyage::CurrentStage() {
    const auto manager = FindInScene<Tutorial::GameplayTutorialManager>();
    return manager ? manager->CurrentStageIndex() : -1;
}

void FirstVoyage::Sail() {
    using Widgets::IsVisible;
    Fingers& fingers = _driver->Touch();
    const auto player = FindInScene<Units::Player::PlayerController>();
    if (IsVisible("TutorialPopup")) {
        fingers.Release();
        if (Widgets::TapPoint("TutorialContinue")) {
            fingers.Tap("TutorialContinue");
        }
    } else if (const Ref<Component> goal = Goal();
               !goal || !player || IsVisible("FireHint") || IsVisible("ReleaseHint")) {
        fingers.Release();
    } else if (fingers.CanSteer()) {
        Vector2 course = (goal->GetTransform().Position() - player->GetTransform().Position()).XZ();
        // A quarter turn of the course keeps the ship abeam: a goal at (0, 10) gives (10, 0),
        // across the bearing. Buoys and jetties are steered at however near.
        if (goal->GetComponent<Units::ShipUnitEntity>() && course.Magnitude() < BroadsideRange) {
            course = {course.y, -course.x};
        }
        fingers.Stick(course.Normalized());
    }
    _driver->Wait(MomentSeconds);
}

} // namespace Drive::Autoplay
