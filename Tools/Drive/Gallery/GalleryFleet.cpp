/*
 * Builds three still scenes of ships, cannons and sea objects for the camera. Each scene calls
 * AddStage for sea, sunlight and camera, then places its models on a grid by name. Ships go
 * through Launch, which dresses a plain model in sails, flag and cannons; BreakUp then turns such
 * a ship into its wreck. Where names are put together from lists, combinations without a model
 * leave their place empty.
 */
#include "Tools/Drive/Gallery/GalleryFleet.h"

#include "Content/Sea/SeaCatalogue.h"
#include "Content/Sea/Seascape.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Game/Layers.h"

#include <algorithm>
#include <cmath>

namespace Drive {

using namespace Engine;
using namespace Content;

namespace {

// The strings are parts of asset names: family gives "Ship_Player_Brig", faction the picture
// "Factions/Dutch" and cannon the model "Cannon_Mid_1".
struct Squadron {
    std::string_view family;
    std::string_view faction;
    Color sails;
    std::string_view cannon;
};

constexpr std::array Squadrons{Squadron{"Player", "Player", Color::Hex(0xFFFBF0), "Mid_1"},
                               Squadron{"Pirate", "Corvane", Color::Hex(0x55505C), "Fire_2"},
                               Squadron{"Civil", "Dutch", Color::Hex(0xF2DDB0), "Mid_0"},
                               Squadron{"Gold", "Special", Color::Hex(0xFFF6DC), "Long_4"},
                               Squadron{"Boarder", "Spanish", Color::Hex(0xE2574C), "Grapeshot_3"},
                               Squadron{"Ram", "British", Color::Hex(0x9CC2F0), "Multi_1"}};

// The order sets the rows of the fleet, from the nearest to the farthest.
constexpr std::array Classes{"Boat", "Tartane", "Sloop", "Brigantine", "Brig", "Frigate", "Galleon", "ShipOfTheLine"};

// The camera looks at the focus from the given distance, tilted down by pitch degrees.
void AddStage(Vector3 focus, float pitch, float distance) {
    const SeaLook& look = PerRun<SeaCatalogue>().Look("Tropical");
    AddSea(look);
    // Scaled with the distance, so that shadows reach past the focus: 512 for a camera 320 away.
    AddSunlight(look).shadowDistance = distance * 1.6f;
    ShaderValues::Global().SetFloat("_FogScale", 0.0f);

    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    // As wide as on a 3:4 screen on a narrower one too, so that the line-ups are not cut off at the sides.
    constexpr float Field = 35.0f;
    constexpr float NarrowestWhole = 0.75f;
    // On a 9:16 screen the aspect is 0.5625 and the factor 1.33, which opens the vertical field
    // from 35 to about 45.6 degrees. At 3:4 or wider it stays 1. The tangent is what gets scaled,
    // since the visible width grows with it and not with the angle.
    const float widening = std::max(NarrowestWhole / camera.Aspect(), 1.0f);
    camera.fieldOfView = 2.0f * std::atan(std::tan(Field * 0.5f * Math::Deg2Rad) * widening) * Math::Rad2Deg;
    camera.backgroundColor = look.fogColor;
    camera.cullingMask = Corvane::Layers::OnScreen;
    const Quaternion rotation = Quaternion::Euler(pitch, 0, 0);
    camera.GetTransform().SetPositionAndRotation(focus + rotation * Vector3::Back * distance, rotation);
}

Transform& Place(std::string model, Vector3 position, float yaw) {
    // Loaded before the name is moved into the new object, which leaves the string unfit for a
    // lookup.
    const ModelNode& root = Model::Load(model);
    GameObject& object = GameObject::Create(std::move(model));
    root.AddTo(object);
    object.GetTransform().SetPositionAndRotation(position, Quaternion::Euler(0, yaw, 0));
    return object.GetTransform();
}

void Show(Transform& model, std::string_view node, bool isShown) {
    model.Require(node).GetGameObject().SetActive(isShown);
}

// These values sit on the ship's own renderer, so ships of the same model can differ in color and
// state.
ShaderValues& ValuesOf(Transform& ship, std::string_view node) {
    return ship.Require(node).GetComponent<MeshRenderer>()->overrides;
}

// The wreck is part of the ship model and has to be hidden on a whole ship.
Transform& Launch(const Squadron& squadron, std::string model, Vector3 position, float yaw) {
    Transform& ship = Place(std::move(model), position, yaw);
    Show(ship, "Wreck", false);
    ValuesOf(ship, "Sails").SetColor(Material::ColorId, squadron.sails);
    const Sprite flag(fmt::format("Factions/{}", squadron.faction));
    ValuesOf(ship, "FlagMesh").SetTexture(Material::MainTextureId, flag.GetTexture());
    // Done after Place has turned the ship, or that turn would carry the flag round with it.
    ship.Require("Flag").SetForward(Vector3::Right);

    const ModelNode& cannon = Model::Load(fmt::format("Cannon_{}", squadron.cannon));
    for (const std::string_view deck : {"UpperDeck", "LowerDeck"}) {
        // Each child of a deck marks the place of one cannon, so the model decides how many guns a
        // ship carries. The carriage is shown on the upper deck only.
        for (Transform* spot : ship.Require(deck).Children()) {
            // The cannon has to be added first: the carriage and the renderers handled below come
            // with it.
            cannon.AddTo(spot->GetGameObject());
            Show(*spot, "Carriage", deck == "UpperDeck");
            for (const Ref<MeshRenderer>& part : spot->GetComponentsInChildren<MeshRenderer>()) {
                part->castsShadows = false;
            }
        }
    }
    return ship;
}

void BreakUp(Transform& ship) {
    // Undoes Launch's choice: the wreck is shown and every other direct child hidden, along with
    // what hangs on it.
    for (Transform* part : ship.Children()) {
        part->GetGameObject().SetActive(part->GetGameObject().Name() == "Wreck");
    }
    // For three pieces along runs -1, 0, 1: they lie at z -1.8, 0 and 1.8, and roll by -10, 10 and
    // -10 degrees. A fourth would follow at 3.6.
    for (float along = -1.0f; Transform * piece : ship.Require("Wreck").Children()) {
        piece->SetLocalPosition({0, -0.9f, along * 1.8f});
        piece->SetLocalEulerAngles({along * -7.0f, along * 6.0f, 10.0f - 20.0f * std::abs(along)});
        along += 1.0f;
    }
}

} // namespace

void AddFleet() {
    constexpr float ColumnPitch = 23.0f;
    AddStage({58, 0, 66}, 50.0f, 320.0f);
    // Six columns 23 apart span x from 0 to 115, which is why the stage is centred on 58.
    for (float x = 0.0f; const Squadron& squadron : Squadrons) {
        // The gap grows by 3.6 a row, so the rows lie at 0, 14, 31.6, 52.8 and so on, before the
        // shift of -15.
        for (float z = 0.0f, gap = 14.0f; const char* hullClass : Classes) {
            if (std::string model = fmt::format("Ship_{}_{}", squadron.family, hullClass); Model::Exists(model)) {
                Launch(squadron, std::move(model), {x, 0, z - 15.0f}, 136.0f);
            }
            // Advances even when the model does not exist, which keeps each class in one row
            // across all families.
            z += gap;
            gap += 3.6f;
        }
        x += ColumnPitch;
    }
}

void AddShipStates() {
    AddStage({0, 3, -5}, 34.0f, 100.0f);
    // Sets every value on hull, yards and sails alike, so that the three parts show the same
    // state. An empty list leaves the ship as launched.
    const auto launch = [](Vector3 position, std::initializer_list<std::pair<ShaderProperty, float>> values) {
        Transform& ship = Launch(Squadrons.front(), "Ship_Player_Brigantine", position, 128.0f);
        for (const auto& [property, value] : values) {
            ValuesOf(ship, "Hull").SetFloat(property, value);
            ValuesOf(ship, "Yards").SetFloat(property, value);
            ValuesOf(ship, "Sails").SetFloat(property, value);
        }
        // A pointer, because the lambda's deduced return type would drop a reference and try to
        // copy the Transform.
        return &ship;
    };
    launch({-10, 0, -29}, {});
    launch({8, 0, -29}, {{"_Damage", 0.8f}, {"_WindDisp", 0.0f}});
    BreakUp(*launch({15, 0, 35}, {}));
    launch({-12, 0, -3}, {{"_UpSail", 1.0f}});
    launch({-15, 0, 35}, {{"_ForSale", 1.0f}, {"_BuyShip", 0.45f}});
    launch({11, 0, -3}, {{"_Damage", 0.4f}, {"_Burn", 0.7f}});
}

void AddArsenal() {
    constexpr int Tiers = 6;
    AddStage({7, 0, -4}, 45.0f, 46.0f);
    for (float z = 0.0f; const char* family : {"Mid", "Long", "Fire", "Thick", "Grapeshot", "Multi"}) {
        for (int tier = 0; tier < Tiers; ++tier) {
            // Families are rows 3 apart and tiers columns 2.8 apart, so a missing tier leaves its
            // column free and the others stay in line.
            if (std::string model = fmt::format("Cannon_{}_{}", family, tier); Model::Exists(model)) {
                Place(std::move(model), {2.8f * tier, 0.3f, z}, 125.0f);
            }
        }
        z -= 3.0f;
    }
    const std::array afloat{"Buoy",
                            "Pickup_Barrel",
                            "Pickup_Chest",
                            "Pickup_Gem",
                            "Pickup_Crate",
                            "Pickup_CrateOre",
                            "Pickup_BarrelGold",
                            "Pickup_ChestGold",
                            "Pickup_CrateGold"};
    for (int index = 0; const char* model : afloat) {
        // Five to a row: index 7 is row 1, column 2, at x 7.1 and z 5.
        const int row = index / 5;
        Place(model, {-0.5f + 3.8f * static_cast<float>(index % 5), 0, 12.0f - 7.0f * static_cast<float>(row)}, 0.0f);
        ++index;
    }
    // Starts at 12.6 to stay clear of the second row of floating things, whose fourth and last one
    // stands at 10.9.
    for (float x = 12.6f;
         const char* model : {"Projectile_Default", "Projectile_Fire", "Projectile_Mortar", "Anchor"}) {
        Place(model, {x, 2.5f, 3.0f}, 0.0f);
        x += 1.4f;
    }
}

} // namespace Drive
