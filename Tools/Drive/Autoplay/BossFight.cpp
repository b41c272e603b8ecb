#include "Tools/Drive/Autoplay/BossFight.h"

#include "Engine/Core/Enum.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tools/Drive/Autoplay/Helm.h"
#include "Tools/Drive/Autoplay/Lookout.h"

namespace Drive::Autoplay {

using namespace Engine;
using Corvane::Units::Enemies::EnemyController;

namespace {

/// Degrees off the beam within which a volley is fired.
constexpr float AbeamTolerance = 14.0f;
/// Of a ball, in metres per second, near enough for every gun.
constexpr float BallSpeed = 60.0f;
/// Metres by which our reach has to pass the boss's for a fight at a distance.
constexpr float ReachMargin = 4.0f;
/// Metres beyond its reach at which we turn away when it closes: a turn takes time, and boarders are quick.
constexpr float OpeningMargin = 14.0f;
/// Broadside to broadside, in metres, when it cannot be outranged.
constexpr float CloseDistance = 24.0f;

/// The longest reach of our broadside guns, crews' guns aside.
float OurReach() {
    float reach = 0.0f;
    for (const auto side : EnumValues<Corvane::Ship::ShipSideType>) {
        if (const auto mounted = Lookout::Player()->fireComponent->GetSide(side)) {
            for (const auto& cannon : mounted->Cannons()) {
                if (cannon->Model() && !Lookout::IsForCrews(cannon->Model()->id)) {
                    reach = std::max(reach, cannon->Range());
                }
            }
        }
    }
    return reach;
}

/// How far it fires: its guns' balls carry as far as they are aimed, and it aims at whatever its hull's sector takes
/// in, which may lie beyond the guns' own reach.
float TheirReach(const EnemyController& boss) {
    const auto* ship = boss.Model() ? boss.Model()->shipModel : nullptr;
    float reach = ship ? ship->attackSector.maxDistance : 0.0f;
    for (const auto& cannon : boss.GetGameObject().GetComponentsInChildren<Corvane::Weapon::Cannon>()) {
        reach = std::max(reach, cannon->Range());
    }
    return reach;
}

/// Whether it is abeam, within this reach, where it will be when the balls arrive.
bool IsAbeam(const EnemyController& boss, Vector3 velocity, float reach) {
    const Transform& ship = Lookout::Player()->GetTransform();
    Vector3 toBoss = (boss.GetTransform().Position() - ship.Position()).Horizontal();
    const auto ours = Lookout::Player()->GetComponent<Rigidbody>();
    const Vector3 drift = velocity - (ours ? ours->LinearVelocity() : Vector3::Zero);
    toBoss = toBoss + drift.Horizontal() * (toBoss.Magnitude() / BallSpeed);
    return std::abs(Vector3::Angle(ship.Forward().Horizontal(), toBoss) - 90.0f) < AbeamTolerance &&
           toBoss.Magnitude() < reach;
}

/// Whether the gap between us narrows.
bool IsClosing(const EnemyController& boss, Vector3 velocity) {
    const auto ours = Lookout::Player()->GetComponent<Rigidbody>();
    const Vector3 drift = velocity - (ours ? ours->LinearVelocity() : Vector3::Zero);
    return Vector3::Dot(drift.Horizontal(), Lookout::PlayerPosition() - boss.GetTransform().Position()) > 0.0f;
}

} // namespace

std::string BossFight::Act(const EnemyController& boss) {
    const auto body = boss.GetRigidbody();
    const Vector3 velocity = body ? body->LinearVelocity() : Vector3::Zero;
    const float ours = OurReach();
    const float theirs = TheirReach(boss);
    const bool isOutranged = ours > theirs + ReachMargin;
    // As far out as our balls carry: its own fall short by the whole margin, and a ship is long.
    const float distance = isOutranged ? ours - 0.5f * ReachMargin : CloseDistance;
    const float apart = (boss.GetTransform().Position() - Lookout::PlayerPosition()).Horizontal().Magnitude();
    if (Lookout::Player()->fireComponent->CanShot() && IsAbeam(boss, velocity, ours)) {
        _helm->Fire();
    } else if (isOutranged && apart < theirs + OpeningMargin && IsClosing(boss, velocity)) {
        // Within its reach: away from it until its guns fall short, then abeam again. We are the faster.
        const Vector3 away = (Lookout::PlayerPosition() - boss.GetTransform().Position()).Horizontal().Normalized();
        _helm->SailTo(Lookout::PlayerPosition() + away * ours);
        return fmt::format("opening the range on the {} ({} hull left), {:.0f} m off", boss.Model()->id,
                           Math::RoundToInt(boss.GetHealthComponent()->Health()), apart);
    } else {
        _helm->Engage(boss.GetTransform().Position(), velocity, distance);
    }
    return fmt::format("{} the {} ({} hull left), {:.0f} m off", isOutranged ? "outranging" : "fighting, gun to gun,",
                       boss.Model()->id, Math::RoundToInt(boss.GetHealthComponent()->Health()), apart);
}

} // namespace Drive::Autoplay
