#include "Scripts/UI/Health/HealthBarsClearance.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Interfaces/IBoardable.h"
#include "Scripts/UI/Health/AttachedHealthBar.h"
#include "Scripts/UI/ShipOnScreen.h"
#include "Scripts/UI/ShownBounds.h"

#include <span>
#include <tuple>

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

Rect Grown(Rect box, float by) {
    return Rect::FromMinMax(box.Min() - Vector2::One * by, box.Max() + Vector2::One * by);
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
    _liesOn.clear();
    std::swap(_chosen, _lastChosen);
    const float margin = steadiness * pointsPerUnit;
    const Vector2 middle = own.ScreenRect().Center();
    const std::optional<Rect> ours = OurShipShown();
    FindShipBoxes();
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
            const Choice* const last = LastChoice(child);
            const auto was = [last](auto isSo) { return last ? std::optional<bool>(isSo(*last)) : std::nullopt; };
            float lift = 0.0f;
            Place place = Place::AtRest;
            bool isAtRest = false; // Whether the shown box is where the bar rests unmoved.
            if (shown && !IsOurs(*bar) && (ours || BoardingLabelTop(*bar))) {
                const float leaning =
                    Leaning(was([](const Choice& c) { return c.place == Place::ClearOfOurs; }), margin);
                lift = MoveClear(ours, *bar, *shown, pointsPerUnit, gap.y, leaning);
                place = lift != 0.0f ? Place::ClearOfOurs : Place::AtRest;
                isAtRest = true;
            } else {
                bar->SetLift(0.0f);
            }
            if (shown && !IsOurs(*bar) && lift == 0.0f) {
                const float leaning =
                    Leaning(was([](const Choice& c) { return c.place == Place::UnderOwnHull; }), margin);
                lift = MoveOffOtherShips(*bar, *shown, isAtRest, ours, pointsPerUnit, gap.y, leaning);
                place = lift != 0.0f ? Place::UnderOwnHull : Place::AtRest;
            } else if (shown && IsOurs(*bar)) {
                lift = MoveUnderShipsAlongside(*bar, *shown, pointsPerUnit, gap.y);
            }
            // Whether it waits is judged leaning towards what it did, and so is which of two comes nearer the middle.
            const float leaning = Leaning(was([](const Choice& c) { return !c.isShown; }), margin);
            const float fromMiddle = shown ? Vector2::Distance(shown->Center(), middle) + leaning : 0.0f;
            const auto liesOn = static_cast<int>(_liesOn.size());
            if (shown && lift == 0.0f && !IsOurs(*bar)) {
                AddShipsUnder(*bar, Grown(*shown, leaning));
            }
            _candidates.push_back({bar, group, shown, fromMiddle, lift, i, leaning, place, bar->IsVisible(),
                                   bar->IsVisible() && !last, !IsOurs(*bar) && IsFar(*bar), liesOn,
                                   static_cast<int>(_liesOn.size()) - liesOn});
        }
    }
    // Bars that rest over their own ships first, and the moved ones, which have left their places already, stack past
    // them. Not a stable sort, which would take a buffer each time: the order among the children settles a tie.
    std::ranges::sort(_candidates, {}, [](const Candidate& candidate) {
        return std::tuple(candidate.lift != 0.0f, candidate.fromMiddle, candidate.order);
    });

    _wanted.clear();
    _kept.clear();
    _chosen.clear();
    FindWaitingOff();
    for (const Candidate& candidate : _candidates) {
        std::optional<Rect> shown = candidate.shown;
        // The controls, the other bars and the screen's edge are kept clear outright, as they stand still while the
        // ships roll: only a bar that waited needs room to spare to come back.
        const std::optional<Rect> judged =
            shown ? std::optional(Grown(*shown, std::max(candidate.leaning, 0.0f))) : std::nullopt;
        bool covered = shown && (candidate.isFar || IsCovered(*judged) || candidate.waitsOff ||
                                 std::ranges::any_of(_kept, [&](Rect other) { return other.Overlaps(*judged); }));
        if (covered && !candidate.isFar && candidate.lift != 0.0f && candidate.bar) {
            if (const std::optional<float> further = Stacked(*shown, candidate.lift < 0.0f)) {
                candidate.bar->SetLift((candidate.lift + *further) / pointsPerUnit);
                shown->y += *further;
                covered = false;
            }
        }
        if (shown && !covered) {
            _kept.push_back(Rect::FromMinMax(shown->Min() - gap, shown->Max() + gap));
        }
        const float wanted = covered ? 0.0f : 1.0f;
        _wanted.emplace_back(candidate.group, wanted);
        if (candidate.isVisible) {
            _chosen.push_back({candidate.group->GetGameObject().InstanceId(), !covered, candidate.place});
        }
        if (candidate.isNew && shown) {
            candidate.group->SetAlpha(wanted); // It has not been seen yet: nothing to fade from.
        }
    }
}

