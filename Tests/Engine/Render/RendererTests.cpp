/*
 * Draws small scenes in a hidden graphics context and checks pixels, draw calls and triangle
 * counts. The fixture's camera maps world x and z at height 0 straight onto pixels, so that
 * expected colours can be read off the positions of things. Most tests capture a picture, change
 * one thing and capture again; statistics belong to the latest capture and must be read before the
 * next one. Tests that swap in a cheaper form of a mesh compare both the picture and its cost.
 */
#include "Engine/Core/AssetFiles.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/HiddenContext.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Model.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Quad.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Sun.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/Scene/Screen.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {

using namespace Engine;

namespace {

constexpr Color32 Red = Color32::From(Color::Red);
constexpr Color32 Green = Color32::From(Color::Green);
constexpr Color32 Blue = Color32::From(Color::Blue);
constexpr Color32 Black = Color32::From(Color::Black);
constexpr Color32 White = Color32::From(Color::White);

/// A camera 100 above the origin looks straight down, with +z up the screen and a pixel to each unit at height 0.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        // At 90 degrees a camera 100 up sees 100 units each way along z, which is half of 200
        // pixels: one pixel a unit, with the origin at pixel (50, 100). The camera exists already,
        // because member initializers run before this body.
        Screen::SetSize({100, 200});
        camera->fieldOfView = 90.0f;
    }

    static GameObject& ObjectAt(Vector3 position) {
        GameObject& object = GameObject::Create("Thing");
        object.GetTransform().SetPosition(position);
        return object;
    }

    static Camera& AddCameraAbove() {
        GameObject& object = ObjectAt({0, 100, 0});
        object.GetTransform().SetEulerAngles({90, 0, 0});
        return object.AddComponent<Camera>();
    }

    MeshRenderer& AddTile(Vector3 position, Color color, std::string_view shader = "Glow") {
        // Each tile gets a material of its own, so that setting its colour leaves the others
        // alone, but they share one mesh.
        auto& tile = ObjectAt(position).AddComponent<MeshRenderer>(tileMesh, std::vector{Material::Create(shader)});
        tile.GetMaterial()->SetColor("_Color", color);
        return tile;
    }

    Color32 Seen(const Picture& picture, Vector3 point) const {
        // Projects the point with the fixture's camera, so it must lie in view, and the picture
        // must be that camera's.
        const Vector3 pixel = camera->WorldToScreenPoint(point);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    int DrawCalls() {
        renderer.Capture();
        return renderer.LastFrameStats().drawCalls;
    }

    // Declared before the renderer, so that the context is there when the renderer is made and
    // outlives it at the end.
    HiddenContext context;
    Renderer renderer;
    Ref<Camera> camera = AddCameraAbove();
    // Two triangles, 20 units a side; counts in the tests below build on this.
    MeshPtr tileMesh = Mesh::CreatePlane({20, 20});
};

TEST_F(RendererTest, DrawsThingsWhereTheCameraSaysTheyAre) {
    AddTile({30, 0, 0}, Color::Red);
    AddTile({0, 0, 70}, Color::Green);
    // Half the height of the view in units, so the orthographic camera maps height 0 to the same
    // pixels as the perspective one, and both passes share their expectations.
    camera->orthographicSize = 100.0f;
    for (const bool isOrthographic : {false, true}) {
        camera->isOrthographic = isOrthographic;
        const Picture picture = renderer.Capture();
        EXPECT_EQ(picture.At(80, 100), Red);
        EXPECT_EQ(picture.At(50, 170), Green);
        EXPECT_EQ(picture.At(20, 100), Black);
        EXPECT_LT(Vector3::Distance(camera->WorldToScreenPoint({30, 0, 70}), {80, 170, 100}), 0.01f);
        EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint({80, 170, 100}), {30, 0, 70}), 0.01f);
        const auto [origin, direction] = camera->ScreenPointToRay({80, 170});
        // Follows the ray down to y = 0: the height of its origin divided by its fall per unit is
        // the length to go.
        EXPECT_LT(Vector3::Distance(origin + direction * (origin.y / -direction.y), {30, 0, 70}), 0.01f);
        // A point above the camera lies behind it, which a negative depth must tell.
        EXPECT_LT(camera->WorldToViewportPoint({0, 150, 0}).z, 0.0f);
    }
}

