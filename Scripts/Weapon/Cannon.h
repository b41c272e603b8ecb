#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tween/Ease.h"
#include "Scripts/Attachments/IAttachable.h"
#include "Scripts/PoolingSystem/PoolableObject.h"
#include "Scripts/Utils/Timer.h"
#include "Scripts/Weapon/CannonFireContext.h"
#include "Scripts/Weapon/Data/CannonModel.h"

#include <optional>

namespace Engine {
class Rigidbody;
class CapsuleCollider;
} // namespace Engine

namespace PoolingSystem {
class ProjectilesPool;
}

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Units::Data {
class UnitsRegistry;
}

namespace Corvane::VFX {
class EffectsService;
}

namespace Corvane::StatusEffects {
class StatusEffectsController;
}

namespace Corvane::Ship::Data {
struct AttackSector;
}

namespace Corvane::Weapon {

/// A gun on one mount of a ship or a fort. It works out how to hit a moving target from a moving deck, fires, recoils
/// and reloads. Until Init it is only a model to look at, as in the armory. Wherever it takes the body of its own ship,
/// that may be empty.
class Cannon : public PoolingSystem::PoolableObject, public Attachments::IAttachable {
public:
    /// Shots aim this far above a target's origin.
    static constexpr Engine::Vector3 TargetHeightOffset{0.0f, 2.0f, 0.0f};

    PoolingSystem::ProjectilesPool* projectilesPool = nullptr;
    Engine::Ref<Engine::Transform> rotateContainer;
    Engine::Ref<Engine::Transform> buildingRotateContainer; ///< Optional.
    Engine::Ref<Engine::Transform> body;                    ///< The barrel, which recoils along its z.
    std::vector<Engine::Ref<Engine::Transform>> firePoints; ///< Used in turn; the first one aims.
    std::vector<Engine::Ref<Engine::GameObject>> carriages; ///< Shown only on the upper deck.

    Engine::Event<Cannon&> OnReloaded;
    Engine::Event<float> OnStartReload; ///< With the seconds it will take.

    void Construct(const Game::GameSettings& gameSettings, Units::Data::UnitsRegistry* unitsRegistry,
                   VFX::EffectsService* effects);

    /// The sector and the hurtbox are the owner's, and are left out in port.
    void Init(const Data::CannonModel& model, int level, Attachments::DeckType deck,
              const Ship::Data::AttackSector* sector, Engine::Ref<Hurtbox> originHurtbox, bool isOnBuilding);

    void OnSpawn() override;
    void OnDespawn() override;
    void Attach(Engine::Transform& parent, Engine::Vector3 position, Engine::Vector3 rotation) override;
    Attachments::DeckType GetDeckType() const override { return _deckType; }

    /// Null before Init.
    const Data::CannonModel* Model() const { return _model; }
    int Level() const { return _level; }
    /// Of the owned item that it shows in port.
    const std::string& GUID() const { return _guid; }
    void SetGUID(std::string guid) { _guid = std::move(guid); }
    bool IsReady() const { return _isReady; }
    /// Null before Init.
    const Utils::Timer* ReloadTimer() const { return _reloadTimer ? &*_reloadTimer : nullptr; }
    float Range() const { return _range; }
    /// Of the model's range.
    void SetRangeMultiplier(float multiplier);
    float ProjectileSpeed() const;
    /// Whether it lobs its shells together with the other mortars of its side.
    virtual bool FiresInSalvo() const { return false; }

    /// The part that turns to aim.
    Engine::Transform& RotateContainer() const;
    Engine::Vector3 FirePointPosition() const;
    /// Level, and of length 1.
    Engine::Vector3 FireDirection() const;
    /// Turns a broadside gun towards the middle of its hull: the more, the nearer it stands to the bow or the stern.
    void AimTowardsCenter(float maxYaw, const Engine::CapsuleCollider& hull, bool invert);

    /// Where the target will be when a shot gets there.
    virtual Engine::Vector3 GetAimPosition(const Engine::Transform& target) const;
    /// The world velocity of a level shot from a ship that moves so.
    Engine::Vector3 GetAimDirection(Engine::Vector3 shipVelocity) const;
    /// The world velocity to fire with, the ship's own included.
    std::optional<Engine::Vector3> TryGetFireVelocity(const Engine::Transform& target,
                                                      Engine::Ref<Engine::Rigidbody> ownRigidbody) const;

