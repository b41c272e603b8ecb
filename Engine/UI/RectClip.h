#pragma once

#include "Engine/UI/Widget.h"

namespace Engine {

/// Cuts off, for the eye and the finger, whatever its children put outside its rectangle.
class RectClip final : public Widget {};

} // namespace Engine
