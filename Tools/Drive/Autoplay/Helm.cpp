#include "Tools/Drive/Autoplay/Helm.h"

#include "Engine/Scene/ComponentLookups.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Driver.h"

namespace Drive::Autoplay {

using namespace Engine;

namespace {

/// Further than this many times the circle's radius, the way there is planned.
constexpr float FarOff = 2.0f;
/// Slower than this, in metres per second, a ship is circled.
constexpr float UnderWaySpeed = 1.5f;
/// How far ahead a ship under way is met.
constexpr float LeadSeconds = 3.0f;
/// Nearer than this, a ship is come alongside rather than sailed at.
constexpr float AlongsideRange = 18.0f;
/// Between the keels of two ships that lie side by side.
constexpr float SideBySide = 4.5f;

/// Whether the stick under a thumb that is held down has let go of it: a boarding takes the stick over, and one that is
/// called off as it begins gives it back with the thumb still down, which the stick takes up only as a fresh touch.
bool IsThumbIgnored(const Fingers& fingers) {
    const Ref<CustomJoystick> joystick = FindInScene<CustomJoystick>();
    const auto player = Lookout::Player();
    return fingers.IsSteering() && joystick && !joystick->IsTouched() && player && !player->unitEntity->IsBoarded();
}

} // namespace

void Helm::SteerFor(Vector3 point, float throttle) {
    Steer((point - Lookout::PlayerPosition()).XZ(), throttle);
}

void Helm::SailTo(Vector3 point) {
    SteerFor(_navigator.NextPoint(Lookout::PlayerPosition(), point));
}

void Helm::LandAt(Vector3 place) {
    SteerFor(_navigator.NextPointAshore(Lookout::PlayerPosition(), place));
}

void Helm::Engage(Vector3 target, Vector3 velocity, float distance, Broadside broadside) {
    const Vector3 here = Lookout::PlayerPosition();
    const Vector3 toTarget = (target - here).Horizontal();
    if (toTarget.Magnitude() > FarOff * distance) {
        SailTo(target + velocity * LeadSeconds);
        return;
    }
    const Vector3 heading = velocity.Horizontal();
    // Its own right hand, where a ship at its side has it to larboard.
    const Vector3 course = heading.Normalized();
    Vector3 side{course.z, 0.0f, -course.x};
    const bool isNearerToLarboard = Vector3::Dot(side, here - target) >= 0.0f;
    const bool isToLarboard = broadside == Broadside::Nearer ? isNearerToLarboard : broadside == Broadside::Larboard;
    if (heading.Magnitude() < UnderWaySpeed) {
        Circle(target, distance, broadside != Broadside::Starboard);
        return;
    }
    // Abreast of it on the chosen side, and a little ahead, so that a slower ship is overtaken.
    if (!isToLarboard) {
        side = side * -1.0f;
    }
    SteerFor(target + side * distance + course * (distance * 0.5f));
}

void Helm::LayAlongside(const Transform& target) {
    const Vector2 course = (target.Position() - Lookout::PlayerPosition()).XZ();
    if (course.Magnitude() > AlongsideRange) {
        SailTo(target.Position() + target.Forward().Horizontal() * SideBySide);
        return;
    }
    // At the other ship's heading, edging in to lie beside it, slower the further ahead of it.
    const Vector2 heading = target.Forward().XZ().Normalized();
    const float ahead = -Vector2::Dot(course, heading);
    const Vector2 abeam = course - heading * Vector2::Dot(course, heading);
    const float closing = std::clamp((abeam.Magnitude() - SideBySide) / SideBySide, -0.5f, 0.5f);
    const float throttle = std::clamp(0.5f - ahead * 0.08f, 0.15f, 1.0f);
    Steer(heading + abeam.Normalized() * closing, throttle);
}

void Helm::Circle(Vector3 target, float distance, bool isToLarboard) {
    const Vector2 toTarget = (target - Lookout::PlayerPosition()).XZ();
    const Vector2 around = Vector2{toTarget.y, -toTarget.x}.Normalized() * (isToLarboard ? 1.0f : -1.0f);
    // Closer in when far, further out when too close: a spiral onto the circle.
    const float pull = std::clamp((toTarget.Magnitude() - distance) / distance, -1.0f, 1.0f);
    Steer(around + toTarget.Normalized() * pull);
}

void Helm::LetGo() {
    _driver->Touch().Release();
}

void Helm::Fire() {
    if (_driver->Touch().CanSteer()) {
        _driver->Touch().Stick(Vector2::Zero); // Held already or touched now, it is let go from its middle.
    }
    _driver->Touch().Release();
}

void Helm::Steer(Vector2 course, float throttle) {
    // Lifted and put down again, as a player does when the stick does not answer.
    if (IsThumbIgnored(_driver->Touch())) {
        _driver->Touch().Release();
    }
    if (course.Magnitude() > 0.0f && _driver->Touch().CanSteer()) {
        _driver->Touch().Stick(course.Normalized() * throttle);
    }
}

} // namespace Drive::Autoplay