TEST_F(RendererTest, ShowsOnlyTheNearestFrontFacesOnItsLayers) {
    struct Case {
        const char* name;
        std::function<void(MeshRenderer&)> change;
        Color32 expected;
    };
    const std::vector<Case> cases = {
        {"above", [](MeshRenderer&) {}, Red},
        {"below",
         [](MeshRenderer& tile) {
             tile.GetTransform().SetPosition({0, -5, 0});
         },
         Blue},
        {"face down",
         [](MeshRenderer& tile) {
             tile.GetTransform().SetEulerAngles({180, 0, 0});
         },
         Blue},
        {"mirrored",
         [](MeshRenderer& tile) {
             // A negative scale reverses the winding of the triangles; the tile must still count
             // as facing up.
             tile.GetTransform().SetLocalScale({-1, 1, 1});
         },
         Red},
        {"masked", [](MeshRenderer& tile) { tile.GetGameObject().SetLayer(Layer{3}); }, Blue},
        {"disabled", [](MeshRenderer& tile) { tile.SetEnabled(false); }, Blue},
        {"overridden", [](MeshRenderer& tile) { tile.overrides.SetColor("_Color", Color::Green); }, Green},
        {"fading",
         [](MeshRenderer& tile) { tile.overrides.SetColor("_Color", Color::Red.WithAlpha(0.2f)); },
         {51, 0, 204}},
    };
    camera->cullingMask = {Layer::Default};
    // Lies below the tile under test, so blue shows wherever that one is hidden, turned away or
    // left out.
    AddTile(Vector3::Zero, Color::Blue);
    for (const auto& [name, change, expected] : cases) {
        MeshRenderer& tile = AddTile({0, 5, 0}, Color::Red);
        change(tile);
        EXPECT_EQ(renderer.Capture().At(50, 100), expected) << name;
        tile.GetGameObject().Destroy();
        // A frame passes after the destruction, so that the tile is gone before the next case puts
        // its own in the same place.
        RunFrames();
    }
}

TEST_F(RendererTest, AMaterialsOwnValueWinsOverTheGlobalOne) {
    const MaterialPtr material = AddTile(Vector3::Zero, Color::White, "Solid").GetMaterial();
    // Fog from distance 0 with this scale covers the tile fully at 100 units, so the pixel shows
    // the fog colour alone.
    ShaderValues::Global().SetFloat("_FogMinDistance", 0.0f);
    ShaderValues::Global().SetFloat("_FogScale", 1.0f);
    ShaderValues::Global().SetColor("_FogColor", Color::Green);
    EXPECT_EQ(renderer.Capture().At(50, 100), Green);
    // From here on the material holds its own value for the name, and the global green no longer
    // reaches it.
    material->SetColor("_FogColor", Color::Red);
    EXPECT_EQ(renderer.Capture().At(50, 100), Red);
}

TEST_F(RendererTest, ShadowsFallAwayFromTheSunEvenFromOutOfView) {
    AddTile(Vector3::Zero, Color::Gray, "Solid").GetTransform().SetLocalScale({10, 1, 10});
    // At a height of 40 the camera sees only 30 units to each side, so a roof from x = -70 to -50
    // is out of view and shows itself by its shadow alone.
    MeshRenderer& roof = AddTile({-60, 40, 0}, Color::Gray, "Solid");
    // The light falls at 45 degrees towards +x, so the shadow moves as far sideways as it falls:
    // 40 units, from x = -60 to -20.
    ObjectAt(Vector3::Zero).AddComponent<Sun>().GetTransform().SetEulerAngles({45, 90, 0});

    const Picture picture = renderer.Capture();
    const Color32 lit = Seen(picture, {20, 0, 0});
    EXPECT_LT(Seen(picture, {-20, 0, 0}).r, lit.r - 25);
    // The shadow ends at z = 10. Beyond it the ground must match the lit colour exactly, since any
    // difference would be the ground shading itself.
    for (int z = 15; z < 95; ++z) {
        ASSERT_EQ(Seen(picture, {-20, 0, static_cast<float>(z)}), lit) << "the ground shades itself at " << z;
    }
    // With the roof casting nothing, the same point must be as bright as the open ground, which
    // shows that the dark came from the roof.
    roof.castsShadows = false;
    EXPECT_EQ(Seen(renderer.Capture(), {-20, 0, 0}), lit);
}