void HealthBarsClearance::FindWaitingOff() {
    _waitingOff.clear();
    // Of two that lie on each other's ships, the first to wait lets the other stay. Those that waited at the look
    // before are asked first, so that the one that stayed goes on showing: asked only from the middle out, which puts
    // the one that showed first, the two would take turns.
    for (const bool waited : {true, false}) {
        for (Candidate& candidate : _candidates) {
            const auto liesOn = std::span(_liesOn).subspan(candidate.liesOnFirst, candidate.liesOnCount);
            if (!liesOn.empty() && candidate.bar && (candidate.leaning > 0.0f) == waited &&
                std::ranges::any_of(liesOn, [&](const Transform* ship) {
                    return std::ranges::find(_waitingOff, ship) == _waitingOff.end();
                })) {
                candidate.waitsOff = true;
                _waitingOff.push_back(candidate.bar->Target().Get());
            }
        }
    }
}

std::optional<float> HealthBarsClearance::Stacked(Rect shown, bool downwards) const {
    Rect moved = shown;
    // Each step clears one more bar; there are never more than a few alongside.
    for (size_t step = 0; step <= _kept.size(); ++step) {
        if (IsCovered(moved)) {
            return std::nullopt;
        }
        const auto other = std::ranges::find_if(_kept, [&](Rect kept) { return kept.Overlaps(moved); });
        if (other == _kept.end()) {
            return moved.y - shown.y;
        }
        // The kept box has the clearance about it already.
        moved.y = downwards ? other->y - moved.height : other->Max().y;
    }
    return std::nullopt;
}

bool HealthBarsClearance::WasShown(const Transform& bar) const {
    const int id = bar.GetGameObject().InstanceId();
    return std::ranges::any_of(_chosen, [id](const Choice& choice) { return choice.id == id; });
}

const HealthBarsClearance::Choice* HealthBarsClearance::LastChoice(const Transform& bar) const {
    const int id = bar.GetGameObject().InstanceId();
    const auto choice = std::ranges::find(_lastChosen, id, &Choice::id);
    return choice != _lastChosen.end() ? &*choice : nullptr;
}

float HealthBarsClearance::Leaning(std::optional<bool> wasSo, float margin) const {
    if (!wasSo) {
        return 0.0f;
    }
    return *wasSo ? margin : -margin;
}

template <class Visit>
bool HealthBarsClearance::AnyActiveBar(const Visit& visit) const {
    const Transform& own = GetTransform();
    for (int i = 0; i < own.ChildCount(); ++i) {
        // Idle bars wait here in their pool, and are cheaper to pass over than to search.
        const Transform& child = own.Child(i);
        if (!child.GetGameObject().IsActiveSelf()) {
            continue;
        }
        if (const Ref<AttachedHealthBar> bar = child.GetComponent<AttachedHealthBar>(); bar && visit(child, *bar)) {
            return true;
        }
    }
    return false;
}

bool HealthBarsClearance::HasNewcomer() const {
    return AnyActiveBar(
        [this](const Transform& child, const AttachedHealthBar& bar) { return bar.IsVisible() && !WasShown(child); });
}

