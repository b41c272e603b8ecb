#include "Tools/Drive/Autoplay/BossFight.h"

#include "Engine/Core/Enum.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/ComponentLookups.h"
#include "Engine/Scene/SceneManager.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Ship/ShipController.h"
#include "Scripts/Units/Buildings/BuildingPart.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Data/BehaviorModel.h"
#include "Scripts/Units/Enemies/Buildings/BuildingEnemyController.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tools/Drive/Autoplay/FortDetour.h"
#include "Tools/Drive/Autoplay/Gunnery.h"
#include "Tools/Drive/Autoplay/Helm.h"
#include "Tools/Drive/Autoplay/Lookout.h"

namespace Drive::Autoplay {

using namespace Engine;
using Corvane::Units::Enemies::EnemyController;
using Corvane::Units::Enemies::Buildings::BuildingEnemyController;
using Corvane::Weapon::Cannon;

namespace {

/// Metres by which our reach has to pass the boss's for a fight at a distance.
constexpr float ReachMargin = 4.0f;
/// Metres inside our reach at which it is kept: its guns are measured from its side, ours from ours.
constexpr float KeepInside = 1.0f;
/// Metres beyond our reach within which it is kept off the quarter rather than sailed for.
constexpr float KitingBand = 25.0f;
/// Degrees turned nearer the beam for every metre beyond where it is kept.
constexpr float AngleGain = 8.0f;
/// Degrees off the beam that a loaded broadside turns at most, to edge in or out; and within which it is fired.
constexpr float PresentingAngle = 25.0f;
/// Past the beam, towards it, when it lies far inside our reach.
constexpr float MaxKitingAngle = 120.0f;
/// In metres per second, below which our own speed is not reckoned with.
constexpr float MinimumSpeed = 1.0f;
/// Metres within which a fort's guns are heeded, how far ahead along a course they are looked for, and by how much
/// their reach is kept clear.
constexpr float FortWatch = 160.0f;
constexpr float FortLookAhead = 30.0f;
constexpr float FortMargin = 8.0f;
/// When it cannot be outranged: metres inside our reach at which it is kept, and the least distance kept, beyond its
/// ram and its boarders.
constexpr float RamInside = 5.0f;
constexpr float RamDistance = 28.0f;

/// Metres beyond an anchored ship's sight that the way to him keeps clear of, and about his lair within which a ship at
/// anchor is his guard, drawn off rather than gone round.
constexpr float WatchMargin = 15.0f;
constexpr float LairWaters = 150.0f;

/// Where armed ships ride at anchor on the way, with how far they see: each comes out at whatever passes within its
/// sight, and every ball that it lands on the way costs crew that is wanted for him. Ships lying together are one
/// watch, gone round as one.
std::vector<std::pair<Vector3, float>> Watches(const EnemyController& boss) {
    std::vector<std::pair<Vector3, float>> watches;
    const Vector3 lair = boss.GetTransform().Position();
    for (const auto& enemy : Lookout::Enemies()) {
        const auto* const model = enemy->Model();
        const auto* const behaviour = model ? model->behaviorModel : nullptr;
        const Vector3 at = enemy->GetTransform().Position();
        const bool isArmed =
            model && std::ranges::any_of(model->sideWeapons, [](const auto& side) {
                return std::ranges::any_of(side.weapons, [](const auto& spot) { return spot.second != nullptr; });
            });
        if (enemy.Get() == &boss || !behaviour ||
            behaviour->behavior != Corvane::Units::Data::BehaviorType::Aggressive || !isArmed ||
            enemy->debugCurrentState != "AnchoredState" || (at - lair).Horizontal().Magnitude() < LairWaters) {
            continue;
        }
        const float sight = model->detectionRadius + WatchMargin;
        const auto together = std::ranges::find_if(
            watches, [&](const auto& watch) { return (watch.first - at).Horizontal().Magnitude() < watch.second; });
        if (together == watches.end()) {
            watches.emplace_back(at, sight);
            continue;
        }
        // One circle round both: through the far edges of the two.
        const Vector3 apart = (at - together->first).Horizontal();
        const float span = apart.Magnitude() + sight + together->second;
        const Vector3 middle = together->first + apart.Normalized() * (span / 2.0f - together->second);
        *together = {middle, span / 2.0f};
    }
    return watches;
}

/// The reach of the shortest broadside gun aboard, crews' guns aside: what every volley can be sure of.
float OurReach() {
    float reach = Math::Infinity;
    for (const auto side : {Corvane::Ship::ShipSideType::Left, Corvane::Ship::ShipSideType::Right}) {
        if (const auto mounted = Lookout::Player()->fireComponent->GetSide(side)) {
            for (const auto& cannon : mounted->Cannons()) {
                if (cannon->Model() && !Lookout::IsForCrews(cannon->Model()->id)) {
                    reach = std::min(reach, cannon->Range());
                }
            }
        }
    }
    return reach == Math::Infinity ? 0.0f : reach;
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

/// Whether any broadside gun is loaded.
bool IsLoaded() {
    for (const auto side : EnumValues<Corvane::Ship::ShipSideType>) {
        if (side == Corvane::Ship::ShipSideType::Front || side == Corvane::Ship::ShipSideType::Back) {
            continue;
        }
        if (const auto mounted = Lookout::Player()->fireComponent->GetSide(side)) {
            for (const auto& cannon : mounted->Cannons()) {
                if (cannon->IsReady()) {
                    return true;
                }
            }
        }
    }
    return false;
}

/// Whether a side with all its guns loaded has it in its sector and within the reach of all of them, and enough of
/// their balls would strike him: a volley lets go of the stick, and the sails with it, so one gun alone is not worth
/// the way lost, nor is a broadside that falls ahead of him.
bool IsInOurSights(const EnemyController& boss) {
    const Vector3 position = boss.GetTransform().Position();
    const auto mark = Mark::Of(boss);
    if (!mark) {
        return false;
    }
    // All but sunk, he is finished with whatever is loaded: waiting for the whole side gives him time to mend.
    const auto& hull = *boss.GetHealthComponent();
    const bool isAllButSunk = hull.Health() < Gunnery::AllButSunk * hull.MaxHealth();
    for (const auto side : {Corvane::Ship::ShipSideType::Left, Corvane::Ship::ShipSideType::Right}) {
        const auto mounted = Lookout::Player()->fireComponent->GetSide(side);
        const auto isReady = [](const auto& cannon) { return cannon->IsReady(); };
        if (!mounted || !mounted->CanShot() || !mounted->IsInSector(position) ||
            (position - mounted->GetTransform().Position()).Horizontal().Magnitude() >= OurReach() ||
            !(isAllButSunk ? std::ranges::any_of(mounted->Cannons(), isReady)
                           : std::ranges::all_of(mounted->Cannons(), isReady))) {
            continue;
        }
        if (Gunnery::Reckon(*mounted, *mark).IsWorthFiring(isAllButSunk)) {
            return true;
        }
    }
    return false;
}

/// Where the guns of every standing fort nearby lie, with their reach.
std::vector<std::pair<Vector3, float>> FortGuns() {
    std::vector<std::pair<Vector3, float>> guns;
    const Vector3 here = Lookout::PlayerPosition();
    for (const auto& fort : FindAllInScene<BuildingEnemyController>()) {
        if (fort->IsBuildingDestroyed()) {
            continue;
        }
        for (const auto& gun : fort->GetGameObject().GetComponentsInChildren<Corvane::Weapon::Cannon>()) {
            const auto part = gun->GetGameObject().GetComponentInParent<Corvane::Units::Buildings::BuildingPart>();
            const Vector3 at = gun->GetTransform().Position();
            if (part && part->IsAlive() && gun->GetGameObject().IsActiveInHierarchy() &&
                (at - here).Horizontal().Magnitude() < FortWatch) {
                guns.emplace_back(at, gun->Range());
            }
        }
    }
    return guns;
}

/// Whether a course keeps us out of every fort's reach for the next stretch of it.
bool IsClearOfForts(Vector3 course, const std::vector<std::pair<Vector3, float>>& guns) {
    const Vector3 ahead = Lookout::PlayerPosition() + course * FortLookAhead;
    return std::ranges::none_of(
        guns, [&](const auto& gun) { return (gun.first - ahead).Horizontal().Magnitude() < gun.second + FortMargin; });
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
    const Vector3 here = Lookout::PlayerPosition();
    // As he is now: the helm lets the game run on, and he may be gone by then.
    const Vector3 bossAt = boss.GetTransform().Position();
    const float apart = (bossAt - here).Horizontal().Magnitude();
    const int hull = Math::RoundToInt(boss.GetHealthComponent()->Health());
    const std::string& foe = boss.Model()->id;
    if (IsInOurSights(boss)) {
        _helm->Fire(); // The stick is taken again at the next moment: the volley goes as it is let go.
        return fmt::format("firing on the {} ({} hull left), {:.0f} m off", foe, hull, apart);
    }
    const auto guns = FortGuns();
    if (apart > FortWatch) {
        // Out of his sight, and round the forts, whose guns would fight for him, and the ships at anchor on the way.
        const Vector3 way = _fortDetour.WayTo(bossAt, Watches(boss));
        _helm->SailTo(way);
        return fmt::format("sailing for the {} ({} hull left), {:.0f} m off{}", foe, hull, apart,
                           way == bossAt ? "" : ", round a fort or a watch");
    }
    // Where his balls fall short, or else where ours still reach and his bow does not: he rams what comes near.
    const float keep = isOutranged ? ours - KeepInside : std::max(ours - RamInside, RamDistance);
    if (apart > ours + KitingBand) {
        // Still round the forts: his lair lies under their guns' reach from some sides.
        const Vector3 way = _fortDetour.WayTo(bossAt);
        if (way == bossAt) {
            _helm->Engage(way, velocity, keep);
        } else {
            _helm->SailTo(way);
        }
        return fmt::format("closing on the {} ({} hull left), {:.0f} m off{}", foe, hull, apart,
                           way == bossAt ? "" : ", round a fort");
    }
    // Off his quarter, at the angle to his bearing that holds the range as he comes on, turned nearer the beam while
    // there is room to spare or a gun to fire, and further away when he is too near.
    const Vector3 away = (here - bossAt).Horizontal().Normalized();
    const auto ourBody = Lookout::Player()->GetComponent<Rigidbody>();
    const float speed = std::max(ourBody ? ourBody->LinearVelocity().Horizontal().Magnitude() : 0.0f, MinimumSpeed);
    const float coming = std::clamp(-Vector3::Dot(velocity.Horizontal(), away) / speed, -1.0f, 1.0f);
    const float holding = std::acos(coming) * Math::Rad2Deg;
    // Loaded, he is brought abeam, edging in or out to where he is kept; reloading, the range is held or opened.
    const float angle = IsLoaded() ? 90.0f + std::clamp(AngleGain * (apart - keep), -PresentingAngle, PresentingAngle)
                                   : std::clamp(holding + AngleGain * (apart - keep), 0.0f, MaxKitingAngle);
    const Vector3 forward = Lookout::Player()->GetTransform().Forward().Horizontal();
    const Vector3 left = Turned(away, -angle);
    const Vector3 right = Turned(away, angle);
    // The way that needs the smaller turn, unless it runs under a fort's guns, which fight for him.
    const bool isLeftNearer = Vector3::Dot(left, forward) >= Vector3::Dot(right, forward);
    const Vector3 nearer = isLeftNearer ? left : right;
    const Vector3 other = isLeftNearer ? right : left;
    const Vector3 course = IsClearOfForts(nearer, guns) || !IsClearOfForts(other, guns) ? nearer : other;
    const bool isClosing = IsClosing(boss, velocity);
    _helm->SailTo(here + course * ours);
    return fmt::format("{} the {} ({} hull left), {:.0f} m off", isClosing ? "keeping off" : "standing by", foe, hull,
                       apart);
}

} // namespace Drive::Autoplay
