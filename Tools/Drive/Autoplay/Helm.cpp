#include "Tools/Drive/Autoplay/Helm.h"

#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Driver.h"

namespace Drive::Autoplay {

using namespace Engine;

void Helm::SteerFor(Vector3 point) {
    Steer((point - Lookout::PlayerPosition()).XZ());
}

void Helm::Circle(Vector3 target, float distance) {
    const Vector2 toTarget = (target - Lookout::PlayerPosition()).XZ();
    const Vector2 around = Vector2{toTarget.y, -toTarget.x}.Normalized();
    // Closer in when far, further out when too close: a spiral onto the circle.
    const float pull = std::clamp((toTarget.Magnitude() - distance) / distance, -1.0f, 1.0f);
    Steer(around + toTarget.Normalized() * pull);
}

void Helm::LetGo() {
    _driver->Touch().Release();
}

void Helm::Steer(Vector2 course) {
    if (course.Magnitude() > 0.0f && _driver->Touch().CanSteer()) {
        _driver->Touch().Stick(course.Normalized());
    }
}

} // namespace Drive::Autoplay
