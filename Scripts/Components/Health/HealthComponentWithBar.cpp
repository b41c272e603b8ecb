/*
 * Drives a health bar from this component's hit points and, as a second layer, from those of a
 * bound crew. Changes of health end in UpdateBar, which sets the fill and then shows or hides the
 * bar, while LateUpdate moves it, notes when it leaves the screen and runs the hide timer. Init
 * creates the bar, so calls that are passed on to it do nothing before that. If there is a
 * template, Construct has to come before Init, because the bar is placed under a screen from the
 * screen manager.
 */
#include "Scripts/Components/Health/HealthComponentWithBar.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Game/GameSettings.h"
#include "Scripts/UI/Health/AttachedHealthBar.h"
#include "Scripts/UI/Health/EnemyAttachedHealthBar.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Data/BehaviorModel.h"

namespace Corvane::Components::Health {

using namespace Engine;
using Economy::CurrencyType;
using UI::Health::EnemyAttachedHealthBar;

namespace {

constexpr float ShowBelowShare = 0.98f;
constexpr float FullTolerance = 0.5f;  ///< Hit points.
constexpr float LastHandsFill = 0.03f; ///< The red sliver of a dead crew whose ship fights on.

} // namespace

void HealthComponentWithBar::Init(float maxHealth) {
    HealthComponent::Init(maxHealth);
    // Has to be cleared before the calls below, since ShowBar refuses while it is set.
    _forceHidden = false;
    CreateBar();
    if (_healthBar) {
        _healthBar->Init(GetTransform(), maxHealth);
    }
    visibleWhenFull ? ShowBar() : HideBar();
    UpdateBar();
}

void HealthComponentWithBar::ChangeHealth(float delta) {
    HealthComponent::ChangeHealth(delta);
    if (delta < 0.0f && hideDelay > 0.0f) {
        _hideTimer = hideDelay;
    }
    UpdateBar();
}

void HealthComponentWithBar::SetMaxHealth(float maxHealth) {
    HealthComponent::SetMaxHealth(maxHealth);
    UpdateBar();
}

void HealthComponentWithBar::BindCrew(Ref<HealthComponent> crew) {
    // Without this, a crew that was bound earlier would go on driving the bar.
    if (_trackedCrew) {
        _trackedCrew->OnHealthChanged.RemoveAll(this);
        _trackedCrew->OnMaxHealthChanged.RemoveAll(this);
    }
    _trackedCrew = crew;
    if (!crew) {
        ShowSecondaryBarLayer(false);
        return;
    }
    crew->OnHealthChanged.Add(this, &HealthComponentWithBar::UpdateCrewBar);
    crew->OnMaxHealthChanged.Add(this, &HealthComponentWithBar::HandleCrewMaxChanged);
    UpdateCrewBar();
    ShowSecondaryBarLayer(true);
    HandleCrewMaxChanged();
}

void HealthComponentWithBar::ShowBar() {
    if (!_forceHidden && !_isDead && !_isOffScreen && _healthBar && !_healthBar->IsVisible()) {
        _healthBar->Show(true);
    }
}

void HealthComponentWithBar::HideBar() {
    // Ends the off-screen tracking too: with the flag cleared and the bar hidden, FollowTarget
    // returns at once. HideAtOnce leaves the flag alone, so that a bar hidden at the screen's edge
    // can come back.
    _isOffScreen = false;
    HideAtOnce();
}

void HealthComponentWithBar::FlashBar() {
    if (_forceHidden || _isDead) {
        return;
    }
    ShowBar();
    if (!visibleWhenFull && hideDelay > 0.0f) {
        _hideTimer = hideDelay;
    }
}

void HealthComponentWithBar::SetHPBarParams(Vector3 offset, float scale) {
    if (_healthBar) {
        _healthBar->SetParams(offset, scale);
    }
}

void HealthComponentWithBar::EnableShield(bool isEnabled) {
    if (_healthBar) {
        _healthBar->EnableShield(isEnabled);
    }
}

void HealthComponentWithBar::BounceShield() {
    if (_healthBar) {
        _healthBar->BounceShield();
    }
}

void HealthComponentWithBar::SetForceHidden(bool hidden) {
    _forceHidden = hidden;
    UpdateBar();
}

// A ship that is not boardable gets its main layer back, and the crew layer if the crew lives or
// crewless ships may fight on. A boardable one loses the crew layer when it is safe to take, or
// when its crew is dead and crewless boarding is off. Otherwise the crew layer is shown and forced
// hiding ends.
void HealthComponentWithBar::SetBoardingVisibility(bool isBoardable, bool isSafe) {
    const bool showsCrew = _trackedCrew && (IsCrewAlive() || IsCrewlessBoardingEnabled());
    if (!isBoardable) {
        SetForceHidden(false);
        ShowMainBarLayer(true);
        ShowSecondaryBarLayer(showsCrew);
    } else if (isSafe || (_trackedCrew && !showsCrew)) {
        ShowSecondaryBarLayer(false);
    } else {
        ShowSecondaryBarLayer(true);
        SetForceHidden(false);
    }
}

void HealthComponentWithBar::ShowMainBarLayer(bool show) {
    if (_healthBar) {
        _healthBar->ShowMainBarLayer(show);
    }
}

void HealthComponentWithBar::ShowSecondaryBarLayer(bool show) {
    if (_healthBar) {
        _healthBar->ShowSecondaryBarLayer(show);
    }
}

void HealthComponentWithBar::UpdateSecondaryBar(float fillAmount) {
    if (_healthBar) {
        _healthBar->UpdateSecondaryBar(fillAmount, false);
    }
}

void HealthComponentWithBar::SetCrewEliteVisual(bool active) {
    if (_healthBar) {
        _healthBar->SetCrewEliteState(active);
    }
    UpdateCrewBar();
}

void HealthComponentWithBar::SetEnemy(int level, const OrderedMap<CurrencyType, int>& dropMap,
                                      Units::Data::BehaviorType behaviour) {
    // The cast comes back empty for a bar of another type, and then nothing is set.
    if (const auto bar = _healthBar.As<EnemyAttachedHealthBar>()) {
        bar->SetLevel(level);
        bar->SetBehaviourBack(behaviour);
        bar->SetLoot(dropMap.GetOr(CurrencyType::Coins), dropMap.GetOr(CurrencyType::Gems));
    }
}

void HealthComponentWithBar::SetBuilding(int powerLevel) {
    SetEnemy(powerLevel, {}, Units::Data::BehaviorType::Neutral);
}

void HealthComponentWithBar::LateUpdate() {
    if (isFollower && _healthBar) {
        FollowTarget();
    }
    // With a delay of 3, a hit sets the timer to 3 and a second hit two seconds later sets it back
    // to 3, so the bar hides three seconds after the last one.
    if (!visibleWhenFull && hideDelay > 0.0f && _hideTimer > 0.0f) {
        _hideTimer -= Time::DeltaTime();
        if (_hideTimer <= 0.0f) {
            HideBar();
        }
    }
}

void HealthComponentWithBar::OnDestroy() {
    // The bar was instantiated under the game screen, not under this object, so it has to be
    // destroyed separately.
    if (_healthBar) {
        _healthBar->GetGameObject().Destroy();
    }
}

// The override wins over healthBarPrefab. A bar made from the same template is kept, so a repeated
// Init reuses it; a changed template destroys the old bar first, and an empty one leaves none.
void HealthComponentWithBar::CreateBar() {
    const BarTemplate& wanted = _prefabOverride ? _prefabOverride : healthBarPrefab;
    if (_healthBar && wanted != _instantiatedPrefab) {
        _healthBar->GetGameObject().Destroy();
        _healthBar = nullptr;
    }
    if (_healthBar || !wanted) {
        return;
    }
    _healthBar = wanted.Instantiate(_screenManager->GetScreen<UI::Screens::GameScreen>()->worldComponents);
    _healthBar->GetGameObject().SetName(wanted.Name() + " " + GetGameObject().Name());
    _instantiatedPrefab = wanted;
}

void HealthComponentWithBar::UpdateBar() {
    if (!_healthBar) {
        return;
    }
    // A dead hull keeps its bar while its crew lives, but only if it is already visible, as
    // ShowBar does not open one for the dead.
    if (_forceHidden || (_isDead && !IsCrewAlive())) {
        HideAtOnce();
        return;
    }
    _healthBar->UpdateBar(MaxHealth() > 0.0f ? Health() / MaxHealth() : 0.0f);
    IsWorthShowing() ? ShowBar() : HideBar();
}

// The two limits keep the bar from flickering. With a maximum of 100 it opens below 98, but once
// visible it stays until health reaches 99.5. The caller must have checked that there is a bar.
bool HealthComponentWithBar::IsWorthShowing() const {
    const bool isCrewHurt = _trackedCrew && _trackedCrew->Health() < _trackedCrew->MaxHealth() - FullTolerance;
    const bool isStillMending = _healthBar->IsVisible() && Health() < MaxHealth() - FullTolerance;
    return visibleWhenFull || Health() < ShowBelowShare * MaxHealth() || isCrewHurt || isStillMending;
}

void HealthComponentWithBar::HideAtOnce() {
    if (_healthBar && _healthBar->IsVisible()) {
        _healthBar->Hide(true);
    }
}

void HealthComponentWithBar::FollowTarget() {
    // A hidden bar is still followed if the screen's edge was the reason, or its return could not
    // be noticed.
    if (!_healthBar->IsVisible() && !_isOffScreen) {
        return;
    }
    _healthBar->UpdateMovement();
    if (_healthBar->IsOutOfScreen() == _isOffScreen) {
        return;
    }
    // Flipped before the next step, because ShowBar, which UpdateBar may call, tests it.
    _isOffScreen = !_isOffScreen;
    _isOffScreen ? HideAtOnce() : UpdateBar();
}

void HealthComponentWithBar::UpdateCrewBar() {
    if (!_trackedCrew) {
        return;
    }
    if (_healthBar) {
        // A living crew with 30 of 120 fills a quarter. A dead one gets the sliver if crewless
        // ships fight on, and otherwise nothing.
        if (IsCrewAlive() && _trackedCrew->Health() > 0.0f && _trackedCrew->MaxHealth() > 0.0f) {
            UpdateSecondaryBar(_trackedCrew->Health() / _trackedCrew->MaxHealth());
        } else {
            const bool fightsOn = IsCrewlessBoardingEnabled();
            _healthBar->UpdateSecondaryBar(fightsOn ? LastHandsFill : 0.0f, fightsOn);
        }
    }
    // The crew's wounds count in IsWorthShowing, so the whole bar may have to appear or go.
    UpdateBar();
}

void HealthComponentWithBar::HandleCrewMaxChanged() {
    if (_healthBar) {
        _healthBar->InitCrewBar(_trackedCrew->MaxHealth());
    }
}

bool HealthComponentWithBar::IsCrewlessBoardingEnabled() const {
    // Counts as off until Construct has supplied the settings.
    return _gameSettings != nullptr && _gameSettings->IsCrewlessBoardingEnabled();
}

} // namespace Corvane::Components::Health
