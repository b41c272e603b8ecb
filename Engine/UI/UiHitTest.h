#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"

#include <vector>

namespace Engine {

class GameObject;

/// What a finger at a screen point would land on: active, enabled raycast targets that no clip or canvas group
/// rules out, whatever their alpha.
namespace UiHitTest {

/// The frontmost; empty over the open sea.
Ref<GameObject> Top(Vector2 screenPoint);

/// Replaces the list's contents by all of them, front to back.
void All(Vector2 screenPoint, std::vector<Ref<GameObject>>& hits);

} // namespace UiHitTest

} // namespace Engine
