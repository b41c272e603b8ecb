/*
 * Builds a gold frame as a child stretched over its parent: Attach creates the rectangle, the
 * widget and the image, then ApplyOutwardMargin pushes the edges outwards.
 */
#include "Scripts/UI/Effects/GoldShineFrame.h"

#include "Engine/Render/Material.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Corvane::UI::Effects {

using namespace Engine;

GoldShineFrame& GoldShineFrame::Attach(RectTransform& parent, std::string name) {
    RectTransform& rect = parent.CreateChild(std::move(name));
    rect.SetAnchors(Vector2::Zero, Vector2::One);
    GoldShineFrame& frame = rect.Add<GoldShineFrame>();
    frame.image = rect.Add<Image>();
    frame.image->SetMaterial(Material::Shared(SourceMaterialResourcePath));
    frame.ApplyOutwardMargin();
    return frame;
}

// With the anchors on the parent's corners, a margin of 2 makes the frame 4 units wider and taller
// than the parent. Call it again after changing outwardMarginPixels.
void GoldShineFrame::ApplyOutwardMargin() {
    const Vector2 margin = Vector2::One * outwardMarginPixels;
    GetRectTransform().SetOffsets(-margin, margin);
}

} // namespace Corvane::UI::Effects