    virtual void Fire(Engine::Vector3 velocity);
    /// Cuts the shot and the reload short.
    void ForceReady();

protected:
    /// The lead changes the flight time, which changes the lead.
    static constexpr int AimPasses = 2;

    virtual std::optional<Engine::Vector3> SolveVelocity(Engine::Vector3 point, float speed) const;
    /// The point that a lobbed salvo is solved for.
    virtual Engine::Vector3 GetTargetPos(const Engine::Transform& target, Engine::Vector3 shipVelocity) const;
    virtual bool CanReach(const Engine::Transform& target) const;
    virtual CannonFireContext GetFireContext() const;
    virtual void FireProjectile(const Engine::Transform& muzzle, Engine::Vector3 velocity,
                                const CannonFireContext& context);

    /// False when the pool has no ball.
    bool LaunchBall(const Engine::Transform& muzzle, Engine::Vector3 velocity, const CannonFireContext& context);
    void PlayShotVisual(const Engine::Transform& muzzle);
    Engine::Ref<Engine::Rigidbody> TryGetTargetRigidbody(const Engine::Transform& target) const;
    Engine::Vector3 PredictPosition(const Engine::Transform& target, const Engine::Rigidbody& targetBody,
                                    float seconds) const;
    /// How far its gunners trust a target's turn, 0..1.
    float FirePrediction() const;
    /// By the rule that suits its gunners' skill.
    std::optional<float> TryGetFlightTime(Engine::Vector3 point, Helpers::BallisticMode mode) const;
    const Engine::Transform& FirePoint() const { return *firePoints.at(0); }
    const Game::GameSettings& Settings() const { return *_gameSettings; }
    const Ship::Data::AttackSector* Sector() const { return _attackSector; }
    float GravityModifier() const { return _gravityModifier; }

private:
    struct FlightTimes {
        float high = 0.0f;
        float low = 0.0f;
    };

    void Update() override;

    void PrewarmEffects();
    void FindOwner();
    bool IsHighArc() const;
    bool IsTargetWithinRealRange(const Engine::Transform& target) const;
    std::optional<FlightTimes> GetFlightTimes(Engine::Vector3 point) const;
    Engine::Vector3 CalculateShipVelocityCompensation(std::optional<FlightTimes> times,
                                                      Engine::Vector3 shipVelocity) const;
    void CorrectForStaticTarget(const Engine::Transform& target, Engine::Vector3 aimPoint, Engine::Vector3 shipVelocity,
                                Engine::Vector3& launch, Engine::Vector3& compensation) const;
    Engine::Vector3 ClampOutwardVelocity(Engine::Vector3 worldVelocity, Engine::Vector3 launchVelocity) const;
    float StatAtLevel(StatsSystem::Data::WeaponStatType stat) const;
    Engine::Routine FireRoutine(Engine::Vector3 velocity);
    void HandleReloadElapsed();
    void BecomeReady();
    void MoveBarrel(float z, float seconds, Engine::Ease ease);

    const Game::GameSettings* _gameSettings = nullptr;
    Units::Data::UnitsRegistry* _unitsRegistry = nullptr;
    VFX::EffectsService* _effects = nullptr;

    const Data::CannonModel* _model = nullptr;
    const Data::WeaponEffectsSet* _effectsSet = nullptr;
    const Ship::Data::AttackSector* _attackSector = nullptr;
    Engine::Ref<Units::UnitEntity> _ownerEntity;
    Engine::Ref<Hurtbox> _originHurtbox;
    Engine::Ref<StatusEffects::StatusEffectsController> _statusEffectsController;
    std::optional<Utils::Timer> _reloadTimer;
    Engine::RoutineHandle _fireRoutine;
    Engine::Quaternion _baseRotation;
    std::string _guid;
    Attachments::DeckType _deckType{};
    int _level = 0;
    float _range = 0.0f;
    float _gravityModifier = 1.0f;
    bool _isReady = true;
    bool _isPlayer = false;
    bool _isOnBuilding = false;
};

} // namespace Corvane::Weapon
