/*
 * Places an icon and its distance text along the edge of the parent rectangle. SetScreenPosition
 * works in viewport fractions and ends in canvas units from the parent's centre, the units in
 * which MoveWithinMargin then shifts the marker.
 */
#include "Scripts/Markers/UIMarker.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

#include <fmt/format.h>

namespace Corvane::Markers {

using namespace Engine;

namespace {

/// How many steps it takes along one axis to reach the bound that lies ahead.
float StepsToBound(float start, float step, float low, float high) {
    // A step near zero never reaches a bound, so infinity leaves the choice to the other axis.
    // From 0.5 with a step of 0.1, a bound at 0.95 is 4.5 steps away.
    constexpr float LeastStep = 0.0001f;
    return std::abs(step) > LeastStep ? ((step > 0.0f ? high : low) - start) / step : Math::Infinity;
}

} // namespace

void UIMarker::SetIcon(Sprite sprite) {
    icon->SetSprite(std::move(sprite));
}

void UIMarker::SetScreenPosition(Vector2 viewportPosition, Vector2 playerViewport) {
    RectTransform& rect = RectTransform::Of(*this);
    const Vector2 size = rect.ParentRect()->Size();
    const Vector2 step = viewportPosition - playerViewport;
    // The smaller count is the bound met first. It is not capped at 1, so a target well inside the
    // screen is still shown out at the margin.
    const float steps =
        std::min(StepsToBound(playerViewport.x, step.x, margin.left / size.x, 1.0f - margin.right / size.x),
                 StepsToBound(playerViewport.y, step.y, margin.bottom / size.y, 1.0f - margin.top / size.y));
    const Vector2 point = std::isfinite(steps) ? playerViewport + step * steps : playerViewport;
    rect.SetAnchoredPosition((point - Anchor::Center) * size);
}

void UIMarker::MoveWithinMargin(Vector2 offset) {
    RectTransform& rect = RectTransform::Of(*this);
    const Vector2 half = rect.ParentRect()->Size() * 0.5f;
    const Vector2 position = rect.AnchoredPosition() + offset;
    rect.SetAnchoredPosition({Math::Clamp(position.x, margin.left - half.x, half.x - margin.right),
                              Math::Clamp(position.y, margin.bottom - half.y, half.y - margin.top)});
}

void UIMarker::SetDistance(float distance) {
    distanceText->SetText(fmt::format("{0} m", Math::RoundToInt(distance)));
}

} // namespace Corvane::Markers
