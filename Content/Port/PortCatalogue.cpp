/*
 * Loads the port's camera settings and makes one decoration config for each key under "looks". A
 * config joins the water, colours and shadow of the named sea with the sun's direction, the fog's
 * reach and the model from the port's own data. The harbour and the sky are not built here, only
 * wrapped in a template that can build them later.
 */
#include "Content/Port/PortCatalogue.h"

#include "Content/Sea/SeaCatalogue.h"
#include "Content/Sea/Seascape.h"
#include "Engine/Core/JsonReader.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/PerRun.h"

namespace Content {

using namespace Engine;

namespace {

Transform& BuildDecor(GameObject& object, std::string_view model, const MaterialPtr& sky) {
    AddScenery(object.CreateChild("Harbour"), model);
    AddSky(object.CreateChild("Sky"), sky);
    return object.GetTransform();
}

/// A share of the picture, above 0 and up to all of it.
float ReadShare(const JsonReader& camera, std::string_view key) {
    const float share = camera.Get<float>(key);
    // Written as a negation so that NaN fails too, as its comparisons are false. A share of 1
    // passes, while 0 and 1.2 do not.
    if (!(share > 0.0f && share <= 1.0f)) {
        camera[key].Fail("expected a share above 0 and up to 1");
    }
    return share;
}

Corvane::Port::PortLocationDecorConfig ReadLook(const std::string& locationKey, const JsonReader& data) {
    const SeaLook& sea = PerRun<SeaCatalogue>().Look(data.Get<std::string>("sea"));
    // The captures are read now and stored in the lambda, because the template may run after data
    // is gone. The sky is thus read once and shared by the decors built from this template.
    const auto build = [model = data.Get<std::string>("model"), sky = ReadSky(data["sky"])](
                           GameObject& object) -> Transform& { return BuildDecor(object, model, sky); };
    // The template is named after the sea and not the location: "Tropical" gives "TropicalDecor",
    // so two locations on one sea have templates of the same name.
    return {.locationKey = locationKey,
            .waterMaterial = sea.water,
            .decorTemplate = {sea.name + "Decor", build},
            .lightingParams = {.sunOrient = data.Get<Vector3>("sunOrient"),
                               .sunColor = sea.light.color,
                               .fogColor = sea.fogColor,
                               .shadowHardness = sea.shadowHardness,
                               .fogMinDistance = data.Get<float>("fogMinDistance"),
                               .fogScale = data.Get<float>("fogScale")}};
}

} // namespace

PortCatalogue::PortCatalogue() {
    const JsonReader data = JsonReader::Load("Data/Port.json");
    cameraPosition = data["camera"].Get<Vector3>("position");
    harbourPosition = data.Get<Vector3>("harbourPosition");
    cameraPadding = data["camera"].Get<float>("padding");
    tallWidthShare = ReadShare(data["camera"], "tallWidthShare");
    squatWidthShare = ReadShare(data["camera"], "squatWidthShare");
    frameScale = data["camera"].Get<Vector3>("frameScale");
    frameOffset = data["camera"].Get<Vector3>("frameOffset");
    for (const std::string& locationKey : data["looks"].Keys()) {
        decorations.configs.push_back(ReadLook(locationKey, data["looks"][locationKey]));
    }
}

} // namespace Content
