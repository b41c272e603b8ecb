#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Interfaces/IShipUnit.h"

#include <optional>
#include <vector>

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Units {
class ShipUnitEntity;
}

namespace Corvane::VFX {
class DamageNumberSpawner;
}

namespace Corvane::Crew {

/// Runs the hand-to-hand fights of its ship's crew with the crews that lie alongside. It does nothing before Init.
class CrewSkirmishManager final : public Engine::Component {
public:
    using ShipRef = Engine::Ref<Interfaces::IShipUnit>;

    static constexpr float DamageFlushInterval = 0.35f; ///< Seconds between damage numbers.

    float maxAngleDeviation = 10.0f;          ///< Degrees from parallel.
    float longitudinalOffsetThreshold = 0.3f; ///< The share of the shorter hull that must overlap.
    float collisionExitGracePeriod = 1.0f;    ///< Seconds.
    float minSkirmishDuration = 2.0f;         ///< Seconds.

    Engine::Event<> OnSkirmishStateChanged;
    Engine::Event<ShipRef> OnSkirmishStarted;
    Engine::Event<ShipRef> OnSkirmishStopped; ///< The ship may be gone.

    void Construct(const Game::GameSettings* settings, VFX::DamageNumberSpawner* damageNumberSpawner);
    void Init(ShipRef self);

    /// The hulls touch in this frame.
    void RegisterCollision(ShipRef target);
    /// For a boarding: the fight goes on however the ships lie, and also where skirmishes are switched off.
    void ForceStartSkirmish(ShipRef target);
    /// The fight then ends by the usual rules.
    void ForceStopSkirmish(ShipRef target);

    bool IsSkirmishing(ShipRef target) const;
    /// Whether it fights for its ship at all. Only the player's ship is given one that does, so two other ships lying
    /// alongside each other never fight hand to hand.
    bool IsManning() const { return static_cast<bool>(_selfUnit); }
    bool HasActiveSkirmish() const { return !_activePairs.empty(); }
    bool IsSkirmishEnabled() const;
    float DamagePercent() const;
    /// Whether the two lie side by side.
    bool CheckGeometry(const Interfaces::IShipUnit& self, const Interfaces::IShipUnit& target,
                       std::optional<float> customThreshold = std::nullopt) const;

private:
    struct SkirmishPair {
        ShipRef target;
        float lastCollisionTime = 0.0f;
        float startTime = 0.0f;
        bool isForced = false;
        float accumulatedSelfDamage = 0.0f;
        float accumulatedTargetDamage = 0.0f;
        float lastFlushTime = 0.0f;
    };

    void Awake() override;
    void Update() override;

    SkirmishPair* FindPair(ShipRef target);
    bool IsForced(ShipRef target) const;
    bool CanSelfFight() const;
    void StartPair(ShipRef target, bool isForced);
    bool ShouldStop(const SkirmishPair& pair) const;
    void StopPair(size_t index);
    void StopAllSkirmishes();
    void ApplyDamage(ShipRef target);
    float EnemyDamageMultiplier() const;
    void Flush(SkirmishPair& pair);

    const Game::GameSettings* _settings = nullptr;
    Engine::Ref<Units::ShipUnitEntity> _selfUnit;
    std::vector<SkirmishPair> _activePairs;
    std::vector<ShipRef> _forcedBoardingUnits;
    float _minDotProduct = 1.0f;
    Engine::Ref<VFX::DamageNumberSpawner> _damageNumberSpawner;
};

} // namespace Corvane::Crew