std::optional<Rect> HealthBarsClearance::OurShipShown() {
    if (!_player || !Camera::Main()) {
        return std::nullopt;
    }
    if (!_playerHull) {
        _playerHull = SolidBodyOf(*_player);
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

bool HealthBarsClearance::IsFar(const AttachedHealthBar& bar) const {
    const Ref<Transform> target = bar.Target();
    return target && _player &&
           (target->Position() - _player->Position()).Horizontal().SqrMagnitude() > farthest * farthest;
}

float HealthBarsClearance::MoveClear(std::optional<Rect> ours, AttachedHealthBar& bar, Rect& shown, float pointsPerUnit,
                                     float gap, float leaning) const {
    // Judged where the bar would rest unmoved, so that a moved bar does not drop back as soon as it is clear.
    const Vector2 fromRest = bar.FromRest() * pointsPerUnit;
    const Rect resting{shown.x - fromRest.x, shown.y - fromRest.y, shown.width, shown.height};
    float lift = 0.0f;
    if (ours && Grown(resting, leaning).Overlaps(*ours)) {
        if (IsBelowUs(bar)) {
            // Over our masthead it would stand by our ship, or by a foe further up, and read as theirs; just under our
            // hull it stays by her own, which lies there, clear of the boarding label over her too.
            lift = std::min(ours->y - gap - resting.Max().y, 0.0f);
        } else {
            lift = std::max(ours->Max().y + gap - resting.y, 0.0f);
        }
    }
    const std::optional<float> label = BoardingLabelTop(bar);
    if (label && lift >= 0.0f) {
        lift = std::max(lift, *label + gap - resting.y);
    }
    bar.SetLift(lift / pointsPerUnit);
    // The fades below judge the bar where it is going.
    shown = {resting.x, resting.y + lift, resting.width, resting.height};
    return lift;
}

void HealthBarsClearance::FindShipBoxes() {
    _shipBoxes.clear();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    AnyActiveBar([&](const Transform&, const AttachedHealthBar& bar) {
        const Ref<Transform> target = bar.Target();
        if (target && target->GetGameObject().IsActiveInHierarchy() && !IsOurs(bar)) {
            if (const Ref<Collider> hull = SolidBodyOf(*target)) {
                if (const std::optional<Rect> box = ShipOnScreen(*hull, *camera)) {
                    _shipBoxes.emplace_back(target.Get(), *box);
                }
            }
        }
        return false;
    });
}

float HealthBarsClearance::MoveOffOtherShips(AttachedHealthBar& bar, Rect& shown, bool isAtRest,
                                             std::optional<Rect> ours, float pointsPerUnit, float gap,
                                             float leaning) const {
    // Judged where the bar rests unmoved, as over our rigging.
    const Vector2 fromRest = isAtRest ? Vector2::Zero : bar.FromRest() * pointsPerUnit;
    const Rect resting{shown.x - fromRest.x, shown.y - fromRest.y, shown.width, shown.height};
    const Transform* const hers = bar.Target().Get();
    const auto box = std::ranges::find_if(_shipBoxes, [&](const auto& entry) { return entry.first == hers; });
    const Rect judged = Grown(resting, leaning);
    const bool liesOnAnother = std::ranges::any_of(
        _shipBoxes, [&](const auto& entry) { return entry.first != hers && entry.second.Overlaps(judged); });
    float lift = 0.0f;
    if (box != _shipBoxes.end() && liesOnAnother) {
        const float under = std::min(box->second.y - gap - resting.Max().y, 0.0f);
        // Clear, for a bar that stood there, unless a ship has come well into the spot; the controls and the screen's
        // edge, which stand still, are kept clear outright.
        const Rect moved{resting.x, resting.y + under, resting.width, resting.height};
        const Rect judgedMoved = Grown(moved, -leaning);
        const bool isClear =
            !IsCovered(Grown(moved, std::max(-leaning, 0.0f))) && !(ours && judgedMoved.Overlaps(*ours)) &&
            std::ranges::none_of(_shipBoxes, [&](const auto& entry) { return entry.second.Overlaps(judgedMoved); });
        if (isClear) {
            lift = under;
        }
    }
    bar.SetLift(lift / pointsPerUnit);
    if (lift != 0.0f) {
        shown = {resting.x, resting.y + lift, resting.width, resting.height}; // The fades judge it where it goes.
    }
    return lift;
}

float HealthBarsClearance::MoveUnderShipsAlongside(AttachedHealthBar& bar, Rect& shown, float pointsPerUnit,
                                                   float gap) const {
    const Vector2 fromRest = bar.FromRest() * pointsPerUnit;
    const Rect resting{shown.x - fromRest.x, shown.y - fromRest.y, shown.width, shown.height};
    Rect moved = resting;
    // Each step clears one more hull; there are never more than a few alongside.
    for (size_t step = 0; step <= _shipBoxes.size(); ++step) {
        const auto other =
            std::ranges::find_if(_shipBoxes, [&](const auto& entry) { return entry.second.Overlaps(moved); });
        if (other == _shipBoxes.end()) {
            break;
        }
        moved.y = other->second.y - gap - moved.height;
    }
    const bool isClear = !IsCovered(moved) && std::ranges::none_of(_shipBoxes, [&](const auto& entry) {
        return entry.second.Overlaps(moved);
    });
    const float lift = isClear ? moved.y - resting.y : 0.0f;
    bar.SetLift(lift / pointsPerUnit);
    shown = {resting.x, resting.y + lift, resting.width, resting.height}; // The fades judge it where it goes.
    return lift;
}

void HealthBarsClearance::AddShipsUnder(const AttachedHealthBar& bar, Rect shown) {
    const Transform* const hers = bar.Target().Get();
    for (const auto& [ship, box] : _shipBoxes) {
        if (ship != hers && box.Overlaps(shown)) {
            _liesOn.push_back(ship);
        }
    }
}

bool HealthBarsClearance::IsBelowUs(const AttachedHealthBar& bar) const {
    const Ref<Transform> target = bar.Target();
    const Ref<Camera> camera = Camera::Main();
    if (!target || !_player || !camera) {
        return false;
    }
    return camera->WorldToScreenPoint(target->Position()).y < camera->WorldToScreenPoint(_player->Position()).y;
}

std::optional<float> HealthBarsClearance::BoardingLabelTop(const AttachedHealthBar& bar) const {
    const Ref<Transform> target = bar.Target();
    const Ref<Camera> camera = Camera::Main();
    if (!target || !camera) {
        return std::nullopt;
    }
    const Ref<Interfaces::IBoardable> ship = target->GetComponent<Interfaces::IBoardable>();
    if (!ship || !ship->IsBoardable() || ship->IsBoarded()) {
        return std::nullopt;
    }
    const Vector3 top = camera->WorldToScreenPoint(target->Position() + Vector3::Up * boardingLabelTop);
    if (top.z <= 0.0f) {
        return std::nullopt;
    }
    return top.y;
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
