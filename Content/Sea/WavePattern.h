#pragma once

#include "Engine/Render/Picture.h"

namespace Content {

/// The repeating picture from which the sea's shader builds every wave, so that it needs next to no arithmetic.
/// Red and green are the slope of a swell that runs along x, alpha is its height, and blue is a net of thin lines
/// for foam and for light on the sea bed.
Engine::Picture PaintWavePattern();

} // namespace Content
