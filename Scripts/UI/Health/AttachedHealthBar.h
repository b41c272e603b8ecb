#pragma once

#include "Engine/Core/Color.h"
#include "Scripts/UI/Health/HealthBar.h"
#include "Scripts/UI/WorldFollower.h"

#include <array>

namespace Corvane::UI::Effects {
class GoldShineFrame;
}

namespace Corvane::UI::Health {

/// The hull and crew bars that stand over a unit. Tick lines tell how many points they hold.
class AttachedHealthBar : public HealthBar {
public:
    Engine::Ref<Engine::RectTransform> container;
    Engine::Ref<Engine::Image> crewBarFiller; ///< May be absent.
    Engine::Ref<Engine::GameObject> mainBarHolder;
    Engine::Ref<Engine::GameObject> crewBarHolder;
    /// The shade of every bar, then the tick lines' colour for each step of their worth.
    std::array<Engine::Color, 7> linesColors;

    void Construct(UISystem::Screens::ScreenManager& screenManager);

    void Init(Engine::Ref<Engine::Transform> target, float maxHP);
    void InitCrewBar(float maxCrew);
    /// The offset is in canvas units; its z is not used.
    void SetParams(Engine::Vector3 offset, float scale);

    void UpdateMovement() { _follower->UpdateMovement(); }
    Engine::Ref<Engine::Transform> Target() const { return _follower->Target(); }
    /// Canvas units by which the bar stands raised over its place for now, clear of what it would hide.
    void SetLift(float lift) { _follower->SetLift(lift); }
    /// Canvas units from where the bar would rest without its lift to where it stands.
    Engine::Vector2 FromRest() const { return _follower->FromRest(); }
    bool IsOutOfScreen() const { return _follower->IsOutOfScreen(); }

    bool IsVisible() const { return _isVisible; }
    void Show(bool immediately);
    void Hide(bool immediately);

    void UpdateSecondaryBar(float fillAmount, bool showRedIndicator = false);
    void ShowMainBarLayer(bool show);
    void ShowSecondaryBarLayer(bool show);
    void SetCrewEliteState(bool isElite);

private:
    void SetTickLines(Engine::Image& filler, float maximum) const;
    void SetDrawn(bool isDrawn);

    std::optional<WorldFollower> _follower;
    Engine::Vector2 _followOffset{0.0f, 150.0f};
    std::optional<Engine::Color> _originalCrewBarColor;
    Engine::Ref<Effects::GoldShineFrame> _crewEliteFrame;
    bool _isVisible = true;
};

} // namespace Corvane::UI::Health
