#include "Scripts/UI/Health/HealthBarsClearance.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/Health/AttachedHealthBar.h"
#include "Scripts/UI/ShipOnScreen.h"
#include "Scripts/UI/ShownBounds.h"

namespace Corvane::UI::Health {

using namespace Engine;

namespace {

/// What a bar will cover once it has popped in: judged by the dot that it starts as, it would be let through, and shown
/// whole for a look's interval wherever it came.
std::optional<Rect> ShownAtRest(AttachedHealthBar& bar) {
    Transform& root = bar.GetTransform();
    const Vector3 scale = root.LocalScale();
    root.SetLocalScale(Vector3::One);
    std::optional<Rect> shown;
    AddShownBounds(*bar.container, shown);
    root.SetLocalScale(scale);
    return shown;
}

} // namespace

void HealthBarsClearance::LateUpdate() {
    _sinceLook += Time::UnscaledDeltaTime();
    // A bar that has just come into view is judged on its first frame, before it is seen where it must not be.
    if (_sinceLook >= lookInterval || HasNewcomer()) {
        _sinceLook = 0.0f;
        Look();
    }
    const float seconds = Time::UnscaledDeltaTime();
    for (const auto& [group, wanted] : _wanted) {
        if (group) {
            const float rate = wanted < group->Alpha() ? fadeOutRate : fadeRate;
            group->SetAlpha(Math::MoveTowards(group->Alpha(), wanted, rate * seconds));
        }
    }
}

void HealthBarsClearance::Look() {
    _covered.clear();
    const RectTransform& own = RectTransform::Of(*this);
    const float pointsPerUnit = own.LocalRect().width > 0.0f ? own.ScreenRect().width / own.LocalRect().width : 1.0f;
    const Vector2 gap = Vector2::One * (clearance * pointsPerUnit);
    const auto cover = [&](const Transform& part) {
        std::optional<Rect> seen;
        AddShownBounds(part, seen);
        if (seen) {
            _covered.push_back(Rect::FromMinMax(seen->Min() - gap, seen->Max() + gap));
        }
    };
    for (const Ref<RectTransform>& control : keepClearOf) {
        if (control && control->GetGameObject().IsActiveInHierarchy()) {
            cover(*control);
        }
    }
    if (topBand && topBand->GetGameObject().IsActiveInHierarchy()) {
        std::optional<Rect> seen;
        AddShownBounds(*topBand, seen);
        if (seen) {
            const Rect screen = own.ScreenRect();
            _covered.push_back(Rect::FromMinMax({screen.x, seen->y - gap.y}, screen.Max()));
        }
    }
    if (edgeMarkers) {
        for (int i = 0; i < edgeMarkers->ChildCount(); ++i) {
            cover(edgeMarkers->Child(i));
        }
    }

    // Where ships sail close together, seen from afar, their bars would lie one over another: the bar nearest the
    // middle of the screen, where the camera keeps our ship, is shown, and those it would cover wait until they part.
    _candidates.clear();
    const Vector2 middle = own.ScreenRect().Center();
    const std::optional<Rect> ours = OurShipShown();
    for (int i = 0; i < own.ChildCount(); ++i) {
        const Transform& child = own.Child(i);
        const Ref<AttachedHealthBar> bar = child.GetComponent<AttachedHealthBar>();
        const Ref<CanvasGroup> group = child.GetComponent<CanvasGroup>();
        if (bar && group && child.GetGameObject().IsActiveSelf()) {
            // A hidden bar is not drawn, but stays where it was last seen: it must neither cover another nor be lifted.
            std::optional<Rect> shown;
            if (bar->IsVisible()) {
                shown = ShownAtRest(*bar);
            }
            if (ours && shown && !IsOurs(*bar)) {
                LiftOver(*ours, *bar, *shown, pointsPerUnit, gap.y);
            } else {
                bar->SetLift(0.0f);
            }
            const float fromMiddle = shown ? Vector2::Distance(shown->Center(), middle) : 0.0f;
            _candidates.push_back(
                {group, shown, fromMiddle, i, bar->IsVisible(), bar->IsVisible() && !WasShown(child)});
        }
    }
    // Not a stable sort, which would take a buffer each time: the order among the children settles a tie.
    std::ranges::sort(_candidates, {},
                      [](const Candidate& candidate) { return std::pair(candidate.fromMiddle, candidate.order); });

    _wanted.clear();
    _kept.clear();
    _shownAtLook.clear();
    for (const Candidate& candidate : _candidates) {
        const bool covered = candidate.shown &&
                             (IsCovered(*candidate.shown) ||
                              std::ranges::any_of(_kept, [&](Rect other) { return other.Overlaps(*candidate.shown); }));
        if (candidate.shown && !covered) {
            _kept.push_back(Rect::FromMinMax(candidate.shown->Min() - gap, candidate.shown->Max() + gap));
        }
        const float wanted = covered ? 0.0f : 1.0f;
        _wanted.emplace_back(candidate.group, wanted);
        if (candidate.isVisible) {
            _shownAtLook.push_back(candidate.group->GetGameObject().InstanceId());
        }
        if (candidate.isNew && candidate.shown) {
            candidate.group->SetAlpha(wanted); // It has not been seen yet: nothing to fade from.
        }
    }
}

bool HealthBarsClearance::WasShown(const Transform& bar) const {
    return std::ranges::find(_shownAtLook, bar.GetGameObject().InstanceId()) != _shownAtLook.end();
}

bool HealthBarsClearance::HasNewcomer() const {
    const Transform& own = GetTransform();
    for (int i = 0; i < own.ChildCount(); ++i) {
        // Idle bars wait here in their pool, and are cheaper to pass over than to search.
        const Transform& child = own.Child(i);
        if (!child.GetGameObject().IsActiveSelf()) {
            continue;
        }
        const Ref<AttachedHealthBar> bar = child.GetComponent<AttachedHealthBar>();
        if (bar && bar->IsVisible() && !WasShown(child)) {
            return true;
        }
    }
    return false;
}

std::optional<Rect> HealthBarsClearance::OurShipShown() {
    if (!_player || !Camera::Main()) {
        return std::nullopt;
    }
    if (!_playerHull) {
        _playerHull = SolidBodyOf(*_player, _colliders);
    }
    if (!_playerHull || !_playerHull->GetGameObject().IsActiveInHierarchy()) {
        return std::nullopt;
    }
    return ShipOnScreen(*_playerHull, *Camera::Main());
}

bool HealthBarsClearance::IsOurs(const AttachedHealthBar& bar) const {
    const Ref<Transform> target = bar.Target();
    return target && _player && (target->IsChildOf(*_player) || _player->IsChildOf(*target));
}

void HealthBarsClearance::LiftOver(Rect ours, AttachedHealthBar& bar, Rect& shown, float pointsPerUnit,
                                   float gap) const {
    // Judged where the bar would rest unlifted, so that a lifted bar does not drop back as soon as it is clear.
    const Vector2 fromRest = bar.FromRest() * pointsPerUnit;
    const Rect resting{shown.x - fromRest.x, shown.y - fromRest.y, shown.width, shown.height};
    const float lift = resting.Overlaps(ours) ? std::max(ours.Max().y + gap - resting.y, 0.0f) : 0.0f;
    bar.SetLift(lift / pointsPerUnit);
    // The fades below judge the bar where it is going.
    shown = {resting.x, resting.y + lift, resting.width, resting.height};
}

bool HealthBarsClearance::IsCovered(Rect shown) const {
    // Cut off by the screen's edge, the level and the loot go first.
    const Rect screen = RectTransform::Of(*this).ScreenRect();
    if (shown.x < screen.x || shown.y < screen.y || shown.Max().x > screen.Max().x || shown.Max().y > screen.Max().y) {
        return true;
    }
    return std::ranges::any_of(_covered, [&](Rect control) { return control.Overlaps(shown); });
}

} // namespace Corvane::UI::Health
