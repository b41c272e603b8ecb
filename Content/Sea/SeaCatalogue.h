#pragma once

#include "Content/Sea/SeaLook.h"

#include <string_view>
#include <vector>

namespace Engine {
class JsonReader;
} // namespace Engine

namespace Content {

/// A material for Sky.glsl from an entry of colours: "low", "high", "glow", "glowPlace" (bearing and elevation, in
/// radians), "cloud", "cloudShade", "peak" and "peakHeight".
Engine::MaterialPtr ReadSky(const Engine::JsonReader& data);

/// The looks of the seas and the materials that they share. Reach it with `PerRun<SeaCatalogue>()`.
struct SeaCatalogue {
    std::vector<SeaLook> looks;

    /// For particles that lie on the water, which dissolve into lace as their alpha falls.
    Engine::MaterialPtr foam;
    Engine::MaterialPtr swirl;
    Engine::MaterialPtr waterline;

    SeaCatalogue();

    /// "Tropical", "Misty" or "Volcanic". Throws DataError for a name that the data lacks.
    const SeaLook& Look(std::string_view name) const;
};

} // namespace Content
