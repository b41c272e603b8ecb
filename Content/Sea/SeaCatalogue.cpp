/*
 * Builds the materials of the sea and the named looks that a scene can choose from. The
 * constructor paints one wave texture, gives it to the foam, swirl and waterline materials, and
 * passes it on to the water of every look read from the data file. Look then finds a look by its
 * name, which is its key in that file.
 */
#include "Content/Sea/SeaCatalogue.h"

#include "Content/Sea/WavePattern.h"
#include "Engine/Core/DataError.h"
#include "Engine/Core/JsonReader.h"
#include "Engine/Render/Texture.h"

#include <algorithm>

namespace Content {

using namespace Engine;

namespace {

constexpr std::string_view LooksFile = "Data/SeaLooks.json";
constexpr ShaderProperty WavesId = "_Waves";

// Each look gets a water material of its own, so its colours do not affect the other looks; only
// the wave texture is shared.
MaterialPtr ReadWater(const JsonReader& data, const TexturePtr& waves) {
    MaterialPtr water = Material::Create("Sea");
    water->SetTexture(WavesId, waves);
    water->SetColor("_DeepColor", data.Get<Color>("deep"));
    water->SetColor("_OpenColor", data.Get<Color>("open"));
    water->SetColor("_ShallowColor", data.Get<Color>("shallow"));
    water->SetColor("_BedColor", data.Get<Color>("bed"));
    water->SetColor("_SheenColor", data.Get<Color>("sheen"));
    water->SetColor("_FoamColor", data.Get<Color>("foam"));
    water->SetFloat("_Roughness", data.Get<float>("roughness"));
    water->SetFloat("_Glint", data.Get<float>("glint"));
    return water;
}

SeaLook ReadLook(const std::string& name, const JsonReader& data, const TexturePtr& waves) {
    // Designated initializers must follow the order in which SeaLook declares its members.
    return {.name = name,
            .water = ReadWater(data["water"], waves),
            .sky = ReadSky(data["sky"]),
            .sunOrient = data.Get<Vector3>("sunOrient"),
            .light = {data.Get<Color>("sunColor"), data.Get<Color>("skyColor"), data.Get<Color>("groundColor")},
            .shadowHardness = data.Get<float>("shadowHardness"),
            .fogColor = data.Get<Color>("fogColor"),
            .fogMinDistance = data.Get<float>("fogMinDistance"),
            .fogScale = data.Get<float>("fogScale")};
}

} // namespace

// Stands outside the unnamed namespace, so a sky can also be read from other data with the same
// keys.
MaterialPtr ReadSky(const JsonReader& data) {
    MaterialPtr sky = Material::Create("Sky");
    sky->SetColor("_LowColor", data.Get<Color>("low"));
    sky->SetColor("_HighColor", data.Get<Color>("high"));
    sky->SetColor("_GlowColor", data.Get<Color>("glow"));
    // The data gives the place as two numbers, which are widened to the vector that the property
    // takes.
    sky->SetVector3("_GlowPlace", Vector3::FromXY(data.Get<Vector2>("glowPlace")));
    sky->SetColor("_CloudColor", data.Get<Color>("cloud"));
    sky->SetColor("_CloudShadeColor", data.Get<Color>("cloudShade"));
    sky->SetColor("_PeakColor", data.Get<Color>("peak"));
    sky->SetFloat("_PeakHeight", data.Get<float>("peakHeight"));
    return sky;
}

SeaCatalogue::SeaCatalogue()
    : foam(Material::Create("Foam")), swirl(Material::Create("Swirl")), waterline(Material::Create("Waterline")) {
    // Repeat lets the pattern tile, so a surface larger than one picture shows no stretched
    // border.
    const TexturePtr waves = Texture::Create(PaintWavePattern(), {TextureFilter::Linear, TextureWrap::Repeat});
    foam->SetTexture(WavesId, waves);
    swirl->SetTexture(WavesId, waves);
    waterline->SetTexture(WavesId, waves);
    const JsonReader data = JsonReader::Load(LooksFile);
    for (const std::string& name : data.Keys()) {
        // The key serves both to find the data and as the look's name.
        looks.push_back(ReadLook(name, data[name], waves));
    }
}

const SeaLook& SeaCatalogue::Look(std::string_view name) const {
    const auto look = std::ranges::find(looks, name, &SeaLook::name);
    if (look == looks.end()) {
        throw DataError(fmt::format("{}: there is no look named \"{}\"", LooksFile, name));
    }
    // The reference points into the list of looks, so it is good only while the catalogue lives
    // and the list is left alone.
    return *look;
}

} // namespace Content
