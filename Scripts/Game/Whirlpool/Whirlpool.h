#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Vector3.h"
#include "Scripts/Interfaces/IDamageSource.h"
#include "Scripts/Navigation/Items/INavigationGridItem.h"
#include "Scripts/PoolingSystem/PoolableObject.h"

#include <vector>

namespace Engine {
class Rigidbody;
class SpringJoint;
} // namespace Engine

namespace Corvane::Navigation::Grid {
class NavigationGrid;
}

namespace Corvane::Game::Whirlpool {

/// Opens in the sea for a short while. It catches every ship that sails into it, takes away its helm and guns, reels
/// it in while swirling it round and hurting it, and lets go when it closes. Paths are planned around an open one.
class Whirlpool final : public PoolingSystem::PoolableObject,
                        public Interfaces::IDamageSource,
                        public Navigation::Items::INavigationGridItem {
public:
    float defaultLifetime = 15.0f;   ///< Seconds, if it catches nothing.
    float activationLifetime = 5.0f; ///< Seconds left, at most, once it has.
    float damagePerSecond = 10.0f;
    float damageTickInterval = 0.5f;
    float flowSpeedMultiplier = 1.0f; ///< The tempo of all that follows.
    float pullForce = 5000.0f;        ///< The spring of the rope that reels a ship in.
    float damper = 1000.0f;
    float pullDuration = 2.0f;    ///< Seconds in which that rope shrinks to nothing.
    float extraPullForce = 40.0f; ///< An acceleration inwards.
    float swirlForce = 15.0f;     ///< An acceleration round the centre.
    float maxSwirlSpeed = 15.0f;
    float radialDamping = 8.0f;
    float alignmentSpeed = 6.0f;   ///< How quickly a bow is turned into the flow.
    float inwardSteer = 0.25f;     ///< 0 points the bow along the flow, 1 at the centre.
    float centerSpinSpeed = 90.0f; ///< Degrees per second, of a ship at the very centre.
    float appearanceDuration = 1.0f;
    float activationDelay = 2.0f; ///< Seconds of warning, once it has grown.
    float disappearanceDuration = 1.0f;

    Engine::Ref<Engine::Collider> triggerCollider;
    Engine::Ref<Engine::Rigidbody> centerRigidbody; ///< Kinematic; its object carries the joints.
    std::vector<Engine::Ref<Engine::Collider>> gridColliders;

    void Construct(Navigation::Grid::NavigationGrid* grid);

    void OnSpawn() override;
    void OnDespawn() override;
    /// Shrinks away, lets its ships go and deactivates its object.
    void Close();

    bool IsPlayer() const override { return false; }
    Interfaces::DamageType GetDamageType() const override { return Interfaces::DamageType::Physical; }

private:
    struct AffectedShipData {
        Engine::Ref<Units::UnitEntity> unit;
        Engine::Ref<Engine::SpringJoint> joint;
        float startDistance = 0.0f;
        float elapsedTime = 0.0f; ///< At the flow's tempo.
        float damageTickTimer = 0.0f;
    };

    void Awake() override { _startScale = GetTransform().LocalScale(); }
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnDestroy() override;

    void Activate();
    void FinishClosing();
    void BlockCells();
    void ReleaseCells();

    bool Holds(const Units::UnitEntity& unit) const;
    void Catch(Units::UnitEntity& unit, Engine::Rigidbody& body);
    void Hurt(AffectedShipData& ship);
    void ReleaseLostShips();
    void ReleaseAllShips();

    /// The strength is 1 at its full size, and dwindles as it closes.
    void ReelIn(AffectedShipData& ship, Engine::Rigidbody& body, float strength) const;
    void Swirl(const AffectedShipData& ship, Engine::Rigidbody& body, float strength) const;
    float PullProgress(const AffectedShipData& ship) const;

    Engine::Ref<Navigation::Grid::NavigationGrid> _grid;
    std::vector<AffectedShipData> _affectedShips;
    std::vector<Engine::Vector2Int> _occupiedCells;
    Engine::Vector3 _startScale = Engine::Vector3::One;
    float _currentLifetime = 0.0f;
    bool _isClosing = false;
    bool _isActive = false;
};

} // namespace Corvane::Game::Whirlpool
