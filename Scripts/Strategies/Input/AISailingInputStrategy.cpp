#include "Scripts/Strategies/Input/AISailingInputStrategy.h"

#include "Engine/Core/Quaternion.h"
#include "Engine/Scene/Time.h"
#include "Scripts/Game/Wind.h"
#include "Scripts/Ship/Data/ShipModel.h"

namespace Corvane::Strategies::Input {

using namespace Engine;

namespace {

constexpr float TackMargin = 5.0f; ///< Degrees outside the upwind angle, where the wind has its full strength.
/// Of the sail's pull, while the course lies abaft the beam and the ship comes round to it. Under full sail a hull
/// whose bow has run onto a shore is pressed so hard against it that it cannot turn away.
constexpr float ComingAboutThrottle = 0.3f;

} // namespace

void AISailingInputStrategy::OnDirectionUpdated(Vector3 forward, float) {
    if (_comeAwaySeconds > 0.0f) {
        _comeAwaySeconds -= Time::FixedDeltaTime;
        if (_awayCourse == Vector3::Zero) {
            _awayCourse = -forward;
        }
        _course = _ignoreWindLimit ? _awayCourse : SailableCourse(_awayCourse);
    } else if (_desiredDirection != Vector3::Zero) {
        _course = _ignoreWindLimit ? _desiredDirection : SailableCourse(_desiredDirection);
    }
    _inputDirection = Vector3::Dot(forward, _course) < 0.0f ? _course * ComingAboutThrottle : _course;
}

void AISailingInputStrategy::ComeAway(float seconds, Vector3 course) {
    _comeAwaySeconds = seconds;
    _awayCourse = course.Horizontal().Normalized();
}

Vector3 AISailingInputStrategy::SailableCourse(Vector3 course) const {
    const Vector3 windsEye = -_wind->Direction();
    const float upwindAngle = _model->baseStats.At(StatsSystem::Data::StatType::UpwindAngle);
    if (Vector3::Angle(course, windsEye) > upwindAngle) {
        return course;
    }
    const Vector3 leftTack = Quaternion::AngleAxis(-(upwindAngle + TackMargin), Vector3::Up) * windsEye;
    const Vector3 rightTack = Quaternion::AngleAxis(upwindAngle + TackMargin, Vector3::Up) * windsEye;
    return Vector3::Dot(leftTack, course) > Vector3::Dot(rightTack, course) ? leftTack : rightTack;
}

} // namespace Corvane::Strategies::Input
