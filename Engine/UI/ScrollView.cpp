/*
 * Slides the content by changing its anchored position within the range that Travel works out
 * afresh from the current sizes. During a drag the content follows the finger, and LateUpdate
 * measures its speed; after the drag, LateUpdate lets it glide on at that speed and draws it back
 * into range. The thumb and OnValueChanged come last in that step, so they also reflect movement
 * made by code.
 */
#include "Engine/UI/ScrollView.h"

namespace Engine {
namespace {

constexpr float GlideDrag = 2.5f;      ///< Per second.
constexpr float SpringRate = 14.0f;    ///< Per second.
constexpr float VelocityRate = 25.0f;  ///< Per second: how quickly the glide forgets the finger's earlier speed.
constexpr float OverpullShare = 0.35f; ///< How much of the finger's way the content follows beyond its ends.
constexpr float RestSpeed = 10.0f;     ///< Canvas units per second.
constexpr float RestDistance = 0.5f;
constexpr float ShortestThumb = 0.08f;

Vector2 ClampInto(Vector2 point, Rect rect) {
    return {Math::Clamp(point.x, rect.x, rect.Max().x), Math::Clamp(point.y, rect.y, rect.Max().y)};
}

// Within the range only drag slows the movement. Beyond it the speed dies down faster and the
// overshoot shrinks exponentially: 100 units without speed become about 37 in a fourteenth of a
// second, however long the frames are.
void GlideAxis(float& position, float& velocity, float min, float max, float seconds) {
    position += velocity * seconds;
    const float rest = Math::Clamp(position, min, max);
    velocity *= std::exp(-(position == rest ? GlideDrag : 2.0f * SpringRate) * seconds);
    position = rest + (position - rest) * std::exp(-SpringRate * seconds);
    // Exponential decay would creep on, so slow movement is cut off, and a tiny overshoot snaps to
    // the end.
    if (std::abs(velocity) < RestSpeed) {
        velocity = 0.0f;
        position = std::abs(position - rest) < RestDistance ? rest : position;
    }
}

} // namespace

Vector2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vector2 position = content->AnchoredPosition();
    // Both axes run against the content: at its rightmost it shows its left end, at its lowest its
    // top.
    return {Math::InverseLerp(travel.Max().x, travel.x, position.x),
            1.0f - Math::InverseLerp(travel.y, travel.Max().y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    const Rect travel = Travel();
    MoveContent({Math::Lerp(travel.Max().x, travel.x, position.x), Math::Lerp(travel.Max().y, travel.y, position.y)});
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragging = true;
    // Measured from where the finger was before this frame's movement, so the first OnDrag follows
    // that movement without jumping by the distance covered earlier.
    _grabOffset = content->AnchoredPosition() - viewport->ScreenToLocal(event.position - event.delta);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_isDragging) {
        const Vector2 pulled = viewport->ScreenToLocal(event.position) + _grabOffset;
        // Within the range both points are the same; a finger 100 units past an end pulls the
        // content 35 past it.
        MoveContent(Vector2::Lerp(ClampInto(pulled, Travel()), pulled, OverpullShare));
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragging = false;
}

void ScrollView::OnDisable() {
    // A disabled component is sent no OnEndDrag, so the drag has to end here.
    _isDragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!_isDragging) {
        Glide(seconds);
    } else if (seconds > 0.0f) {
        // At 50 frames per second each frame goes halfway to the latest speed, so a finger that
        // rests before lifting leaves little glide.
        _velocity =
            Vector2::Lerp(_velocity, (content->AnchoredPosition() - _lastPosition) / seconds, VelocityRate * seconds);
    }
    ShowThumb();
    if (std::exchange(_lastPosition, content->AnchoredPosition()) != content->AnchoredPosition()) {
        OnValueChanged.Raise(NormalizedPosition());
    }
}

Rect ScrollView::Travel() const {
    const Rect window = viewport->LocalRect();
    const Vector2 scale = content->LocalScale().XY();
    const Vector2 size = content->Size() * scale;
    const Vector2 corner = content->LocalPosition().XY() + content->LocalRect().Min() * scale;
    // The anchored position at which the top left corners meet. From there, content 300 high in a
    // window of 100 may rise by 200.
    const Vector2 atTopLeft =
        content->AnchoredPosition() + Vector2{window.x - corner.x, window.Max().y - corner.y - size.y};
    const Vector2 excess{std::max(size.x - window.width, 0.0f), std::max(size.y - window.height, 0.0f)};
    return {atTopLeft.x - excess.x, atTopLeft.y, excess.x, excess.y};
}

void ScrollView::MoveContent(Vector2 position) {
    const Vector2 current = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : current.x, vertical ? position.y : current.y});
}

void ScrollView::Glide(float seconds) {
    const Rect travel = Travel();
    Vector2 position = content->AnchoredPosition();
    if (_velocity == Vector2::Zero && Vector2::Distance(ClampInto(position, travel), position) < RestDistance) {
        return;
    }
    GlideAxis(position.x, _velocity.x, travel.x, travel.Max().x, seconds);
    GlideAxis(position.y, _velocity.y, travel.y, travel.Max().y, seconds);
    MoveContent(position);
}

void ScrollView::ShowThumb() {
    if (!thumb) {
        return;
    }
    const float excess = Travel().height;
    thumb->GetGameObject().SetActive(excess > RestDistance);
    if (excess > RestDistance) {
        // With a viewport of 100 and an excess of 300 the thumb takes a quarter of its track, from
        // 0.75 to 1 at the top.
        const float length = std::max(viewport->Size().y / (viewport->Size().y + excess), ShortestThumb);
        const float bottom = VerticalNormalizedPosition() * (1.0f - length);
        thumb->SetAnchors({0.0f, bottom}, {1.0f, bottom + length});
    }
}

} // namespace Engine
