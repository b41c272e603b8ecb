#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Components/Health/HealthComponent.h"
#include "Scripts/Economy/Core/CurrencyType.h"

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::UI::Health {
class AttachedHealthBar;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Units::Data {
enum class BehaviorType;
}

namespace Corvane::Components::Health {

/// Hit points with a bar on the HUD, which shows while the hull or its crew is hurt and the unit is on screen.
/// Without a template it has no bar.
class HealthComponentWithBar final : public HealthComponent {
public:
    using BarTemplate = Engine::Template<UI::Health::AttachedHealthBar>;

    bool visibleWhenFull = false;
    bool isFollower = true;
    BarTemplate healthBarPrefab;
    float hideDelay = -1.0f; ///< If above 0, the seconds after which a hit or flashed bar hides again.

    void Construct(const Game::GameSettings& gameSettings, UISystem::Screens::ScreenManager& screenManager) {
        _gameSettings = &gameSettings;
        _screenManager = &screenManager;
    }

    void Init(float maxHealth) override;
    void ChangeHealth(float delta) override;
    void SetMaxHealth(float maxHealth) override;
    void BindCrew(Engine::Ref<HealthComponent> crew) override;
    void ShowBar() override;
    void HideBar() override;
    void FlashBar() override;

    Engine::Ref<UI::Health::AttachedHealthBar> HealthBar() const { return _healthBar; }
    /// Counts from the next Init.
    void SetPrefabOverride(BarTemplate barTemplate) { _prefabOverride = std::move(barTemplate); }
    void SetHPBarParams(Engine::Vector3 offset, float scale);
    void EnableShield(bool isEnabled = true);
    void BounceShield();
    void SetForceHidden(bool hidden);
    void ForceDisableBar() { SetForceHidden(true); }
    void SetBoardingVisibility(bool isBoardable, bool isSafe);
    void ShowMainBarLayer(bool show);
    void ShowSecondaryBarLayer(bool show);
    void UpdateSecondaryBar(float fillAmount);
    void SetCrewEliteVisual(bool active);
    /// These two need an enemy's bar.
    void SetEnemy(int level, const Engine::OrderedMap<Economy::CurrencyType, int>& dropMap,
                  Units::Data::BehaviorType behaviour);
    void SetBuilding(int powerLevel);

private:
    void LateUpdate() override;
    void OnDestroy() override;

    void CreateBar();
    void UpdateBar();
    bool IsWorthShowing() const;
    void HideAtOnce();
    void FollowTarget();
    void UpdateCrewBar();
    void HandleCrewMaxChanged();
    bool IsCrewAlive() const { return _trackedCrew && !_trackedCrew->IsDead(); }
    bool IsCrewlessBoardingEnabled() const;

    Engine::Ref<UI::Health::AttachedHealthBar> _healthBar;
    Engine::Ref<HealthComponent> _trackedCrew;
    bool _forceHidden = false;
    float _hideTimer = 0.0f;
    bool _isOffScreen = false;
    const Game::GameSettings* _gameSettings = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    BarTemplate _prefabOverride;
    BarTemplate _instantiatedPrefab;
};

} // namespace Corvane::Components::Health