TEST_F(RendererTest, AHundredCopiesOfAModelCostNoMoreDrawCallsThanOne) {
    ObjectAt(Vector3::Zero).AddComponent<Sun>().GetTransform().SetEulerAngles({60, 0, 0});
    // The name is the first listed file's without its two endings, so stem() is taken twice:
    // "X.glb.gz" becomes "X.glb", then "X".
    const ModelNode& model =
        Model::Load(std::filesystem::path(AssetFiles::List("Models").at(0)).stem().stem().string());
    const auto addCopy = [&](float z) {
        GameObject& copy = ObjectAt({0, 0, z});
        // Brings the diagonal of the model's bounds to 5 units whatever its own size, so that all
        // hundred copies, 0.5 apart, fit into the view.
        copy.GetTransform().SetLocalScale(Vector3::One * (5.0f / model.GetBounds().Size().Magnitude()));
        model.AddTo(copy);
        for (const Ref<MeshRenderer> part : copy.GetComponentsInChildren<MeshRenderer>()) {
            // A material and a shade for each copy, so that the copies must share draw calls in
            // spite of their different colours.
            part->MakeMaterialUnique()->SetColor("_Color", Color::White.Shaded(1.0f - z / 200.0f));
        }
    };
    addCopy(0.0f);
    // What one copy costs, its shadow included; the hundred are measured against this.
    const int drawCalls = DrawCalls();
    const int triangles = renderer.LastFrameStats().triangles;
    ASSERT_GT(triangles, 0);

    for (int copy = 1; copy < 100; ++copy) {
        addCopy(0.5f * static_cast<float>(copy));
    }
    addCopy(-1000.0f); // Out of view.
    EXPECT_EQ(DrawCalls(), drawCalls);
    // Exactly a hundred times one copy: no copy in view is lost, and the one far away adds
    // nothing.
    EXPECT_EQ(renderer.LastFrameStats().triangles, triangles * 100);
}

TEST_F(RendererTest, ACasterWhoseShadowCannotReachTheViewIsLeftOut) {
    AddTile(Vector3::Zero, Color::Gray, "Solid").GetTransform().SetLocalScale({30, 1, 30});
    ObjectAt(Vector3::Zero).AddComponent<Sun>().GetTransform().SetEulerAngles({45, 90, 0});
    renderer.Capture();
    // The count for the ground alone, to which a caster's shadow adds the tile's two triangles.
    const int alone = renderer.LastFrameStats().triangles;

    struct Case {
        Vector3 position;
        bool shadowsTheView;
    };
    // The light moves a shadow towards +x by as much as the caster is high. From {-90, 40, 40} it
    // reaches the ground at x = -50, on the edge of the view; from {-40, 60, 80} at x = 20, well
    // inside; from {60, 5, 40} at 65, farther out.
    const std::vector<Case> cases = {
        {{-90, 40, 40}, true}, // Up-sun and high enough for its shadow to fall into the view.
        {{-40, 60, 80}, true}, // The same, nearer.
        {{60, 5, 40}, false},  // Down-sun: its shadow falls away from the view.
        {{65, -20, 0}, false}, // Below all that the view shows.
    };
    for (const auto& [position, shadowsTheView] : cases) {
        MeshRenderer& caster = AddTile(position, Color::Gray, "Solid");
        // Two units wide, small enough to stay out of the camera's view at each of these places.
        caster.GetTransform().SetLocalScale(Vector3::One * 0.1f);
        renderer.Capture();
        // Out of the camera's view, a caster adds only its shadow's triangles.
        EXPECT_EQ(renderer.LastFrameStats().triangles, alone + (shadowsTheView ? 2 : 0))
            << position.x << ", " << position.y << ", " << position.z;
        caster.GetGameObject().Destroy();
        RunFrames();
    }
}

