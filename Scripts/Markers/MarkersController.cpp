/*
 * Keeps one pooled marker per target in _markers and decides each frame which are shown and where
 * they stand. LateUpdate first updates every target and files the shown markers by kind, then lays
 * out arrows, pointers and edge markers in that order. These passes share _layoutTaken, a list of
 * rectangles measured from the canvas's middle: bodies go in first, then pointers, controls and
 * edge markers, so that a later pass can keep off what an earlier one noted. Init has to come
 * before AddMarker, which refuses targets while there is no player transform.
 */
#include "Scripts/Markers/MarkersController.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Markers/EdgeMarkerLayout.h"
#include "Scripts/Markers/FlagMarker.h"
#include "Scripts/Markers/UIMarker.h"
#include "Scripts/Markers/WorldMarker.h"
#include "Scripts/PoolingSystem/MappedPools/MarkersPool.h"
#include "Scripts/Structures/ZoneSign.h"
#include "Scripts/UI/ShipOnScreen.h"
#include "Scripts/UI/ShownBounds.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Data/UnitModel.h"

#include <algorithm>
#include <limits>

namespace Corvane::Markers {

using namespace Engine;
using Interfaces::IMarkerTarget;

namespace {

constexpr float FlagReadingShare = 0.5f; ///< Of the player's detection radius.
// World units between pointers that lie in one direction, and the steps by which one is moved out past another.
constexpr float PointerGap = 0.6f;
constexpr float PointerStep = 0.5f;
/// World units that a pointer is moved out past a ship at most: one beyond a ship of the line alongside would stand
/// off the screen, and is better left on it.
constexpr float MostPointerPush = 24.0f;
constexpr float PointerClearance = 16.0f; ///< Canvas units between a pointer and a ship or a bar.
// The exchange stores the new state and yields the old one, so Show and Hide run on a change
// alone. Called every frame without that test, they would start their tween afresh each time and
// it would never finish.
void SetVisible(MarkerData& data, bool isVisible) {
    if (std::exchange(data.isVisible, isVisible) == isVisible) {
        return;
    }
    if (isVisible) {
        data.marker->Show();
    } else {
        data.marker->Hide();
    }
}

/// Room for at least `count`, in steps that at least double, so that a voyage that meets ever more targets at once
/// takes memory for them only now and then.
template <class T>
void MakeRoom(std::vector<T>& items, size_t count) {
    // With room for 16, a seventeenth item reserves 32, not 17, so the next fifteen cost nothing.
    if (items.capacity() < count) {
        items.reserve(std::max(count, 2 * items.capacity()));
    }
}

// The casts are reached only when a value changes. Edge markers keep the defaults, false and 1, so
// RemoveMarker may pass them through here with those values although they are no WorldMarker.
void SetEmphasis(MarkerData& data, bool emphasized, float scale) {
    if (data.emphasized != emphasized) {
        data.emphasized = emphasized;
        data.marker.As<WorldMarker>()->EnableOutline(emphasized);
    }
    if (!Math::Approximately(data.scale, scale)) {
        data.scale = scale;
        data.marker.As<WorldMarker>()->SetScale(scale);
    }
}

} // namespace

void MarkersController::Init(const Units::Data::UnitModel* model, Ref<Transform> playerTransform,
                             Ref<Holding::Hold> playerHold) {
    _unitModel = model;
    _playerTransform = playerTransform;
    _playerHold = playerHold;
    // Enough for what a sea usually shows at once, so that the first markers of a voyage take no memory in play.
    constexpr size_t usualMarkers = 16;
    _markers.Reserve(usualMarkers);
    GetTransform().ReserveChildren(usualMarkers);
    _edgeMarkersShown.reserve(usualMarkers);
    _edgeMarkersLeaving.reserve(usualMarkers);
    _pointersShown.reserve(usualMarkers);
    _pointerIcons.reserve(usualMarkers);
    _layoutTaken.reserve(LayoutRoom(usualMarkers));
    _pointerObstacles.reserve(usualMarkers * 2 + pointersKeepOff.size());
    _arrowsShown.reserve(usualMarkers);
    _departedBodies.reserve(usualMarkers);
    _edgeDistances.reserve(usualMarkers);
}

void MarkersController::AddMarker(Ref<IMarkerTarget> target) {
    // A second marker for the same target would overwrite the first in the map, and that one would
    // never go back to the pool.
    if (!target || !_playerTransform || _markers.Contains(target)) {
        return;
    }
    const MarkerType type = target->GetMarkerType();
    const Ref<Marker> marker = markersPool->GetFromPool<Marker>(type);
    // Nothing has been recorded yet, so the same target may be offered again later.
    if (!marker) {
        return;
    }
    Dress(*marker, *target);
    // It has not been placed yet, so it must not be seen shrinking away.
    marker->Hide();
    // Finishing the tween at once leaves the marker at scale zero, which agrees with isVisible
    // starting out false: the first SetVisible(true) then pops it in.
    Tweens::Complete(marker->GetTransform());
    _markers[target] = {marker, type};
    // Regular and World markers keep a null body, so the layout notes no hull for them and
    // IsOutOfView goes by their middle.
    if (type == MarkerType::Faction || type == MarkerType::Directional) {
        _markers[target].body = UI::SolidBodyOf(target->GetTransform());
        // A target marked again while its old body still shows is noted through _markers from now
        // on, and would otherwise be noted twice.
        std::erase(_departedBodies, _markers[target].body);
    }
    // The layout of a frame then needs no more room than this.
    const size_t markers = _markers.Size();
    MakeRoom(_edgeMarkersShown, markers);
    MakeRoom(_edgeMarkersLeaving, markers);
    MakeRoom(_pointersShown, markers);
    MakeRoom(_pointerIcons, markers);
    MakeRoom(_layoutTaken, LayoutRoom(markers));
    MakeRoom(_arrowsShown, markers);
    MakeRoom(_departedBodies, markers);
    MakeRoom(_edgeDistances, markers);
}

size_t MarkersController::LayoutRoom(size_t markers) const {
    // The bodies in view and the markers and pointers placed, besides the controls.
    return 2 * markers + keepClearOf.size();
}

// Pooled markers may still carry another target's icon, so it is set on each use. Arrows take no
// icon from their target.
void MarkersController::Dress(Marker& marker, const IMarkerTarget& target) {
    const MarkerType type = target.GetMarkerType();
    if (type != MarkerType::Directional) {
        // Without a building icon assigned, a flag falls back to the target's own icon.
        const bool showsBuilding = type == MarkerType::Faction && target.IsMarkedAsBuilding() && buildingMarkerIcon;
        marker.SetIcon(showsBuilding ? buildingMarkerIcon : target.GetMarkerIcon());
    }
    // Edge markers are placed by anchored position within this canvas, so they must be its
    // children. Arrows and World pointers keep the parent they come with.
    if (type == MarkerType::Faction || type == MarkerType::Regular) {
        marker.GetTransform().SetParent(GetTransform(), Keep::LocalPose);
    }
}

void MarkersController::RemoveMarker(Ref<IMarkerTarget> target) {
    if (!_markers.Contains(target)) {
        return;
    }
    // A copy, since the entry is gone after Remove while its marker, type and body are still
    // needed.
    MarkerData data = _markers[target];
    _markers.Remove(target);
    // The size plus one is the count before this removal, which the list has room for since
    // AddMarker. With five targets marked, the map now holds four, and the body is kept only while
    // fewer than five are listed.
    if (data.body && data.body->GetGameObject().IsActiveInHierarchy() && _departedBodies.size() < _markers.Size() + 1) {
        _departedBodies.push_back(data.body);
    }
    if (data.marker) {
        // The outline and scale are undone here, so that the marker does not carry them to its
        // next target.
        SetEmphasis(data, false, 1.0f);
        data.marker->Hide();
        markersPool->ReturnToPool(*data.marker, data.type);
    }
}

// Lifting the suppression shows nothing by itself: the next LateUpdate brings back the markers
// that are due.
void MarkersController::SetSuppressed(bool suppressed) {
    _suppressed = suppressed;
    if (suppressed) {
        for (auto& [target, data] : _markers) {
            SetVisible(data, false);
        }
    }
}

void MarkersController::OnDestroy() {
    // The map is emptied before the loop, so a RemoveMarker that comes during or after it finds no
    // entry and returns no marker twice.
    for (const auto& [target, data] : std::exchange(_markers, {})) {
        if (data.marker) {
            data.marker->KillTween();
            markersPool->ReturnToPool(*data.marker, data.type);
        }
    }
}

void MarkersController::LateUpdate() {
    if (_suppressed || !_playerTransform) {
        return;
    }
    // Needs the distances of all targets, so it is worked out before any single one is updated.
    const float edgeReach = EdgeMarkerReach();
    for (auto& [target, data] : _markers) {
        // The entry of a target that is gone stays, hidden, until RemoveMarker is called for it.
        if (!target) {
            SetVisible(data, false);
            continue;
        }
        const Vector3 position = target->GetTransform().Position();
        const float distance = Vector3::Distance(_playerTransform->Position(), position);
        if (data.type == MarkerType::Directional) {
            UpdateDirectional(data, position, distance);
            if (data.isVisible) {
                _arrowsShown.push_back(data.marker.As<WorldMarker>());
            }
        } else if (data.type == MarkerType::World) {
            UpdateWorld(data, target->GetWorldMarkerRule(), position, distance);
            if (data.isVisible) {
                _pointersShown.emplace_back(distance, data.marker.As<WorldMarker>());
            }
        } else {
            // Targets at exactly the same distance as the last one allowed all pass, so a tie may
            // show more than mostEdgeMarkers.
            UpdateEdge(data, position, distance, distance <= edgeReach);
            if (data.isVisible) {
                _edgeMarkersShown.emplace_back(distance, data.marker.As<UIMarker>());
            } else if (data.marker->GetTransform().LocalScale().x > 0.0f) {
                _edgeMarkersLeaving.emplace_back(data.marker.As<UIMarker>());
            }
        }
    }
    // From here the order counts: the pointers copy this list while it holds nothing but bodies,
    // and the edge markers come last because they give way to everything noted before them.
    _layoutTaken.clear();
    NoteBodiesInView();
    LayOutArrows();
    LayOutPointers();
    LayOutEdgeMarkers();
}

void MarkersController::Start() {
    // The structures' signs are built with the scene, the camps' too, in pools that wait for them; none comes later.
    for (const auto& zone : FindAllInScene<Structures::ZoneSign>(Inactive::Include)) {
        if (zone->sign) {
            _signs.push_back(zone->sign);
        }
    }
}

void MarkersController::NoteBodiesInView() {
    const RectTransform& own = RectTransform::Of(*this);
    const Vector2 size = own.LocalRect().Size();
    // Centred on the origin like all rectangles of the layout: a canvas of 1920 by 1080 gives x
    // from -960 to 960 and y from -540 to 540.
    const Rect screen{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    for (const auto& [target, data] : _markers) {
        if (!target || !data.body || !data.body->GetGameObject().IsActiveInHierarchy()) {
            continue;
        }
        // A ship with a marker of her own may still show a sliver at the edge, where her marker would lie on her.
        if (const std::optional<Rect> seen = OnCanvas(*data.body)) {
            // Only a body with a visible marker is cut to the screen; if nothing of it is left, it
            // takes no room.
            const Rect shown = data.isVisible ? seen->Intersection(screen) : *seen;
            if (!shown.IsEmpty()) {
                _layoutTaken.push_back(shown);
            }
        }
    }
    // A body that is put away, or taken by another ship, is done with.
    std::erase_if(_departedBodies,
                  [](const Ref<Collider>& body) { return !body || !body->GetGameObject().IsActiveInHierarchy(); });
    for (const Ref<Collider>& body : _departedBodies) {
        if (const std::optional<Rect> seen = OnCanvas(*body)) {
            _layoutTaken.push_back(*seen);
        }
    }
}

// Pushes each arrow outwards in steps until it is clear of the bodies in _layoutTaken, and puts it
// back if no step clears it.
void MarkersController::LayOutArrows() {
    RectTransform& own = RectTransform::Of(*this);
    const Vector2 middle = own.LocalRect().Center();
    // A step along the camera's right is seen side on, so its length on the canvas gives the size
    // of the icon's circle there.
    const Vector3 across = Camera::Main()->GetTransform().Right();
    for (const Ref<WorldMarker>& arrow : _arrowsShown) {
        if (!arrow) {
            continue;
        }
        const Vector3 direction = arrow->pointer->Forward().Horizontal().Normalized();
        const Vector3 start = arrow->GetTransform().Position();
        // Reads the icon's position afresh at each call, so it tests the arrow where the last step
        // left it.
        const auto isOnShip = [&] {
            const Vector3 icon = arrow->iconSprite->GetTransform().Position();
            const Vector2 centre = _screenManager->WorldToCanvasPosition(icon, own) - middle;
            const float radius = Vector2::Distance(
                _screenManager->WorldToCanvasPosition(icon + across * arrow->footprintRadius, own) - middle, centre);
            const float reach = radius + PointerClearance;
            const Rect covered{centre.x - reach, centre.y - reach, 2.0f * reach, 2.0f * reach};
            return std::ranges::any_of(_layoutTaken, [&](const Rect& ship) { return ship.Overlaps(covered); });
        };
        // Every step is measured from the start, not from the step before. At 0.5 a step up to 24
        // that is 48 tries at most, and the test below judges the last of them.
        for (float outwards = PointerStep; outwards <= MostPointerPush && isOnShip(); outwards += PointerStep) {
            arrow->GetTransform().SetPosition(start + direction * outwards);
        }
        // Past a ship of the line alongside it would stand off the screen, and is better left where it leads.
        if (isOnShip()) {
            arrow->GetTransform().SetPosition(start);
        }
    }
    _arrowsShown.clear();
}

std::optional<Rect> MarkersController::OnCanvas(const Collider& body) {
    const std::optional<Rect> seen = UI::ShipOnScreen(body, *Camera::Main());
    // No box means that there is nothing to keep off; callers skip the body.
    if (!seen) {
        return std::nullopt;
    }
    const RectTransform& own = RectTransform::Of(*this);
    const Vector2 middle = own.LocalRect().Center();
    // Screen pixels become local units, and taking off the middle gives the same origin as the
    // other layout rectangles.
    return Rect::FromMinMax(own.ScreenToLocal(seen->Min()) - middle, own.ScreenToLocal(seen->Max()) - middle);
}

// Has to run before the first pointer is placed, or the copy below would hold pointers as well as
// ships.
void MarkersController::NotePointersObstacles() {
    // So far the layout holds only the ships in view.
    _pointerObstacles.assign(_layoutTaken.begin(), _layoutTaken.end());
    // From above, our own masts and bowsprit reach out over the nearest pointers' ring.
    if (!_playerBody) {
        _playerBody = UI::SolidBodyOf(*_playerTransform);
    }
    if (_playerBody && _playerBody->GetGameObject().IsActiveInHierarchy()) {
        if (const std::optional<Rect> seen = OnCanvas(*_playerBody)) {
            _pointerObstacles.push_back(*seen);
        }
    }
    const RectTransform& own = RectTransform::Of(*this);
    const Vector2 middle = own.LocalRect().Center();
    // The bounds stay unset when the widget shows nothing, and then it takes no room.
    const auto keepOff = [&](const Transform& widget) {
        std::optional<Rect> seen;
        UI::AddShownBounds(widget, seen);
        if (seen) {
            _pointerObstacles.push_back(
                Rect::FromMinMax(own.ScreenToLocal(seen->Min()) - middle, own.ScreenToLocal(seen->Max()) - middle));
        }
    };
    for (const Ref<RectTransform>& control : pointersKeepOff) {
        if (control && control->GetGameObject().IsActiveInHierarchy()) {
            keepOff(*control);
        }
    }
    if (!worldWidgets || !worldWidgets->GetGameObject().IsActiveInHierarchy()) {
        return;
    }
    // The children are noted one by one, since a single box around them all would also block the
    // gaps between them.
    for (int i = 0; i < worldWidgets->ChildCount(); ++i) {
        keepOff(worldWidgets->Child(i));
    }
}

void MarkersController::LayOutPointers() {
    // Cleared before the early return, so no icon of an earlier frame is left to push this frame's
    // pointers.
    _pointerIcons.clear();
    if (_pointersShown.empty()) {
        return;
    }
    // The nearest target's pointer is placed first and so stays innermost; the later ones give way
    // to it.
    std::ranges::sort(_pointersShown, {}, &std::pair<float, Ref<WorldMarker>>::first);
    NotePointersObstacles();
    RectTransform& own = RectTransform::Of(*this);
    const Vector2 middle = own.LocalRect().Center();
    const Vector3 across = Camera::Main()->GetTransform().Right();
    // The square around an icon's circle on the canvas; the radius comes from projecting a point
    // one footprint to the camera's right.
    const auto onCanvas = [&](Vector3 icon, float footprint) {
        const Vector2 centre = _screenManager->WorldToCanvasPosition(icon, own) - middle;
        const float radius =
            Vector2::Distance(_screenManager->WorldToCanvasPosition(icon + across * footprint, own) - middle, centre);
        return Rect{centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius};
    };
    for (const auto& [distance, marker] : _pointersShown) {
        Transform& pointer = *marker->pointer;
        // Takes back the push of the frame before. Without it the pointers would creep further out
        // each frame, as the new push is added to the current position.
        pointer.SetLocalPosition(Vector3::Zero);
        const Vector3 direction = pointer.Forward().Horizontal().Normalized();
        const float reach = marker->iconSprite->GetTransform().LocalPosition().z;
        // Centre to centre: icons with a radius of 0.8 need 2 * 0.8 + 0.6 = 2.2 world units
        // between them.
        const float room = 2.0f * marker->footprintRadius + PointerGap;
        const float iconHeight = marker->iconSprite->GetTransform().Position().y - _playerTransform->Position().y;
        float outwards = 0.0f;
        // Follows outwards, so the tests below look at the place being tried while the pointer
        // itself has not moved yet. It lies at the player's height; onShip adds the icon's height
        // back before projecting.
        const auto iconAt = [&] { return _playerTransform->Position() + direction * (reach + outwards); };
        const auto onSign = [&] {
            return std::ranges::any_of(_signs, [&](const Ref<SpriteRenderer>& sign) {
                // Measured flat on the water: a radius of 0.8 and a sign 4 wide touch below 2.8
                // units. Signs that are switched off do not count.
                return sign && sign->GetGameObject().IsActiveInHierarchy() &&
                       (sign->GetTransform().Position() - iconAt()).Horizontal().Magnitude() <
                           marker->footprintRadius + sign->size.x * 0.5f;
            });
        };
        const auto onShip = [&] {
            // Ships and widgets stop counting at the greatest push, so a hull that fills the view
            // cannot hold the loop forever. Signs and other pointers still count beyond it.
            if (outwards >= MostPointerPush) {
                return false;
            }
            const Rect icon = onCanvas(iconAt() + Vector3::Up * iconHeight, marker->footprintRadius);
            const Vector2 clearance = Vector2::One * PointerClearance;
            const Rect covered = Rect::FromMinMax(icon.Min() - clearance, icon.Max() + clearance);
            return std::ranges::any_of(_pointerObstacles, [&](const Rect& other) { return other.Overlaps(covered); });
        };
        // One step can clear a ship and land on a sign, so all three tests are repeated after
        // each. For two pointers with the same bearing and reach and a room of 2.2, the second
        // passes 0.5 to 2.0 and stops at 2.5.
        while (onSign() || onShip() || std::ranges::any_of(_pointerIcons, [&](Vector3 other) {
                   return Vector3::Distance(iconAt(), other) < room;
               })) {
            outwards += PointerStep;
        }
        pointer.SetPosition(pointer.Position() + direction * outwards);
        // Two records of one place: the world position spaces out the pointers still to come, the
        // canvas rectangle keeps the edge markers off.
        _pointerIcons.push_back(iconAt());
        _layoutTaken.push_back(onCanvas(marker->iconSprite->GetTransform().Position(), marker->footprintRadius));
    }
    _pointersShown.clear();
}

void MarkersController::LayOutEdgeMarkers() {
    if (_edgeMarkersShown.empty()) {
        // With no marker shown there is nothing to cover the leaving ones, but the list must still
        // be emptied or it would grow from frame to frame.
        _edgeMarkersLeaving.clear();
        return;
    }
    std::ranges::sort(_edgeMarkersShown, {}, &std::pair<float, Ref<UIMarker>>::first);

    const RectTransform& own = RectTransform::Of(*this);
    const Vector2 middle = own.LocalRect().Center();
    // These controls are added after the pointers were placed, so they bind the edge markers
    // alone; the pointers have their own list in pointersKeepOff.
    for (const Ref<RectTransform>& control : keepClearOf) {
        if (!control || !control->GetGameObject().IsActiveInHierarchy()) {
            continue;
        }
        std::optional<Rect> seen;
        UI::AddShownBounds(*control, seen);
        if (seen) {
            _layoutTaken.push_back(
                Rect::FromMinMax(own.ScreenToLocal(seen->Min()) - middle, own.ScreenToLocal(seen->Max()) - middle));
        }
    }
    // The frame of the nearest marker serves for all of them.
    const EdgeMarkerLayout layout(_edgeMarkersShown.front().second->EdgeFrame(), edgeMarkerGap);
    // An index, not an iterator, because it stays good if the list has to move to larger memory.
    // The check on leaving markers counts what lies from here on as this frame's edge markers.
    const auto firstMarker = static_cast<std::ptrdiff_t>(_layoutTaken.size());
    for (const auto& [distance, marker] : _edgeMarkersShown) {
        RectTransform& rect = RectTransform::Of(*marker);
        rect.SetAnchoredPosition(layout.Place({rect.AnchoredPosition(), marker->footprint}, _layoutTaken));
    }
    _edgeMarkersShown.clear();

    // A target that has just dropped out of the nearest few, or come into view, leaves its marker shrinking where it
    // stood, and the marker that takes its place would pop up over it.
    for (const Ref<UIMarker>& marker : _edgeMarkersLeaving) {
        const Vector2 at = RectTransform::Of(*marker).AnchoredPosition();
        // The footprint is relative to the anchored position: at x = 100, one that starts at -20
        // and is 40 wide covers 80 to 120.
        const Rect covered{at.x + marker->footprint.x, at.y + marker->footprint.y, marker->footprint.width,
                           marker->footprint.height};
        if (std::any_of(_layoutTaken.begin() + firstMarker, _layoutTaken.end(),
                        [&](const Rect& other) { return covered.Overlaps(other); })) {
            // The tween has to go first, or it would write its own scale over the zero.
            marker->KillTween();
            marker->GetTransform().SetLocalScale(Vector3::Zero);
        }
    }
    _edgeMarkersLeaving.clear();
}

void MarkersController::UpdateDirectional(MarkerData& data, Vector3 position, float distance) const {
    // With the limit at 50, a target on screen shows its arrow at 60 but not at 40; off screen it
    // shows at either distance.
    SetVisible(data, distance > directionalMarkerHideDistance || IsOffScreen(position));
    if (data.isVisible) {
        data.marker.As<WorldMarker>()->PointTo(_playerTransform->Position(), position);
    }
}

void MarkersController::UpdateWorld(MarkerData& data, const WorldMarkerRule& rule, Vector3 position,
                                    float distance) const {
    const std::optional<float> fill = rule.isEmphasizedByOre ? HoldFillWithOre() : std::nullopt;
    // With ore aboard, a rule that asks for emphasis shows its pointer at any distance. The test
    // is whether fill has a value, so a fill of 0 counts too.
    SetVisible(data, (fill || distance <= rule.visibilityRadius) && IsOffScreen(position));
    if (data.isVisible) {
        data.marker.As<WorldMarker>()->PointTo(_playerTransform->Position(), position);
    }
    if (data.isVisible && fill) {
        // Scales from 1.2 to 1.8 with a hold half full give 1.5.
        SetEmphasis(data, true, Math::Lerp(rule.minEmphasizedScale, rule.maxEmphasizedScale, *fill));
    } else {
        // Also reached when the pointer is hidden or the ore is gone, so no outline lingers until
        // the next time it shows.
        SetEmphasis(data, false, 1.0f);
    }
}

float MarkersController::EdgeMarkerReach() {
    _edgeDistances.clear();
    for (const auto& [target, data] : _markers) {
        if (!target || (data.type != MarkerType::Faction && data.type != MarkerType::Regular)) {
            continue;
        }
        const Vector3 position = target->GetTransform().Position();
        // The same test as in UpdateEdge, so that a target in view does not use up one of the few
        // places.
        if (IsOutOfView(data, position)) {
            _edgeDistances.push_back(Vector3::Distance(_playerTransform->Position(), position));
        }
    }
    if (_edgeDistances.size() <= mostEdgeMarkers) {
        // Few enough for all: every distance passes.
        return std::numeric_limits<float>::infinity();
    }
    if (mostEdgeMarkers == 0) {
        // No distance is as small as this, so no marker passes; it also keeps the subtraction
        // below from wrapping around.
        return -1.0f;
    }
    const auto last = _edgeDistances.begin() + static_cast<std::ptrdiff_t>(mostEdgeMarkers - 1);
    // Puts the value that belongs at this place there without sorting the rest. Of 90, 30, 60 and
    // 120 with three allowed, it yields 90, and the target at 120 goes without.
    std::ranges::nth_element(_edgeDistances, last);
    return *last;
}

Vector3 MarkersController::InView(Vector3 position) const {
    return Camera::Main()->WorldToViewportPoint(position);
}

// Goes from the cheap answers to the costly ones: a middle on screen is in view, and a target
// behind the camera or without an active body is out. Only then is the hull's box measured.
bool MarkersController::IsOutOfView(const MarkerData& data, Vector3 position) const {
    const Vector3 seen = InView(position);
    if (seen.z >= 0.0f && seen.x >= 0.0f && seen.x <= 1.0f && seen.y >= 0.0f && seen.y <= 1.0f) {
        return false;
    }
    if (seen.z < 0.0f || !data.body || !data.body->GetGameObject().IsActiveInHierarchy()) {
        return true;
    }
    const Camera& camera = *Camera::Main();
    const std::optional<Rect> box = UI::ShipOnScreen(*data.body, camera);
    // An empty box would make the comparison of areas below meaningless.
    if (!box || box->width <= 0.0f || box->height <= 0.0f) {
        return true;
    }
    const Vector2Int pixels = camera.PixelSize();
    const Rect onScreen = box->Intersection({0.0f, 0.0f, static_cast<float>(pixels.x), static_cast<float>(pixels.y)});
    if (onScreen.IsEmpty()) {
        return true;
    }
    if (ShowsMoreThanItsMarker(data, onScreen)) {
        return false;
    }
    // By area: of a box of 400 by 200 pixels, a share of 0.3 is 24000, so a strip 100 wide (20000)
    // is still out of view and one 150 wide (30000) is in view.
    return onScreen.width * onScreen.height < seenShare * box->width * box->height;
}

bool MarkersController::ShowsMoreThanItsMarker(const MarkerData& data, const Rect& onScreen) const {
    const Ref<UIMarker> marker = data.marker.As<UIMarker>();
    const RectTransform& own = RectTransform::Of(*this);
    // Without a width, the division below has no meaning, and the share of the box decides
    // instead.
    if (!marker || own.LocalRect().width <= 0.0f) {
        return false;
    }
    // The footprint is in canvas units and the box in pixels. A canvas 1920 units wide on 3840
    // pixels gives 2, so a footprint 60 wide needs 120 pixels.
    const float pointsPerUnit = own.ScreenRect().width / own.LocalRect().width;
    return onScreen.width >= marker->footprint.width * pointsPerUnit &&
           onScreen.height >= marker->footprint.height * pointsPerUnit;
}

void MarkersController::UpdateEdge(MarkerData& data, Vector3 position, float distance, bool isAllowed) const {
    const Camera& camera = *Camera::Main();
    const Vector3 seen = InView(position);
    const bool isBehind = seen.z < 0.0f;
    SetVisible(data, isAllowed && IsOutOfView(data, position));

    UIMarker& marker = *data.marker.As<UIMarker>();
    if (data.isVisible) {
        const Vector2 viewport{seen.x, seen.y};
        const Vector3 player = camera.WorldToViewportPoint(_playerTransform->Position());
        // A point behind the camera is projected mirrored through the middle of the view, so it is
        // flipped back: (0.2, 0.7) becomes (0.8, 0.3).
        marker.SetScreenPosition(isBehind ? Vector2::One - viewport : viewport, {player.x, player.y});
    }
    if (data.type == MarkerType::Faction) {
        // With a detection radius of 80, a flag is read at 40 or nearer. This runs for hidden
        // markers too, so a ship met on screen is already known when her flag first shows.
        const bool isNear = distance <= _unitModel->detectionRadius * FlagReadingShare;
        data.marker.As<FlagMarker>()->SetKnown(isNear ? ShipMarkerState::Known : ShipMarkerState::Unknown);
    }
    // Kept up while hidden as well, so that a marker popping up has no old distance on it.
    marker.SetDistance(distance);
}

// Judges the single point, whereas IsOutOfView also weighs the hull; arrows and World pointers go
// by this one.
bool MarkersController::IsOffScreen(Vector3 position) const {
    return _screenManager->IsPointOffScreen(_screenManager->WorldToCanvasPosition(position));
}

std::optional<float> MarkersController::HoldFillWithOre() const {
    // No hold and no ore give the same answer, which UpdateWorld takes as no emphasis.
    if (!_playerHold || _playerHold->GetAmount(Holding::HoldResourceType::Ore) <= 0) {
        return std::nullopt;
    }
    const int capacity = _playerHold->Capacity();
    // A hold without capacity counts as empty rather than dividing by zero. 30 of 120 gives 0.25,
    // and an overfull hold stays at 1.
    return capacity > 0 ? Math::Clamp01(_playerHold->UsedVolume() / static_cast<float>(capacity)) : 0.0f;
}

} // namespace Corvane::Markers
