#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Saves/ShipsSave.h"
#include "Scripts/Structures/RewardCamps/CampSpawnPoint.h"
#include "Scripts/Structures/RewardCamps/RewardCamp.h"
#include "Scripts/Structures/ZoneSign.h"
#include "Scripts/Units/Buildings/BuildingPart.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/ShipUnitEntity.h"
#include "Scripts/Weapon/Data/CannonModel.h"
#include "Tests/EndToEnd/GameTest.h"

#include <algorithm>
#include <array>
#include <deque>

namespace Tests {

using namespace Engine;
using namespace Corvane;

namespace {

/// A place where the ship has to lie to use something: within `reach` of `centre`.
struct Mooring {
    std::string name;
    Vector2 centre;
    float reach = 0.0f;
};

/// The water that a hull of some half-beam can get to from one point, charted with the physics world's own
/// colliders: whatever a hull would run into at the waterline, the shoal that closes the creeks included.
class Sailable {
public:
    static constexpr float CellSize = 2.0f;

    Sailable(Vector2 start, float halfBeam, float worldRadius)
        : _halfBeam(halfBeam),
          _worldRadius(worldRadius),
          _side(static_cast<int>(std::ceil(2.0f * worldRadius / CellSize))),
          _state(static_cast<size_t>(_side) * static_cast<size_t>(_side), Unknown) {
        const Physics::StillWorld still;
        Flood(NearestOpen(CellOf(start)));
    }

    /// How near the ship's centre can come to the point.
    float Nearest(Vector2 point) const {
        float nearest = Math::Infinity;
        for (int index = 0; index < static_cast<int>(_state.size()); ++index) {
            if (_state[static_cast<size_t>(index)] == Reached) {
                nearest = std::min(nearest, Vector2::Distance(Centre(index % _side, index / _side), point));
            }
        }
        return nearest;
    }

    bool IsStartFound() const { return _isStartFound; }

private:
    enum : uint8_t { Unknown, Blocked, Open, Reached };

    struct Cell {
        int column;
        int row;
    };

    Cell CellOf(Vector2 point) const {
        return {static_cast<int>(std::floor((point.x + _worldRadius) / CellSize)),
                static_cast<int>(std::floor((point.y + _worldRadius) / CellSize))};
    }
    Vector2 Centre(int column, int row) const {
        return Vector2{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f} * CellSize -
               Vector2::One * _worldRadius;
    }
    bool IsInside(Cell cell) const {
        return cell.column >= 0 && cell.row >= 0 && cell.column < _side && cell.row < _side &&
               Centre(cell.column, cell.row).Magnitude() < _worldRadius;
    }
    uint8_t& StateOf(Cell cell) { return _state[static_cast<size_t>(cell.row) * _side + cell.column]; }

    /// Whether the hull, centred here, would touch nothing solid. Triggers and what can be knocked about do not count.
    bool IsOpen(Cell cell) {
        uint8_t& state = StateOf(cell);
        if (state == Unknown) {
            std::array<Ref<Collider>, 16> found;
            const int count =
                Physics::OverlapSphere(Vector3::FromXZ(Centre(cell.column, cell.row)), _halfBeam, found, _solid);
            const bool isSolid = std::any_of(found.begin(), found.begin() + count, [](const Ref<Collider>& collider) {
                const Ref<Rigidbody> body = collider->AttachedRigidbody();
                return !collider->isTrigger && (!body || body->IsKinematic());
            });
            state = isSolid ? Blocked : Open;
        }
        return state != Blocked;
    }

    /// The ship lies at its berth, which may be a little too close to the land for the chart.
    Cell NearestOpen(Cell start) {
        constexpr int Search = static_cast<int>(30.0f / CellSize);
        for (int ring = 0; ring <= Search; ++ring) {
            for (int row = start.row - ring; row <= start.row + ring; ++row) {
                for (int column = start.column - ring; column <= start.column + ring; ++column) {
                    const Cell cell{column, row};
                    if (std::max(std::abs(row - start.row), std::abs(column - start.column)) == ring &&
                        IsInside(cell) && IsOpen(cell)) {
                        _isStartFound = true;
                        return cell;
                    }
                }
            }
        }
        return start;
    }

