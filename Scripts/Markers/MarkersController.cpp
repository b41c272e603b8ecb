#include "Scripts/Markers/MarkersController.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Holding/Hold.h"
#include "Scripts/Markers/FlagMarker.h"
#include "Scripts/Markers/WorldMarker.h"
#include "Scripts/PoolingSystem/MappedPools/MarkersPool.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/Units/Data/UnitModel.h"

namespace Corvane::Markers {

using namespace Engine;
using Interfaces::IMarkerTarget;

namespace {

constexpr float FlagReadingShare = 0.5f; ///< Of the player's detection radius.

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
}

void MarkersController::AddMarker(Ref<IMarkerTarget> target) {
    if (!target || !_playerTransform || _markers.Contains(target)) {
        return;
    }
    const MarkerType type = target->GetMarkerType();
    const Ref<Marker> marker = markersPool->GetFromPool<Marker>(type);
    if (!marker) {
        return;
    }
    Dress(*marker, *target);
    // It has not been placed yet, so it must not be seen shrinking away.
    marker->Hide();
    Tweens::Complete(marker->GetTransform());
    _markers[target] = {marker, type};
}

void MarkersController::Dress(Marker& marker, const IMarkerTarget& target) {
    const MarkerType type = target.GetMarkerType();
    if (type != MarkerType::Directional) {
        const bool showsBuilding = type == MarkerType::Faction && target.IsMarkedAsBuilding() && buildingMarkerIcon;
        marker.SetIcon(showsBuilding ? buildingMarkerIcon : target.GetMarkerIcon());
    }
    if (type == MarkerType::Faction || type == MarkerType::Regular) {
        marker.GetTransform().SetParent(GetTransform(), Keep::LocalPose);
    }
}

void MarkersController::RemoveMarker(Ref<IMarkerTarget> target) {
    if (!_markers.Contains(target)) {
        return;
    }
    MarkerData data = _markers[target];
    _markers.Remove(target);
    if (data.marker) {
        SetEmphasis(data, false, 1.0f);
        data.marker->Hide();
        markersPool->ReturnToPool(*data.marker, data.type);
    }
}

void MarkersController::SetSuppressed(bool suppressed) {
    _suppressed = suppressed;
    if (suppressed) {
        for (auto& [target, data] : _markers) {
            SetVisible(data, false);
        }
    }
}

void MarkersController::OnDestroy() {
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
    for (auto& [target, data] : _markers) {
        if (!target) {
            SetVisible(data, false);
            continue;
        }
        const Vector3 position = target->GetTransform().Position();
        const float distance = Vector3::Distance(_playerTransform->Position(), position);
        if (data.type == MarkerType::Directional) {
            UpdateDirectional(data, position, distance);
        } else if (data.type == MarkerType::World) {
            UpdateWorld(data, target->GetWorldMarkerRule(), position, distance);
        } else {
            UpdateEdge(data, position, distance);
        }
    }
    SpreadEdgeMarkers();
}

void MarkersController::SpreadEdgeMarkers() {
    _edgeMarkers.clear();
    for (auto& [target, data] : _markers) {
        if (data.isVisible && data.type != MarkerType::Directional && data.type != MarkerType::World) {
            _edgeMarkers.push_back(data.marker.As<UIMarker>().Get());
        }
    }
    // A few rounds of pushing each overlapping pair apart, by half the overlap each, along the edge they share: that
    // is the way they overlap least, for their size.
    constexpr int Rounds = 4;
    for (int round = 0; round < Rounds; ++round) {
        for (size_t first = 0; first < _edgeMarkers.size(); ++first) {
            for (size_t second = first + 1; second < _edgeMarkers.size(); ++second) {
                RectTransform& a = RectTransform::Of(*_edgeMarkers[first]);
                RectTransform& b = RectTransform::Of(*_edgeMarkers[second]);
                const Vector2 apart = b.AnchoredPosition() - a.AnchoredPosition();
                const Vector2 overlap = UIMarker::Footprint - Vector2{std::abs(apart.x), std::abs(apart.y)};
                if (overlap.x <= 0.0f || overlap.y <= 0.0f) {
                    continue;
                }
                const bool isSideBySide = overlap.y / UIMarker::Footprint.y <= overlap.x / UIMarker::Footprint.x;
                const Vector2 push = isSideBySide ? Vector2{0.0f, apart.y >= 0.0f ? overlap.y : -overlap.y}
                                                  : Vector2{apart.x >= 0.0f ? overlap.x : -overlap.x, 0.0f};
                _edgeMarkers[first]->MoveWithinMargin(push * -0.5f);
                _edgeMarkers[second]->MoveWithinMargin(push * 0.5f);
            }
        }
    }
}

void MarkersController::UpdateDirectional(MarkerData& data, Vector3 position, float distance) const {
    SetVisible(data, distance > directionalMarkerHideDistance || IsOffScreen(position));
    if (data.isVisible) {
        data.marker.As<WorldMarker>()->PointTo(_playerTransform->Position(), position);
    }
}

void MarkersController::UpdateWorld(MarkerData& data, const WorldMarkerRule& rule, Vector3 position,
                                    float distance) const {
    const std::optional<float> fill = rule.isEmphasizedByOre ? HoldFillWithOre() : std::nullopt;
    SetVisible(data, (fill || distance <= rule.visibilityRadius) && IsOffScreen(position));
    if (data.isVisible) {
        data.marker.As<WorldMarker>()->PointTo(_playerTransform->Position(), position);
    }
    if (data.isVisible && fill) {
        SetEmphasis(data, true, Math::Lerp(rule.minEmphasizedScale, rule.maxEmphasizedScale, *fill));
    } else {
        SetEmphasis(data, false, 1.0f);
    }
}

void MarkersController::UpdateEdge(MarkerData& data, Vector3 position, float distance) const {
    const Camera& camera = *Camera::Main();
    const Vector3 seen = camera.WorldToViewportPoint(position);
    const bool isBehind = seen.z < 0.0f;
    SetVisible(data, isBehind || seen.x < 0.0f || seen.x > 1.0f || seen.y < 0.0f || seen.y > 1.0f);

    UIMarker& marker = *data.marker.As<UIMarker>();
    if (data.isVisible) {
        const Vector2 viewport{seen.x, seen.y};
        const Vector3 player = camera.WorldToViewportPoint(_playerTransform->Position());
        marker.SetScreenPosition(isBehind ? Vector2::One - viewport : viewport, {player.x, player.y});
    }
    if (data.type == MarkerType::Faction) {
        const bool isNear = distance <= _unitModel->detectionRadius * FlagReadingShare;
        data.marker.As<FlagMarker>()->SetKnown(isNear ? ShipMarkerState::Known : ShipMarkerState::Unknown);
    }
    marker.SetDistance(distance);
}

bool MarkersController::IsOffScreen(Vector3 position) const {
    return _screenManager->IsPointOffScreen(_screenManager->WorldToCanvasPosition(position));
}

std::optional<float> MarkersController::HoldFillWithOre() const {
    if (!_playerHold || _playerHold->GetAmount(Holding::HoldResourceType::Ore) <= 0) {
        return std::nullopt;
    }
    const int capacity = _playerHold->Capacity();
    return capacity > 0 ? Math::Clamp01(_playerHold->UsedVolume() / static_cast<float>(capacity)) : 0.0f;
}

} // namespace Corvane::Markers
