/*
 * Builds the layer for markers and the four kinds of marker that stand on it or in the world. Flag
 * and icon markers are canvas widgets and share BuildEdgeMarker. World and directional markers are
 * sprites on a child called Pointer: each sprite sits at a fixed distance along it, so turning the
 * pointer swings them round the ship. MarkersController gets its markers from the pool in
 * HudCatalogue, which is given these builders.
 */
#include "Content/Hud/Markers.h"

#include "Content/Hud/HudCatalogue.h"
#include "Content/Kit/Kit.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/PerRun.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Markers;

namespace {

/// Keeps the markers clear of the counters and the wind dial above and the helm and the cargo bar below.
constexpr Insets EdgeMargin{100.0f, 480.0f, 100.0f, 760.0f};

// World units from the ship's middle, outside the longest hull.
constexpr float PlateDistance = 19.0f;
constexpr float ArrowDistance = 13.0f;

template <class T>
T& BuildEdgeMarker(GameObject& object) {
    const auto root = Kit::Root(object);
    T& marker = root.Add<T>();
    marker.margin = EdgeMargin;
    // The text box spans 52 to 108 units below the centre, which clears the flag's edge at 45.5.
    marker.distanceText =
        Kit::Label(root, "Distance").FontSize(Kit::SmallestText).Size(200.0f, 56.0f).At(Anchor::Center, 0.0f, -80.0f);
    return marker;
}

/// A picture that is seen through sails and land. Higher layers lie on top.
SpriteRenderer& AddPicture(Transform& parent, std::string name, std::string_view sprite, float distance, float size,
                           int layer) {
    GameObject& object = parent.GetGameObject().CreateChild(std::move(name));
    object.GetTransform().SetLocalPosition(Vector3::Forward * distance);
    auto& picture = object.AddComponent<SpriteRenderer>();
    picture.sprite = Sprite(sprite);
    picture.size = Vector2::One * size;
    picture.facing = SpriteRenderer::Facing::Camera;

    // Each picture needs a material of its own, because the next line shifts its queue; on a
    // common one the shifts would add up and the layers would be lost.
    const MaterialPtr material = Material::Create("Marker");
    material->state.queue += layer;
    picture.SetMaterial(material);
    return picture;
}

SpriteRenderer& AddArrow(Transform& pointer, float distance, float size, Color color) {
    SpriteRenderer& arrow = AddPicture(pointer, "Arrow", "Markers/Pointer", distance, size, 1);
    // Overrides the camera facing set by AddPicture, so that the arrow keeps the direction of its
    // pointer.
    arrow.facing = SpriteRenderer::Facing::Flat;
    arrow.color = color;
    return arrow;
}

} // namespace

MarkersController& AddMarkers(Kit::Parent screen) {
    auto& markers = Kit::Box(screen, "Markers").Fill().Add<MarkersController>();
    markers.markersPool = &PerRun<HudCatalogue>().markersPool;
    markers.buildingMarkerIcon = Sprite("Markers/Building");
    return markers;
}

FlagMarker& BuildFlagMarker(GameObject& object) {
    constexpr Vector2 FlagSize{112.0f, 77.0f};
    auto& marker = BuildEdgeMarker<FlagMarker>(object);
    // Seven units wider than the flag on every side: 126 by 91 around 112 by 77.
    Kit::Panel(object, "Edge", Kit::Skin::Plain)
        .Size(FlagSize.x + 14.0f, FlagSize.y + 14.0f)
        .Tint(Kit::Palette::Outline)
        ->borderScale = 0.35f;
    // The flag starts hidden with the unknown sign of equal size in its place, so swapping the two
    // leaves the layout alone.
    const auto flag = Kit::Icon(object, "Flag", {}).Size(FlagSize.x, FlagSize.y).Hidden();
    marker.icon = flag;
    marker.iconGO = flag;
    marker.unknownGO = Kit::Icon(object, "Unknown", "Factions/Unknown").Size(FlagSize.x, FlagSize.y);
    return marker;
}

UIMarker& BuildIconMarker(GameObject& object) {
    auto& marker = BuildEdgeMarker<UIMarker>(object);
    // The icon is a child of the plate and leaves 22 units of it free all round.
    marker.icon = Kit::Icon(Kit::Icon(object, "Plate", "Markers/Plate", 128.0f), "Icon", {}, 84.0f);
    return marker;
}

WorldMarker& BuildWorldMarker(GameObject& object) {
    auto& marker = object.AddComponent<WorldMarker>();
    Transform& pointer = object.CreateChild("Pointer").GetTransform();
    marker.pointer = pointer;

    SpriteRenderer& glow = AddPicture(pointer, "Outline", "Kit/Rays", PlateDistance, 15.0f, 0);
    glow.color = Kit::Palette::Gold;
    marker.outline = glow.GetGameObject();
    marker.outline->SetActive(false);
    // Centred 23.6 units out with a half size of 1.9, the arrow begins at 21.7, while the plate
    // reaches 22.4. The plate's higher layer hides the overlap, so the two look joined.
    AddArrow(pointer, PlateDistance + 4.6f, 3.8f, Kit::Palette::Cream);
    AddPicture(pointer, "Plate", "Markers/Plate", PlateDistance, 6.8f, 2);
    marker.iconSprite = AddPicture(pointer, "Icon", {}, PlateDistance, 4.8f, 3);
    return marker;
}

DirectionalMarker& BuildDirectionalMarker(GameObject& object) {
    auto& marker = object.AddComponent<DirectionalMarker>();
    // Has to be set before the next line, which dereferences it.
    marker.pointer = object.CreateChild("Pointer").GetTransform();
    marker.iconSprite = AddArrow(*marker.pointer, ArrowDistance, 6.0f, Kit::Palette::Gold);
    return marker;
}

} // namespace Content