    void Flood(Cell start) {
        if (!_isStartFound) {
            return;
        }
        std::deque<Cell> queue{start};
        StateOf(start) = Reached;
        while (!queue.empty()) {
            const Cell cell = queue.front();
            queue.pop_front();
            for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
                const Cell next{cell.column + step.column, cell.row + step.row};
                if (IsInside(next) && StateOf(next) != Reached && IsOpen(next)) {
                    StateOf(next) = Reached;
                    queue.push_back(next);
                }
            }
        }
    }

    const LayerMask _solid =
        Physics::CollidingLayers(Layers::Ship) & ~LayerMask{Layers::Ship, Layers::Projectile, Layers::Trigger};
    float _halfBeam;
    float _worldRadius;
    int _side;
    std::vector<uint8_t> _state;
    bool _isStartFound = false;
};

class Moorings : public GameTest {
protected:
    void SetUp() override {
        options.skipTutorial = true;
        Play("until scene Port");
        // The largest ship of all: where it goes, every smaller one goes too.
        const auto& ships = Resolve<Corvane::Game::GameSettings>().availableShips;
        Resolve<Saves::ShipsSave>().Add(Saves::ShipsSave::CreateNewShip(*ships.back()));
    }

    Units::Player::PlayerController& Player() { return Resolve<Units::Player::PlayerController>(); }

    /// Every zone with a sign on the water, the berths of the camps, and the keeps of the forts.
    std::vector<Mooring> MooringsOfTheSea() {
        std::vector<Mooring> moorings;
        const float halfBeam = Player().unitEntity->GetShipWidth();
        // A zone notices the hull as soon as its side touches the ring.
        float campReach = 0.0f;
        for (const Ref<Corvane::Structures::ZoneSign>& sign : FindAllInScene<Corvane::Structures::ZoneSign>()) {
            const GameObject& zone = sign->GetGameObject();
            const Bounds ring = zone.GetComponent<SphereCollider>()->WorldBounds();
            if (zone.GetComponentInParent<Corvane::Structures::RewardCamps::RewardCamp>()) {
                campReach = ring.Extents().x + halfBeam;
                continue; // Counted by its berth, below: camps come and go.
            }
            moorings.push_back({zone.Path(), ring.Center().XZ(), ring.Extents().x + halfBeam});
        }
        EXPECT_GT(campReach, 0.0f) << "No camp stands to show how near a ship must come";
        for (const Ref<Corvane::Structures::RewardCamps::CampSpawnPoint>& point :
             FindAllInScene<Corvane::Structures::RewardCamps::CampSpawnPoint>()) {
            moorings.push_back({point->GetGameObject().Path(), point->GetTransform().Position().XZ(), campReach});
        }
        // A fort is taken with the cannon that every player starts with.
        const float range = Resolve<Corvane::Game::GameSettings>().availableWeapon.front()->BaseStats().At(
            StatsSystem::Data::WeaponStatType::Range);
        for (const Ref<Units::Buildings::BuildingPart>& part : FindAllInScene<Units::Buildings::BuildingPart>()) {
            if (part->isCore) {
                moorings.push_back({part->GetGameObject().Path(), part->GetTransform().Position().XZ(), range});
            }
        }
        return moorings;
    }
};

TEST_F(Moorings, TheLargestShipCanLieAtEveryPlaceOfEverySeaThatItMustLieAtToUseIt) {
    for (const char* const sea : {"Map_1", "Map_2", "Map_3"}) {
        SCOPED_TRACE(sea);
        Game().Load(sea);
        Game().Wait(1.0);
        const std::vector<Mooring> moorings = MooringsOfTheSea();
        // The home jetty, two markets, two forges, two taverns, three mines and the gate, at least.
        EXPECT_GE(moorings.size(), 11u);
        const Sailable water(Player().GetTransform().Position().XZ(), Player().unitEntity->GetShipWidth(),
                             Player().MaxWorldRadius());
        ASSERT_TRUE(water.IsStartFound()) << "The ship starts on dry land";
        for (const Mooring& mooring : moorings) {
            const float nearest = water.Nearest(mooring.centre);
            EXPECT_LE(nearest, mooring.reach)
                << fmt::format("{}: {} at {:.0f}, {:.0f} is out of reach; the ship comes no nearer than {:.0f} m of "
                               "the {:.0f} it needs",
                               sea, mooring.name, mooring.centre.x, mooring.centre.y, nearest, mooring.reach);
        }
    }
}

} // namespace

} // namespace Tests
