#include "Tools/Drive/Autoplay/Siege.h"

#include "Engine/Core/Enum.h"
#include "Scripts/Navigation/Grid/NavigationGrid.h"
#include "Scripts/Navigation/Items/INavigationGridItem.h"
#include "Scripts/Ship/Components/ShipSide.h"
#include "Scripts/Ship/Data/ShipModel.h"
#include "Scripts/Units/Buildings/BuildingPart.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Enemies/Buildings/BuildingEnemyController.h"
#include "Scripts/Units/Enemies/EnemyController.h"
#include "Scripts/Units/Player/Components/PlayerFireComponent.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Scripts/Weapon/Cannon.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tools/Drive/Autoplay/Gunnery.h"
#include "Tools/Drive/Autoplay/Helm.h"
#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Driver.h"

namespace Drive::Autoplay {

using namespace Engine;
using Corvane::Units::Enemies::EnemyController;
using Corvane::Units::Enemies::Buildings::BuildingEnemyController;

namespace {

/// Degrees off the beam within which the ship lies to with the keep abeam.
constexpr float AbeamTolerance = 14.0f;
/// Metres kept outside the reach of a fort's guns, and inside the reach of ours.
constexpr float ReachMargin = 2.0f;
/// Round a keep whose guns carry as far as ours, in metres: it is a slugging match.
constexpr float SlugDistance = 32.0f;
/// Beyond a fort's reach, where its guards are awaited and fought, and for how many seconds at most.
constexpr float LureDistance = 25.0f;
constexpr double LureSeconds = 60.0;
/// Nearer than this, in metres, an armed ship is fought before the fort: the first guns carry about as far.
constexpr float CloseQuarters = 48.0f;
/// Where the ship lies to, off the keep: within so many metres of the middle of the arc of open water, which it
/// nears under this share of sail, and turns in under this.
constexpr float PostRadius = 10.0f;
constexpr float ApproachDistance = 25.0f;
constexpr float ApproachThrottle = 0.5f;
constexpr float TurnThrottle = 0.3f;
/// Bearings round the keep that are weighed as places to fire from.
constexpr int RingSteps = 72;
/// Within this of the ring, in metres, the ship is on it.
constexpr float OnRingDistance = 6.0f;
/// Seconds for which the ship counts as lying to after it was last let lie, between two looks at it.
constexpr double LyingToSeconds = 1.0;
/// Seconds after which the water round the keep is weighed again: guns fall silent as their walls fall.
constexpr double ArcSeconds = 10.0;

float Distance(Vector3 place) {
    return (place - Lookout::PlayerPosition()).Horizontal().Magnitude();
}

int Wrap(int step) {
    return ((step % RingSteps) + RingSteps) % RingSteps;
}

/// The bearing of a place from the keep, in whole steps round the ring.
int StepOf(Vector3 keep, Vector3 place) {
    const Vector3 away = (place - keep).Horizontal();
    const float turn = std::atan2(away.x, away.z) / (2.0f * Math::Pi);
    return Wrap(Math::RoundToInt(turn * static_cast<float>(RingSteps)));
}

/// Of the weight of a volley, the share that has to carry to the keep from where the ship lies.
constexpr float CarryingShare = 0.65f;

/// How far the guns aboard reach, crews' guns aside: the furthest that most of a volley's weight carries. A short gun
/// or two among long ones is not worth lying under the fort's guns for; their balls fall short.
float OurReach() {
    std::vector<std::pair<float, float>> guns; // Reach and damage.
    float total = 0.0f;
    for (const auto side : EnumValues<Corvane::Ship::ShipSideType>) {
        if (const auto mounted = Lookout::Player()->fireComponent->GetSide(side)) {
            for (const auto& cannon : mounted->Cannons()) {
                if (const auto* const model = cannon->Model(); model && !Lookout::IsForCrews(model->id)) {
                    const float damage = model->BaseStats().GetOr(StatsSystem::Data::WeaponStatType::Damage);
                    guns.emplace_back(cannon->Range(), damage);
                    total += damage;
                }
            }
        }
    }
    if (guns.empty()) {
        return SlugDistance;
    }
    std::ranges::stable_sort(guns, std::ranges::greater{}, &std::pair<float, float>::first);
    float carried = 0.0f;
    for (const auto& [reach, damage] : guns) {
        carried += damage;
        if (carried >= CarryingShare * total) {
            return reach;
        }
    }
    return guns.back().first;
}

/// Whether a volley now would strike the keep, from any side, within the reach of most of our guns' weight: a ball
/// that carries further falls on a keep with too little of a broadside's weight to be worth lying within reach for.
/// One all but down is worth any one gun.
bool IsInSights(const Corvane::Units::Buildings::BuildingPart& keep, float reach) {
    const auto mark = Mark::Of(keep);
    if (!mark || Distance(keep.GetTransform().Position()) >= reach) {
        return false;
    }
    const auto& walls = *keep.unitEntity->healthComponent;
    const bool isAllButDown = walls.Health() < Gunnery::AllButSunk * walls.MaxHealth();
    return std::ranges::any_of(EnumValues<Corvane::Ship::ShipSideType>, [&](const auto type) {
        const auto mounted = Lookout::Player()->fireComponent->GetSide(type);
        return mounted && Gunnery::IsWorthFiring(*mounted, *mark, isAllButDown);
    });
}

/// Open water, as the chart shows it: no island or building holds its cell, though a ship may.
bool IsWater(const Corvane::Navigation::Grid::NavigationGrid* grid, Vector3 place) {
    if (grid == nullptr) {
        return true;
    }
    const Vector2Int cell = grid->WorldToGrid(place);
    if (!grid->IsInsideGrid(cell)) {
        return false;
    }
    const auto* const item = grid->GetItem(cell);
    return item == nullptr || dynamic_cast<const Corvane::Navigation::Items::IDynamicNavigationGridItem*>(item);
}

int GunsOf(const EnemyController& enemy) {
    int guns = 0;
    for (const auto& side : enemy.Model()->sideWeapons) {
        guns += static_cast<int>(std::ranges::count_if(side.weapons, [](const auto& spot) { return spot.second; }));
    }
    return guns;
}

} // namespace

bool Siege::IsKeepBelow(float share) const {
    const auto core = _fort && !_fort->IsBuildingDestroyed() ? _fort->GetCorePart() : nullptr;
    const auto* const health = core && core->unitEntity ? core->unitEntity->healthComponent.Get() : nullptr;
    return health != nullptr && health->Health() < share * health->MaxHealth();
}

bool Siege::IsLyingTo() const {
    return _driver->GetClock().Elapsed() - _lyingToAt < LyingToSeconds;
}

void Siege::ChooseFort(Vector3 building) {
    if (_fort && !_fort->IsBuildingDestroyed()) {
        return; // One fort at a time: the quest's arrow points at whichever part is nearest.
    }
    _fort = nullptr;
    _hasArc = false;
    float nearest = Math::Infinity;
    for (const auto& fort : FindAllInScene<BuildingEnemyController>()) {
        for (const auto& part : fort->AllParts()) {
            const float apart = (part->GetTransform().Position() - building).Horizontal().Magnitude();
            if (!fort->IsBuildingDestroyed() && part->IsAlive() && apart < nearest) {
                nearest = apart;
                _fort = fort;
            }
        }
    }
    if (_fort) {
        const auto core = _fort->GetCorePart();
        _keep = core ? core->GetTransform().Position() : building;
    }
}

std::vector<Siege::Gun> Siege::Guns() const {
    std::vector<Gun> guns;
    for (const auto& gun : _fort->GetGameObject().GetComponentsInChildren<Corvane::Weapon::Cannon>()) {
        const auto part = gun->GetGameObject().GetComponentInParent<Corvane::Units::Buildings::BuildingPart>();
        if (part && part->IsAlive() && gun->GetGameObject().IsActiveInHierarchy()) {
            guns.push_back({gun->GetTransform().Position(), gun->Range()});
        }
    }
    return guns;
}

bool Siege::IsOutOfReach(Vector3 place, const std::vector<Gun>& guns) {
    return std::ranges::none_of(
        guns, [&](const Gun& gun) { return (gun.at - place).Horizontal().Magnitude() < gun.reach + ReachMargin; });
}

Vector3 Siege::OnRing(int step) const {
    const float angle = 2.0f * Math::Pi * static_cast<float>(step) / static_cast<float>(RingSteps);
    return _keep + Vector3{std::sin(angle), 0.0f, std::cos(angle)} * _ring;
}

void Siege::ChooseArc(Vector3 keep, float ring, const std::vector<Gun>& guns) {
    _keep = keep;
    _ring = ring;
    _arcChosenAt = _driver->GetClock().Elapsed();
    const auto grid = FindInScene<Corvane::Navigation::Grid::NavigationGrid>();
    std::array<bool, RingSteps> isOpen{};
    for (int step = 0; step < RingSteps; ++step) {
        const Vector3 place = OnRing(step);
        isOpen[step] = IsOutOfReach(place, guns) && IsWater(grid.Get(), place);
    }
    // Of the stretches of open water, the one that comes nearest the ship.
    _hasArc = false;
    float nearest = Math::Infinity;
    const auto closed = std::ranges::find(isOpen, false);
    if (closed == isOpen.end()) {
        _hasArc = true; // All round: sailed round and round.
        _arcFrom = 0;
        _arcTo = RingSteps - 1;
        return;
    }
    const int first = static_cast<int>(closed - isOpen.begin()) + 1; // Starts after a closed step, so none is cut.
    for (int offset = 0; offset < RingSteps; ++offset) {
        const int start = Wrap(first + offset);
        if (!isOpen[start] || isOpen[Wrap(start - 1)]) {
            continue;
        }
        int end = start;
        while (isOpen[Wrap(end + 1)]) {
            end = Wrap(end + 1);
        }
        for (int step = start;; step = Wrap(step + 1)) {
            if (const float apart = Distance(OnRing(step)); apart < nearest) {
                nearest = apart;
                _hasArc = true;
                _arcFrom = start;
                _arcTo = end;
            }
            if (step == end) {
                break;
            }
        }
    }
}

std::optional<std::string> Siege::DrawOffGuards(float fortReach, const Judge& isWorthFighting) {
    const double now = _driver->GetClock().Elapsed();
    const Vector3 here = Lookout::PlayerPosition();
    const Vector3 outward = (here - _keep).Horizontal().Normalized();
    if ((here - _keep).Horizontal().Magnitude() > fortReach + 2.0f * LureDistance) {
        return std::nullopt; // Guards are shown our sails only once we are there.
    }
    for (const Ref<EnemyController>& enemy : Lookout::Enemies()) {
        const float fromKeep = (enemy->GetTransform().Position() - _keep).Horizontal().Magnitude();
        // Only a ship still under the fort's guns is a guard to be drawn off; one that has come out is fought as any
        // other ship once it comes close.
        if (GunsOf(*enemy) == 0 || fromKeep > fortReach + ReachMargin || !isWorthFighting(*enemy)) {
            continue;
        }
        // It is shown our sails from outside the fort's reach, and awaited there for a while; one that will not come
        // (at anchor out of sight, or passing by) is left to the fort's fate.
        auto lured = std::ranges::find(_luredSince, enemy.Get(), &decltype(_luredSince)::value_type::first);
        if (lured == _luredSince.end()) {
            lured = _luredSince.insert(lured, {enemy.Get(), now});
        }
        if (now - lured->second > LureSeconds) {
            continue;
        }
        // Told before the stick moves: the game runs on, and the guard may be gone by then.
        std::string drawing = fmt::format("drawing the {} away from the fort, {:.0f} m off its keep",
                                          enemy->Model()->id, Distance(_keep));
        _helm->SailTo(_keep + outward * (fortReach + LureDistance));
        return drawing;
    }
    return std::nullopt;
}

std::optional<std::string> Siege::Act(Vector3 building, const Judge& isWorthFighting) {
    ChooseFort(building);
    if (!_fort) {
        return std::nullopt;
    }
    const auto core = _fort->GetCorePart();
    const Vector3 keep = core ? core->GetTransform().Position() : building;
    const std::vector<Gun> guns = Guns();
    float fortReach = 0.0f;
    for (const Gun& gun : guns) {
        fortReach = std::max(fortReach, (gun.at - keep).Horizontal().Magnitude() + gun.reach);
    }
    // Guards are drawn off only before the first hit: a keep mends while it is left, so once begun it is seen
    // through, and whoever comes out meanwhile is fought at the post.
    const bool isKeepWhole =
        !core || core->unitEntity->healthComponent->Health() >= core->unitEntity->healthComponent->MaxHealth();
    if (auto luring = isKeepWhole ? DrawOffGuards(fortReach, isWorthFighting) : std::nullopt) {
        return luring;
    }
    // Ships that come within the reach of their guns are dealt with first, once they are out from under the fort's:
    // one that stays there is fought with the fort.
    for (const Ref<EnemyController>& enemy : Lookout::Enemies()) {
        if (Distance(enemy->GetTransform().Position()) > CloseQuarters) {
            break;
        }
        const float fromKeep = (enemy->GetTransform().Position() - keep).Horizontal().Magnitude();
        if (GunsOf(*enemy) > 0 && fromKeep > fortReach && isWorthFighting(*enemy)) {
            return std::nullopt;
        }
    }
    const float ourReach = OurReach();
    const float ring = ourReach - 2.0f * ReachMargin;
    const double now = _driver->GetClock().Elapsed();
    if (ring != _ring || now - _arcChosenAt > ArcSeconds) {
        ChooseArc(keep, ring, guns);
    }
    const Vector3 here = Lookout::PlayerPosition();
    const bool isSafe = IsOutOfReach(here, guns);
    const std::string& name = core ? core->GetGameObject().Name() : _fort->GetGameObject().Name();
    const std::string hull =
        fmt::format("{} hull left", core ? Math::RoundToInt(core->unitEntity->healthComponent->Health()) : 0);
    if (core && IsInSights(*core, ourReach) && (isSafe || !_hasArc)) {
        _helm->Fire();
        return fmt::format("firing on the {} ({}), {:.0f} m off", name, hull, Distance(keep));
    }
    if (!_hasArc) {
        _helm->Engage(keep, Vector3::Zero, SlugDistance);
        return fmt::format("bombarding the {} ({}), {:.0f} m off, within the reach of its guns", name, hull,
                           Distance(keep));
    }
    const int at = StepOf(keep, here);
    const int length = Wrap(_arcTo - _arcFrom) + 1;
    const bool isOnArc = Wrap(at - _arcFrom) < length && std::abs(Distance(keep) - ring) < OnRingDistance;
    const Vector3 post = OnRing(Wrap(_arcFrom + length / 2));
    if (isOnArc && !isSafe) {
        // Drifted into the reach of a gun: straight out again, away from the keep.
        _helm->SteerFor(here + (here - keep).Horizontal().Normalized() * ApproachDistance, ApproachThrottle);
        return fmt::format("standing out of the {}'s reach ({}), {:.0f} m off it", name, hull, Distance(keep));
    }
    if (!isOnArc || Distance(post) > PostRadius) {
        if (Distance(post) < ApproachDistance) {
            _helm->SteerFor(post, ApproachThrottle);
        } else {
            _helm->SailTo(post);
        }
        return fmt::format("making for open water out of the {}'s reach ({}), {:.0f} m off it", name, hull,
                           Distance(keep));
    }
    // There, the ship is turned to bring the keep abeam, and lies to.
    const Transform& ship = Lookout::Player()->GetTransform();
    const Vector3 toKeep = (keep - here).Horizontal().Normalized();
    Vector3 beam{toKeep.z, 0.0f, -toKeep.x};
    if (Vector3::Dot(beam, ship.Forward()) < 0.0f) {
        beam = beam * -1.0f;
    }
    if (Vector3::Angle(ship.Forward().Horizontal(), beam) > AbeamTolerance) {
        _helm->SteerFor(here + beam * ApproachDistance, TurnThrottle);
        return fmt::format("turning to bring the {} ({}) abeam, {:.0f} m off it", name, hull, Distance(keep));
    }
    _helm->LetGo();
    _lyingToAt = now;
    return fmt::format("lying to off the {} ({}), {:.0f} m off, out of its guns' reach", name, hull, Distance(keep));
}

} // namespace Drive::Autoplay