TEST_F(RendererTest, AMeshInColumnsLooksTheSameAndDrawsOnlyTheColumnsInView) {
    // A strip twice as wide as the view, of squares in eight colours, standing over a floor that it shades.
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    // Forty squares of 5 units cover x from -100 to 100.
    for (int square = 0; square < 40; ++square) {
        const auto first = static_cast<uint32_t>(vertices.size());
        const float x = -100.0f + 5.0f * static_cast<float>(square);
        const Color32 color = std::array{Red, Green, Blue, White, Red, Blue, Green, White}[square % 8];
        for (const Vector2 corner : {Vector2{0, -10}, Vector2{0, 10}, Vector2{5, 10}, Vector2{5, -10}}) {
            vertices.push_back({.position = {x + corner.x, 0, corner.y}, .color = color});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    const MeshPtr whole = Mesh::Create(std::move(vertices), std::move(indices));
    const MeshPtr columned = whole->InColumns(12.0f);
    ASSERT_EQ(columned->Indices().size(), whole->Indices().size());
    // 200 units in columns of at most 12 need at least 17, as 200 / 12 = 16.7.
    EXPECT_GE(columned->Columns().size(), 17);
    // Asking again with the same width gives the same mesh object, not a second copy.
    EXPECT_EQ(columned, whole->InColumns(12.0f));

    AddTile({0, -2, 0}, Color::White, "Solid").GetTransform().SetLocalScale({10, 1, 10});
    ObjectAt(Vector3::Zero).AddComponent<Sun>().GetTransform().SetEulerAngles({60, 30, 0});
    auto& strip = ObjectAt({0, 4, 0}).AddComponent<MeshRenderer>(whole, std::vector{Material::Create("Solid")});
    // Swaps the mesh on one and the same object, so that both forms are drawn with equal material,
    // place and light. The statistics are read after the capture that they describe.
    const auto draw = [&](const MeshPtr& mesh, float x) {
        strip.mesh = mesh;
        strip.GetTransform().SetPosition({x, 4, 0});
        Picture picture = renderer.Capture();
        return std::tuple(std::move(picture), renderer.LastFrameStats());
    };
    // Both ends out of view, one end, all of it, and back again.
    for (const float x : {60.0f, 0.0f, 200.0f, -40.0f}) {
        const auto [wholePicture, wholeCost] = draw(whole, x);
        const auto [columnedPicture, columnedCost] = draw(columned, x);
        // The sizes are compared first, because the comparison of raw pixels below relies on 100 *
        // 200 of them in each picture.
        EXPECT_EQ(columnedPicture.Size(), wholePicture.Size());
        EXPECT_TRUE(
            std::ranges::equal(std::span(columnedPicture.Data(), 100 * 200), std::span(wholePicture.Data(), 100 * 200)))
            << "at " << x;
        EXPECT_EQ(columnedCost.drawCalls, wholeCost.drawCalls) << "at " << x;
        // From x = 100 to 300 the whole strip is out of view, so there are no columns in view to
        // choose among and both forms cost the same.
        if (x == 200.0f) {
            EXPECT_EQ(columnedCost.triangles, wholeCost.triangles);
        } else {
            EXPECT_LT(columnedCost.triangles, wholeCost.triangles - 20) << "at " << x;
        }
    }
}

TEST_F(RendererTest, ALargeMeshInColumnsLeavesOutItsFarSidesAndLooksTheSame) {
    // A field of closed boxes in eight colours, wider than the view, turned so that their sides show.
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    const auto addFace = [&](Vector3 corner, Vector3 across, Vector3 up, Color32 color) {
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const Vector3 point : {corner, corner + up, corner + up + across, corner + across}) {
            vertices.push_back({.position = point, .color = color});
        }
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    // Twenty boxes in a row and ten rows, 12 triangles each: 2400 in all, of which the columned
    // form must keep at least 2000.
    for (int box = 0; box < 200; ++box) {
        const Vector3 low{-100.0f + 10.0f * static_cast<float>(box % 20), 0.0f,
                          -40.0f + 8.0f * static_cast<float>(box / 20)};
        const Vector3 x{6, 0, 0};
        const Vector3 y{0, 3, 0};
        const Vector3 z{0, 0, 5};
        const Color32 color = std::array{Red, Green, Blue, White, Red, Blue, Green, White}[box % 8];
        // Each face clockwise as seen from outside.
        addFace(low, x, z, color);     // Bottom.
        addFace(low + y, z, x, color); // Top.
        addFace(low, y, x, Blue);      // Front, towards -z.
        addFace(low + z, x, y, Green); // Back.
        addFace(low, z, y, Red);       // Left.
        addFace(low + x, y, z, White); // Right.
    }
    const MeshPtr whole = Mesh::Create(std::move(vertices), std::move(indices));
    const MeshPtr columned = whole->InColumns(12.0f);
    ASSERT_GE(columned->Indices().size() / 3, 2000);

    // Lit by the default sun, which casts no shadows: the view alone.
    const MaterialPtr material = Material::Create("Solid");
    auto& field = ObjectAt({0, 20, 0}).AddComponent<MeshRenderer>(whole, std::vector{material});
    const auto draw = [&](const MeshPtr& mesh) {
        field.mesh = mesh;
        Picture picture = renderer.Capture();
        return std::tuple(std::move(picture), renderer.LastFrameStats());
    };
    struct Case {
        Vector3 angles;
        Vector3 scale;
        Cull cull;
    };
    // The turns show different sides of the boxes, while a scale with one negative factor and a
    // change of culling each swap which faces are drawn. The choice of what to leave out must
    // follow both.
    const Case cases[] = {
        {{30, 20, 0}, {1, 1, 1}, Cull::Back},  {{-35, 150, 10}, {1, 1, 1}, Cull::Back},
        {{30, 20, 0}, {-1, 1, 1}, Cull::Back}, // Mirrored.
        {{30, 20, 0}, {1, 1, 1}, Cull::Front}, {{-35, 150, 10}, {1, -2, 1}, Cull::Front},
    };
    for (const auto& [angles, scale, cull] : cases) {
        field.GetTransform().SetEulerAngles(angles);
        field.GetTransform().SetLocalScale(scale);
        material->state.cull = cull;
        const auto [wholePicture, wholeCost] = draw(whole);
        const auto [columnedPicture, columnedCost] = draw(columned);
        const std::span wholePixels(wholePicture.Data(), 100 * 200);
        // At least a quarter of the 20000 pixels must show something; two empty pictures would be
        // equal as well.
        EXPECT_GT(std::ranges::count_if(wholePixels, [](Color32 pixel) { return pixel != Black; }), 5000);
        EXPECT_TRUE(std::ranges::equal(std::span(columnedPicture.Data(), 100 * 200), wholePixels))
            << angles.x << ", " << angles.y << ", " << scale.x << ", " << scale.y << ", " << static_cast<int>(cull);
        EXPECT_EQ(columnedCost.drawCalls, wholeCost.drawCalls);
        // Of the boxes in view, at least two faces each are turned away.
        EXPECT_LT(columnedCost.triangles, wholeCost.triangles * 3 / 4);
    }
}

TEST_F(RendererTest, AMeshIsDrawnAtItsCoarsestLevelThatStraysByLessThanAPixelOrTheGroundByTwo) {
    // A unit spans 100 pixels one unit before the camera. The tile's levels stray by half a unit and by two.
    const auto plane = [](int cells) { return Mesh::CreatePlane({20, 20}, {cells, cells}); };
    const auto partsOf = [](const MeshPtr& mesh) { return std::vector(mesh->Parts()); };
    const MeshPtr fine = plane(8);
    // The full mesh has 8 * 8 * 2 = 128 triangles, its levels 32 and 2, so a triangle count tells
    // which one was drawn.
    const MeshPtr tile =
        Mesh::Create(fine->Vertices(), fine->Indices(), partsOf(fine), {{plane(4), 0.5f}, {plane(1), 2.0f}});
    auto& shown = ObjectAt(Vector3::Zero).AddComponent<MeshRenderer>(tile, std::vector{Material::Create("Glow")});
    struct Case {
        float depth; ///< Of the tile below the camera.
        float scale;
        int triangles;
        bool isGround = false;
    };
    // A level's error on screen is its stray times the scale times 100 over the depth. At 300 and
    // four times the size, the coarsest would be 2 * 4 * 100 / 300 = 2.67 pixels off, the middle
    // one 0.67, so 32 triangles are drawn; at a quarter of the size the coarsest is only 0.17 off.
    const Case cases[] = {
        {50, 1, 128},       // Half a unit would be 1.33 pixels.
        {90, 1, 32},        // 0.55 pixels.
        {250, 1, 32},       // Two units would be 0.8 pixels.
        {300, 1, 2},        // 0.67 pixels.
        {300, 4, 32},       // The same tile four times as large.
        {300, 0.25f, 2},    // And a quarter as large.
        {20, 1, 128, true}, // Half a unit would be 2.5 pixels.
        {50, 1, 32, true},  // 1.33 pixels.
        {150, 1, 2, true},  // Two units would be 1.33 pixels.
    };
    for (const auto& [depth, scale, triangles, isGround] : cases) {
        // The camera is 100 up, so this places the tile at the wanted depth, below the ground for
        // depths over 100.
        shown.GetTransform().SetPosition({0, 100 - depth, 0});
        shown.GetTransform().SetLocalScale(Vector3::One * scale);
        shown.isGround = isGround;
        renderer.Capture();
        EXPECT_EQ(renderer.LastFrameStats().triangles, triangles)
            << "at a depth of " << depth << ", " << scale << (isGround ? ", ground" : "");
    }
    shown.isGround = false;

    // The levels are drawn in columns too.
    shown.mesh = tile->InColumns(5.0f);
    ASSERT_EQ(shown.mesh->Levels().size(), 2);
    EXPECT_FALSE(shown.mesh->Levels()[0].mesh->Columns().empty());
    shown.GetTransform().SetLocalScale(Vector3::One);
    // A depth of 90 again, where the middle level is chosen; the whole tile is in view, so no
    // column of it is left out.
    shown.GetTransform().SetPosition({0, 10, 0});
    renderer.Capture();
    EXPECT_EQ(renderer.LastFrameStats().triangles, 32);

    const MeshPtr unlike = Mesh::CreatePlane({1, 1});
    // The full mesh is divided into two parts here and the level is a plain plane, which must be
    // refused.
    EXPECT_THROW(Mesh::Create(fine->Vertices(), fine->Indices(), {{0, 6}, {6, 6}}, {{unlike, 1.0f}}),
                 std::invalid_argument);
    // Levels must come in order of growing stray; 2 before 0.5 is refused.
    EXPECT_THROW(Mesh::Create(fine->Vertices(), fine->Indices(), {}, {{plane(4), 2.0f}, {plane(1), 0.5f}}),
                 std::invalid_argument);
}

TEST_F(RendererTest, EffectsOfOneMaterialShareADrawCall) {
    std::vector<Ref<Transform>> movers;
    for (const float x : {-30.0f, 0.0f, 30.0f}) {
        auto& particles = ObjectAt({x, 0, 60}).AddComponent<ParticleSystem>();
        particles.startSize = 20.0f;
        particles.startColor = Color::Red;
        particles.Emit(3);

        auto& trail = ObjectAt({x, 0, 0}).AddComponent<TrailRenderer>();
        trail.width = 20.0f;
        trail.color = Color::Green;
        movers.push_back(trail.GetTransform());

        auto& line = ObjectAt({x, 0, -60}).AddComponent<LineRenderer>();
        // The positions count from the object, so the line runs from z = -60 to -40.
        line.usesWorldSpace = false;
        line.positions = {Vector3::Zero, {0, 0, 20}};
        line.width = 6.0f;
        line.color = Color::Blue;
    }
    // The trails need this frame at their starting place, so that the move below draws them out
    // from z = 0 to 30.
    RunFrames();
    for (const Ref<Transform> mover : movers) {
        mover->SetPosition(mover->Position() + Vector3{0, 0, 30});
    }
    RunFrames();

    const Picture picture = renderer.Capture();
    // One call for all the particles, one for the trails and one for the lines, although each kind
    // has three objects.
    EXPECT_EQ(renderer.LastFrameStats().drawCalls, 3);
    for (const float x : {-30.0f, 0.0f, 30.0f}) {
        EXPECT_GT(Seen(picture, {x, 0, 60}).r, 240);
        EXPECT_GT(Seen(picture, {x, 0, 15}).g, 240);
        EXPECT_EQ(Seen(picture, {x, 0, -50}), Blue);
        // The line is 6 wide and reaches 3 to each side, so 5 aside is background.
        EXPECT_EQ(Seen(picture, {x + 5, 0, -50}), Black);
    }
}

TEST_F(RendererTest, TexturesStandUprightAndFollowTheirEdits) {
    // Nearest filtering keeps the four texels plain: each fills a quarter of the sprite, 20 units
    // a side.
    const TexturePtr texture = Texture::Create(Picture({2, 2}, Blue), {TextureFilter::Nearest});
    auto& sprite = ObjectAt(Vector3::Zero).AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite(texture);
    sprite.size = {40, 40};
    for (const auto& [facing, color] :
         {std::pair(SpriteRenderer::Facing::Flat, Red), {SpriteRenderer::Facing::Camera, Green}}) {
        sprite.facing = facing;
        // Texel (1, 1) must show at the upper right, towards +x and +z. Its colour differs in each
        // pass, so a picture drawn from the pixels of the pass before would fail.
        texture->EditPixels().At(1, 1) = color;
        const Picture picture = renderer.Capture();
        EXPECT_EQ(Seen(picture, {10, 0, 10}), color);
        EXPECT_EQ(Seen(picture, {-10, 0, 10}), Blue);
        EXPECT_EQ(Seen(picture, {10, 0, -10}), Blue);
    }
}

TEST_F(RendererTest, TheOverlayKeepsItsOrderClipsAndJoinsNeighbours) {
    // Half way up to the camera the tile looks twice as large and covers pixels 30 to 70 across
    // and 80 to 120 up.
    AddTile({0, 50, 0}, Color::White);
    DrawList::OnOverlay().Add(camera.Get(), [](DrawList& list) {
        DrawStyle style{Material::Shared("Sprite").get()};
        // Centre and half axes: this covers pixels 40 to 60 across and 90 to 110 up.
        list.AddQuads(style, QuadCorners({50, 100, 500}, {10, 0}, {0, 10}, Color::Red));
        // Added later, so it lies over the red in spite of its different z; on the overlay only
        // the order counts.
        list.AddQuads(style, QuadCorners({55, 100, 900}, {5, 0}, {0, 10}, Color::Green));
        // Cuts the blue quad off at height 95, so row 94 is blue and row 95 still shows what was
        // drawn before.
        style.clip = Rect{0, 0, 100, 95};
        list.AddQuads(style, QuadCorners({50, 100}, {10, 0}, {0, 10}, Color::Blue));
    });
    const Picture picture = renderer.Capture();
    EXPECT_EQ(picture.At(45, 95), Red);
    EXPECT_EQ(picture.At(55, 95), Green);
    EXPECT_EQ(picture.At(55, 94), Blue);
    EXPECT_EQ(picture.At(65, 100), White);
    // The tile, the red and green quads joined into one call, and the blue one, whose clip sets it
    // apart.
    EXPECT_EQ(renderer.LastFrameStats().drawCalls, 3);
}

TEST_F(RendererTest, ACameraDrawsIntoATextureThatIsShownAndReadBack) {
    AddTile({0, 0, 10}, Color::Red).GetGameObject().SetLayer(Layer{1});
    Camera& baker = AddCameraAbove();
    baker.targetTexture = Texture::CreateTarget({32, 32}, true);
    baker.isOrthographic = true;
    // 40 units over 32 pixels, so the tile from z = 0 to 20 fills rows 16 to 31 of the texture and
    // the lower half stays clear.
    baker.orthographicSize = 20.0f;
    baker.cullingMask = {Layer{1}};
    baker.backgroundColor = Color::Clear;
    // The main camera leaves out what the baker sees, so red can reach the screen only by way of
    // the texture.
    camera->cullingMask = ~baker.cullingMask;
    camera->backgroundColor = Color::Blue;
    auto& sprite = ObjectAt(Vector3::Zero).AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite(baker.targetTexture);
    sprite.facing = SpriteRenderer::Facing::Flat;
    sprite.size = {100, 100};

    // A second camera that draws into a texture must not take the place of the main one.
    EXPECT_EQ(Camera::Main(), camera);
    const Picture screen = renderer.Capture();
    EXPECT_EQ(Seen(screen, {0, 0, 40}), Red);
    EXPECT_EQ(Seen(screen, {0, 0, -40}), Blue);

    // The process number keeps test runs side by side from writing to the same file.
    const std::string path = testing::TempDir() + fmt::format("corvane-baked-{}.png", getpid());
    renderer.Capture(baker).SavePng(path);
    const Picture baked = Picture::Load(path);
    std::filesystem::remove(path);
    ASSERT_EQ(baked.Size(), (Vector2Int{32, 32}));
    EXPECT_EQ(baked.At(16, 24), Red);
    // The clear background must come through drawing, reading back and the file as an alpha of 0.
    EXPECT_EQ(baked.At(16, 8).a, 0);
}

TEST_F(RendererTest, EdgesAreSmoothUnlessTheWindowsFramesComeTooSlowly) {
    // A white square turned a little on black: its edges are all steps, and only smoothing puts greys on them.
    AddTile(Vector3::Zero, Color::White).GetTransform().SetEulerAngles({0, 12, 0});
    const auto greysAfter = [&](int framesPerSecond, int seconds) {
        Runtime::SetTargetFrameRate(framesPerSecond);
        for (int frame = 0; frame < framesPerSecond * seconds; ++frame) {
            // Frames have to be drawn to the window at the given rate, since that is what the
            // renderer judges by; the capture afterwards shows the state it has come to.
            RunFrames();
            renderer.DrawToWindow(Screen::Size());
        }
        const Picture picture = renderer.Capture();
        int greys = 0;
        for (int y = 0; y < picture.Size().y; ++y) {
            for (int x = 0; x < picture.Size().x; ++x) {
                // Counts pixels that are neither nearly black nor nearly white; on a white square
                // over black only smoothed edges give such values.
                greys += picture.At(x, y).r > 24 && picture.At(x, y).r < 232 ? 1 : 0;
            }
        }
        return greys;
    };
    // The square's outline is about 80 pixels long, and every step of it softens.
    EXPECT_GT(greysAfter(30, 2), 40);
    EXPECT_EQ(greysAfter(20, 2), 0);
    EXPECT_GT(greysAfter(60, 6), 40);
}

TEST_F(RendererTest, SmoothingLeavesFlatColoursAndStraightEdgesAsTheyAre) {
    // Covers rows 90 to 109, so the upper edge of the tile runs between rows 109 and 110.
    AddTile({0.5f, 0, 0}, Color::White);
    camera->backgroundColor = Color::Blue;
    const Picture picture = renderer.Capture();
    EXPECT_EQ(picture.At(50, 100), White);
    EXPECT_EQ(picture.At(5, 5), Blue);
    // Along the middle of a long straight edge there is no step to soften, so both sides keep nearly their own.
    EXPECT_GE(picture.At(50, 109).b, 250);
    // White and blue are both full in the blue channel, so the red one shows how far the two sides
    // have mixed: by less than a tenth.
    EXPECT_GE(picture.At(50, 109).r, 232);
    EXPECT_LE(picture.At(50, 110).r, 24);
}

TEST_F(RendererTest, TheSeaIsTheSameWithoutItsRainProgramOnceTheRingsHaveFaded) {
    MeshRenderer& sea = AddTile(Vector3::Zero, Color::White, "Sea");
    sea.GetTransform().SetLocalScale({10, 1, 10});
    const MaterialPtr water = sea.GetMaterial();
    water->SetTexture("_Shore", Texture::Create(Picture({1, 1}, Black))); // Open water, far from any surf.
    for (const std::string_view color : {"_DeepColor", "_OpenColor", "_ShallowColor", "_BedColor"}) {
        // With one colour for all the depths of the water, the rings have to show by the white
        // sheen.
        water->SetColor(ShaderProperty(color), Color::Blue);
    }
    water->SetColor("_SheenColor", Color::White);
    // The largest difference in any channel of any pixel, so that a single deviating pixel is
    // enough to be noticed. Both pictures must have the same size.
    const auto largestDifference = [](const Picture& one, const Picture& other) {
        int largest = 0;
        for (int y = 0; y < one.Size().y; ++y) {
            for (int x = 0; x < one.Size().x; ++x) {
                const Color32 a = one.At(x, y);
                const Color32 b = other.At(x, y);
                largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        return largest;
    };

    ShaderValues::Global().SetFloat("_Raindrops", 0.0f);
    // No frame runs between these captures, so _Raindrops is all that changes from one to the
    // next.
    const Picture dry = renderer.Capture();
    ShaderValues::Global().SetFloat("_Raindrops", 1.0f);
    EXPECT_GT(largestDifference(renderer.Capture(), dry), 40) << "no rings in a downpour";
    // The last moment of a shower, in the rainy program, against the first without it: no step shows.
    ShaderValues::Global().SetFloat("_Raindrops", 1e-6f);
    EXPECT_LE(largestDifference(renderer.Capture(), dry), 1);
    ShaderValues::Global().SetFloat("_Raindrops", 0.0f);
    // Back at exactly 0 the picture must equal the first one to the last bit, so nothing of the
    // rain is left behind.
    EXPECT_EQ(largestDifference(renderer.Capture(), dry), 0);
}

TEST_F(RendererTest, EveryShaderCompiles) {
    ObjectAt(Vector3::Zero).AddComponent<Sun>().GetTransform().SetEulerAngles({60, 0, 0});
    MeshRenderer& tile = AddTile(Vector3::Zero, Color::White);
    for (const std::filesystem::path file : AssetFiles::List("Shaders")) {
        // Takes only the files directly in the folder; those in folders below it are not drawn by
        // themselves.
        if (file.extension() == ".glsl" && file.parent_path() == "Shaders") {
            tile.SetMaterial(Material::Create(file.stem().string()));
            EXPECT_GT(DrawCalls(), 0) << file;
            // Its defaults leave a specialised uniform at 0, which is drawn with a program of its own.
            const Shader& shader = tile.GetMaterial()->GetShader();
            // The entries are indices into Parameters(). Each value stays at 1 for the rest of the
            // loop, so later programs are drawn with the earlier parameters switched on as well.
            for (const size_t parameter : shader.Specialized()) {
                tile.GetMaterial()->SetFloat(shader.Parameters()[parameter].property, 1.0f);
                EXPECT_GT(DrawCalls(), 0) << file << " with " << shader.Parameters()[parameter].name;
            }
        }
    }
}

} // namespace

} // namespace Tests
