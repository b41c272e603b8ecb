#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Interfaces/IMarkerTarget.h"

namespace UISystem::Screens {
class ScreenManager;
}

namespace PoolingSystem {
class MarkersPool;
}

namespace Corvane::Units::Data {
class UnitModel;
}

namespace Corvane::Holding {
class Hold;
}

namespace Corvane::Markers {

class Marker;
class UIMarker;

/// What the HUD keeps for one marked target.
struct MarkerData {
    Engine::Ref<Marker> marker;
    MarkerType type = MarkerType::None;
    bool isVisible = false;
    float scale = 1.0f;
    bool emphasized = false;
};

/// Shows where the things are that the player cannot see: flags and icons at the screen's edge, and pointers around
/// the ship.
class MarkersController final : public Engine::Component {
public:
    PoolingSystem::MarkersPool* markersPool = nullptr;
    float directionalMarkerHideDistance = 50.0f; ///< An arrow goes once its target is on screen and this near.
    Engine::Sprite buildingMarkerIcon;

    void Construct(UISystem::Screens::ScreenManager& screenManager) { _screenManager = &screenManager; }

    /// Until this is called, targets are refused.
    void Init(const Units::Data::UnitModel* model, Engine::Ref<Engine::Transform> playerTransform,
              Engine::Ref<Holding::Hold> playerHold);
    void AddMarker(Engine::Ref<Interfaces::IMarkerTarget> target);
    void RemoveMarker(Engine::Ref<Interfaces::IMarkerTarget> target);
    void SetSuppressed(bool suppressed);

private:
    void LateUpdate() override;
    void OnDestroy() override;

    void Dress(Marker& marker, const Interfaces::IMarkerTarget& target);
    void UpdateDirectional(MarkerData& data, Engine::Vector3 position, float distance) const;
    void UpdateWorld(MarkerData& data, const WorldMarkerRule& rule, Engine::Vector3 position, float distance) const;
    void UpdateEdge(MarkerData& data, Engine::Vector3 position, float distance) const;
    /// Moves edge markers that would cover each other apart along the edge.
    void SpreadEdgeMarkers();
    bool IsOffScreen(Engine::Vector3 position) const;
    /// How full the hold is, in 0..1; nothing while it carries no ore.
    std::optional<float> HoldFillWithOre() const;

    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Engine::OrderedMap<Engine::Ref<Interfaces::IMarkerTarget>, MarkerData> _markers;
    const Units::Data::UnitModel* _unitModel = nullptr;
    Engine::Ref<Engine::Transform> _playerTransform;
    Engine::Ref<Holding::Hold> _playerHold;
    bool _suppressed = false;
    std::vector<UIMarker*> _edgeMarkers; ///< Reused by every frame's spreading.
};

} // namespace Corvane::Markers
