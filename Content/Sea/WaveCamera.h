#pragma once

namespace Engine {
class Drawable;
struct Vector3;
} // namespace Engine

namespace Corvane {
class WaterWavesController;
}

namespace Content {

/// The rig of a small overhead camera that draws the wave layer (the marks of Content/Effects/WaterEffects.h) into a
/// picture for the water's shader, before the main camera draws. It follows what the main camera sees of the water.
Corvane::WaterWavesController& AddWaveCamera(Engine::Drawable& water);

/// The same, held still over a place, for a view that barely moves.
Corvane::WaterWavesController& AddFixedWaveCamera(Engine::Drawable& water, Engine::Vector3 center, float halfWidth);

} // namespace Content
