/*
 * Plays the boarding lesson by touch, one small decision at a time. Each call of Sail answers
 * whatever is on the screen first, and only when nothing asks for a tap or a pause does it steer
 * for the marked goal. CourseTo turns that goal into a stick position: straight at it, across it,
 * or gently alongside, depending on the kind of ship and the distance.
 */
#include "Tools/Drive/Autoplay/BoardingLesson.h"

#include "Scripts/Crew/CrewComponent.h"
#include "Scripts/Markers/AdditionalMarkerTarget.h"
#include "Scripts/Tutorial/Boarding/BoardingTutorialManager.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/Widgets.h"

namespace Drive::Autoplay {

using namespace Engine;
using Corvane::Tutorial::Boarding::BoardingTutorialManager;
using Corvane::Units::Enemies::EnemyController;

namespace {

/// Nearer than this, a ship is come alongside rather than sailed at.
constexpr float AlongsideRange = 15.0f;
constexpr float BroadsideRange = 24.0f;
/// Between the keels of two ships that lie side by side.
constexpr float SideBySide = 4.5f;

constexpr double MomentSeconds = 0.25;

Ref<Corvane::Units::Player::PlayerController> Player() {
    return FindInScene<Corvane::Units::Player::PlayerController>();
}

} // namespace

Ref<Component> BoardingLesson::Goal() {
    // The first enabled marker found is taken; with none, Sail lets go of the stick.
    for (const auto& marked : FindAllInScene<Corvane::Markers::AdditionalMarkerTarget>()) {
        if (marked->IsEnabled()) {
            return marked;
        }
    }
    return nullptr;
}

// Without a lesson in the scene, the stage counts as done.
int BoardingLesson::CurrentStage() {
    const Ref<BoardingTutorialManager> lesson = BoardingTutorialManager::Instance();
    return lesson ? lesson->CurrentStageIndex() : Done;
}

// Needs a player in the scene, which Sail makes sure of first. The length of the result is the
// throttle.
Vector2 BoardingLesson::CourseTo(const Component& goal) const {
    const Vector3 own = Player()->GetTransform().Position();
    const Vector2 course = (goal.GetTransform().Position() - own).XZ();
    const auto enemy = goal.GetComponent<EnemyController>();
    if (!enemy) {
        return course.Normalized();
    }
    const auto crew = enemy->GetCrewComponent();
    if (BoardingTutorialManager::IsCageShip(*enemy->unitEntity) && crew && !crew->IsDead()) {
        // Within range it turns at right angles to the cage ship while its crew lives: a course of
        // (0, 20) becomes (1, 0), while (0, 30) stays straight at (0, 1).
        return (course.Magnitude() < BroadsideRange ? Vector2{course.y, -course.x} : course).Normalized();
    }
    if (course.Magnitude() > AlongsideRange || BoardingTutorialManager::IsOpenShip(*enemy->unitEntity, 0)) {
        return course.Normalized();
    }
    // Alongside: at the other ship's heading, edging in to lie beside it, slower the further ahead of it.
    const Vector2 heading = goal.GetTransform().Forward().XZ().Normalized();
    // Positive when we are in front of the other ship, negative when we trail it.
    const float ahead = -Vector2::Dot(course, heading);
    const Vector2 abeam = course - heading * Vector2::Dot(course, heading);
    // At 9 m abeam this is the full 0.5 inwards, at 4.5 m zero, and nearer than that it turns
    // negative and steers apart.
    const float closing = std::clamp((abeam.Magnitude() - SideBySide) / SideBySide, -0.5f, 0.5f);
    // Level with the other ship it is 0.35; 2 m ahead, 0.19. It never falls below 0.12, so the
    // ship keeps moving.
    const float throttle = std::clamp(0.35f - ahead * 0.08f, 0.12f, 1.0f);
    return (heading + abeam.Normalized() * closing).Normalized() * throttle;
}

// While this holds, Sail keeps the stick released.
bool BoardingLesson::IsAimed() const {
    const Ref<EnemyController> cage = BoardingTutorialManager::CageEnemyInstance();
    const auto player = Player();
    return cage && player && cage->GetCrewComponent() && !cage->GetCrewComponent()->IsDead() &&
           player->fireComponent->CanShot();
}

// The order of the branches is the order of precedence, and at most one of them acts per call.
void BoardingLesson::Sail() {
    using Widgets::IsVisible;
    using Widgets::TapPoint;
    Fingers& fingers = _driver->Touch();
    if (TapPoint("TutorialContinue")) {
        fingers.Release();
        fingers.Tap("TutorialContinue");
    } else if (TapPoint("TakeLoot")) {
        // Before a popup that waits behind the loot.
        fingers.Release();
        fingers.Tap("TakeLoot");
    } else if (IsVisible("Questline/Glow") && TapPoint("Questline/Quest") && !IsVisible("TutorialPopup")) {
        fingers.Tap("Questline/Quest");
    } else if (const Ref<Component> goal = Goal();
               !goal || !Player() || IsVisible("TutorialPopup") || IsVisible("ReleaseHint") || IsAimed()) {
        // A popup's words are read with the stick let go.
        fingers.Release();
    } else if (fingers.CanSteer()) {
        // The goal is known to exist here, as the branch above takes the case without one.
        fingers.Stick(CourseTo(*goal));
    }
    // Reached from every branch, so game time passes even when there was nothing to touch.
    _driver->Wait(MomentSeconds);
}

} // namespace Drive::Autoplay
