#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Tween/Tweens.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

/// The interface's own tweens. Each is filed under the component that it is given.
namespace Tweens {

Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds);
Tween Fade(Ref<Graphic> target, float alpha, float seconds);
Tween Tint(Ref<Graphic> target, Color color, float seconds);
Tween Fill(Ref<Image> target, float amount, float seconds);
Tween Resize(Ref<RectTransform> target, Vector2 sizeDelta, float seconds);
Tween AnchoredMove(Ref<RectTransform> target, Vector2 position, float seconds);

/// These leave the other axis to whoever else moves it.
Tween AnchoredMoveX(Ref<RectTransform> target, float x, float seconds);
Tween AnchoredMoveY(Ref<RectTransform> target, float y, float seconds);

} // namespace Tweens

} // namespace Engine
