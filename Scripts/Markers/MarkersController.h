#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Rect.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Interfaces/IMarkerTarget.h"

#include <optional>
#include <vector>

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

namespace Engine {
class Collider;
class RectTransform;
class SpriteRenderer;
} // namespace Engine

namespace Corvane::Markers {

class Marker;
class UIMarker;
class WorldMarker;

/// What the HUD keeps for one marked target.
struct MarkerData {
    Engine::Ref<Marker> marker;
    MarkerType type = MarkerType::None;
    bool isVisible = false;
    float scale = 1.0f;
    bool emphasized = false;
    /// The solid body of a ship or fort, whose picture markers at the edge, pointers and arrows keep off while it is on
    /// screen.
    Engine::Ref<Engine::Collider> body;
};

/// Shows where the things are that the player cannot see: flags and icons at the screen's edge, and pointers around
/// the ship.
class MarkersController final : public Engine::Component {
public:
    PoolingSystem::MarkersPool* markersPool = nullptr;
    float directionalMarkerHideDistance = 50.0f; ///< An arrow goes once its target is on screen and this near.
    Engine::Sprite buildingMarkerIcon;
    /// The HUD's own controls, which markers at the edge make way for while they show.
    std::vector<Engine::Ref<Engine::RectTransform>> keepClearOf;
    float edgeMarkerGap = 12.0f; ///< Between markers at the edge, and between them and the controls.
    /// The nearest targets out of view that get a marker at the edge; a crowd of them would wall in the sea.
    size_t mostEdgeMarkers = 3;
    /// The share of a marked ship's box, rigging included, that has to be on screen for it to count as in view.
    float seenShare = 0.3f;
    /// Whose shown children, the bars and buttons over the ships, the pointers around the ship keep off.
    Engine::Ref<Engine::Transform> worldWidgets;
    /// Controls that show near our ship, such as the hint to let go under her, which the pointers keep off too.
    std::vector<Engine::Ref<Engine::RectTransform>> pointersKeepOff;

    void Construct(UISystem::Screens::ScreenManager& screenManager) { _screenManager = &screenManager; }

    /// Until this is called, targets are refused.
    void Init(const Units::Data::UnitModel* model, Engine::Ref<Engine::Transform> playerTransform,
              Engine::Ref<Holding::Hold> playerHold);
    void AddMarker(Engine::Ref<Interfaces::IMarkerTarget> target);
    void RemoveMarker(Engine::Ref<Interfaces::IMarkerTarget> target);
    void SetSuppressed(bool suppressed);

private:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Dress(Marker& marker, const Interfaces::IMarkerTarget& target);
    void UpdateDirectional(MarkerData& data, Engine::Vector3 position, float distance) const;
    void UpdateWorld(MarkerData& data, const WorldMarkerRule& rule, Engine::Vector3 position, float distance) const;
    void UpdateEdge(MarkerData& data, Engine::Vector3 position, float distance, bool isAllowed) const;
    /// How far the farthest target may be that still has a marker at the edge this frame.
    float EdgeMarkerReach();
    /// Where the camera shows it, with z below zero when it is behind the camera.
    Engine::Vector3 InView(Engine::Vector3 position) const;
    /// Whether a target is out of view, for a marker at the edge: its middle is off the screen, and its hull, if it has
    /// one, shows less than a share of its rigged box on the screen and no more than its marker would cover. A ship
    /// whose middle has just crossed the edge still fills the corner, and a flag beside it would point at what the
    /// player sees.
    bool IsOutOfView(const MarkerData& data, Engine::Vector3 position) const;
    /// Whether what shows of a ship, in pixels, is wider and taller than her marker at the edge would be. A ship near
    /// the camera, at the foot of a tall screen, has a box far larger than the screen shows of her, and a flag there
    /// would stand on her.
    bool ShowsMoreThanItsMarker(const MarkerData& data, const Engine::Rect& onScreen) const;
    /// Moves the pointers of targets that lie in nearly one direction outwards, one beyond the other, the nearest
    /// target's innermost, and off the structures' signs on the water, the ships in view and their bars; notes what
    /// they cover on the canvas.
    void LayOutPointers();
    /// Notes what the ships in view and the widgets over them cover on the canvas, for the pointers to keep off.
    void NotePointersObstacles();
    /// Notes what the marked ships and forts on screen cover on the canvas, with their rigging, what shows at the edge
    /// of those out of view, and the ships that have just lost their markers but still show, such as a wreck going
    /// down.
    void NoteBodiesInView();
    /// Moves the tutorial's arrows out along their bearing, off the ships noted in view, which they would hide.
    void LayOutArrows();
    /// What a body covers on the canvas with its rigging, unless part of it is behind the camera.
    std::optional<Engine::Rect> OnCanvas(const Engine::Collider& body);
    /// Spreads the markers at the edge so that none hides another, a control, a pointer or a ship on screen; the
    /// nearest targets keep their place. One that is still shrinking away vanishes at once where another now stands.
    void LayOutEdgeMarkers();
    bool IsOffScreen(Engine::Vector3 position) const;
    /// What a frame's layout notes at most on the canvas while this many targets are marked.
    size_t LayoutRoom(size_t markers) const;
    /// How full the hold is, in 0..1; nothing while it carries no ore.
    std::optional<float> HoldFillWithOre() const;

    UISystem::Screens::ScreenManager* _screenManager = nullptr;
    Engine::OrderedMap<Engine::Ref<Interfaces::IMarkerTarget>, MarkerData> _markers;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _signs; ///< The pictures on the water of the scene's zones.
    const Units::Data::UnitModel* _unitModel = nullptr;
    Engine::Ref<Engine::Transform> _playerTransform;
    Engine::Ref<Engine::Collider> _playerBody; ///< Our own hull, looked for again when the ship is changed.
    Engine::Ref<Holding::Hold> _playerHold;
    bool _suppressed = false;
    // Of this frame, by distance; kept to spare allocations.
    std::vector<std::pair<float, Engine::Ref<UIMarker>>> _edgeMarkersShown;
    std::vector<Engine::Ref<UIMarker>> _edgeMarkersLeaving; ///< Hidden, but not yet shrunk away.
    std::vector<std::pair<float, Engine::Ref<WorldMarker>>> _pointersShown;
    std::vector<Engine::Vector3> _pointerIcons;
    std::vector<float> _edgeDistances;
    std::vector<Engine::Rect> _layoutTaken; ///< On the canvas, by the controls, pointers and markers placed so far.
    std::vector<Engine::Rect> _pointerObstacles;        ///< On the canvas: the ships in view and the widgets over them.
    std::vector<Engine::Ref<WorldMarker>> _arrowsShown; ///< Of this frame.
    /// The bodies of targets whose markers are gone while they still show: a ship sinks for a while after its death.
    std::vector<Engine::Ref<Engine::Collider>> _departedBodies;
};

} // namespace Corvane::Markers
