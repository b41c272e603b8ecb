#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Crew/BoardingParty.h"

#include <optional>

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::UI::Boarding {
class AttachedBoardingCooldown;
}

namespace Corvane::Units::Data {
class UnitsRegistry;
}

namespace PoolingSystem {
class PoolController;
}

namespace Corvane::Crew {

class BoardingController;

/// Boards a ship that still resists, by lingering: while the player keeps it alongside, a ring fills and musket fire
/// picks at it, and a full ring throws the ropes.
class PlayerBoardingCooldown final : public Engine::Component {
public:
    /// Seconds that stand in for those of the settings, for the boarding lesson.
    static std::optional<float> OverrideCooldownDuration();
    static void SetOverrideCooldownDuration(std::optional<float> seconds);

    /// With 0..1 in every frame that counts, and with 0 when the count is given up or done.
    Engine::Event<ShipRef, float> OnBoardingCooldownProgress;

    Engine::Ref<BoardingController> boardingController;
    PoolingSystem::PoolController* uiPool = nullptr;
    Engine::Vector3 cooldownUIOffset{0.0f, 150.0f, 0.0f}; ///< Canvas units.
    float cooldownUIScale = 1.0f;

    void Construct(const Game::GameSettings& gameSettings, Units::Data::UnitsRegistry& unitsRegistry) {
        _gameSettings = &gameSettings;
        _unitsRegistry = &unitsRegistry;
    }

    /// Seconds.
    float GetCooldownDuration(const Interfaces::IShipUnit& target) const;
    void ResetCooldown();

private:
    class BoardingDamageSource;

    void Start() override;
    void Update() override;
    void OnDestroy() override { ReturnRing(); }

    ShipRef Unit() const;
    bool IsOnTheLookout() const;
    ShipRef FindCandidate();
    bool IsCandidate(ShipRef ship) const;
    void Count(ShipRef candidate);
    void ShowProgress(float progress);
    void ReturnRing();
    void ApplyPressure();
    void HandleBoardingFinished(ShipRef target, bool success);

    const Game::GameSettings* _gameSettings = nullptr;
    Units::Data::UnitsRegistry* _unitsRegistry = nullptr;
    ShipRef _cooldownTarget;
    float _currentCooldownTime = 0.0f;
    Engine::Ref<UI::Boarding::AttachedBoardingCooldown> _activeCooldownUI;
    float _damageTimer = 0.0f;
    ShipRef _lastDefeatedTarget; ///< The ship that beat the player, until the two have parted.
};

} // namespace Corvane::Crew
