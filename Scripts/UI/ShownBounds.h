#pragma once

#include "Engine/Core/Rect.h"

#include <optional>

namespace Engine {
class Transform;
}

namespace Corvane::UI {

/// Grows the screen box around what a part of the interface and its children show: their boxes may be far larger
/// than what is drawn in them. What is switched off, shrunk away or faded out counts for nothing.
void AddShownBounds(const Engine::Transform& part, std::optional<Engine::Rect>& bounds);

} // namespace Corvane::UI
