#pragma once

#include "Engine/Core/Callback.h"

namespace Engine {
class Transform;
}

namespace Corvane::UI::PopScale {

// How the widgets that follow the world come and go. Each ends the transform's other tweens, and runs in unscaled time.

void In(Engine::Transform& transform, const Engine::Callback<>& onComplete = {});
void Out(Engine::Transform& transform, const Engine::Callback<>& onComplete);
/// Straight to full size.
void Settle(Engine::Transform& transform);

} // namespace Corvane::UI::PopScale
