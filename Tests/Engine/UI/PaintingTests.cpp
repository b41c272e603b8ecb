/*
 * Renders scenes to a picture and checks single pixels, counts of bright pixels or the renderer's
 * statistics. Points are given in canvas units from the centre, and the fixture's At turns them
 * into pixels. Images are drawn without a sprite where colour matters, so full red means drawn and
 * zero means bare background.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/HiddenContext.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectClip.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/WorldText.h"
#include "Tests/Engine/UI/UiTest.h"

namespace Tests {

using namespace Engine;

namespace {

class Painting : public UiTest {
protected:
    Painting() { GameObject::Create("Camera").AddComponent<Camera>(); }

    int RedAt(const Picture& picture, float x, float y) const {
        return picture.At(static_cast<int>(At(x, y).x), static_cast<int>(At(x, y).y)).r;
    }

    static int LitPixels(const Picture& picture) {
        const std::span pixels(picture.Data(), static_cast<size_t>(picture.Size().x * picture.Size().y));
        return static_cast<int>(std::ranges::count_if(pixels, [](Color32 pixel) { return pixel.r > 128; }));
    }

    // Declared before the renderer so that it is created first and destroyed last; the renderer
    // needs a graphics context throughout its life.
    HiddenContext context;
    Renderer renderer{{.samples = 1}};
};

TEST_F(Painting, FillsShowTheRightPart) {
    auto& image = Box(*canvas, "Image", {400, 400}).Add<Image>();
    image.type = ImageType::Filled;
    image.SetFillAmount(0.3f);
    // The image spans -200 to 200, so 0.3 of it is 120 units and straight fills end 80 from the
    // centre. Radial fills start at the top and cover 108 degrees clockwise, which at x = 190 ends
    // near y = -62, between the two points tested. Reversed, they go the other way round.
    const std::tuple<FillMethod, bool, Vector2, Vector2> cases[] = {
        {FillMethod::Horizontal, false, {-90, 0}, {-70, 0}},   {FillMethod::Sliced, true, {90, 0}, {70, 0}},
        {FillMethod::Vertical, false, {0, -90}, {0, -70}},     {FillMethod::Radial360, false, {190, -40}, {190, -80}},
        {FillMethod::Radial360, true, {-190, 190}, {20, 190}},
    };
    for (const auto& [method, isReversed, lit, dark] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", method, isReversed));
        image.fillMethod = method;
        image.reverseFill = isReversed;
        const Picture picture = renderer.Capture();
        EXPECT_EQ(RedAt(picture, lit.x, lit.y), 255);
        EXPECT_EQ(RedAt(picture, dark.x, dark.y), 0);
    }
}

TEST_F(Painting, ChildrenAreFadedAndClipped) {
    RectTransform& window = Box(*canvas, "Window", {200, 200});
    window.Add<RectClip>();
    window.Add<CanvasGroup>().SetAlpha(0.5f);
    Box(window, "Image", {600, 600}).Add<Image>();
    const Picture picture = renderer.Capture();
    // Half of 255 is about 128. The point lies inside the window's edge at 100, the next one just
    // outside it, though the child reaches to 300.
    EXPECT_NEAR(RedAt(picture, 90, 90), 128, 2);
    EXPECT_EQ(RedAt(picture, 110, 90), 0);
}

TEST_F(Painting, AHundredIconsAndLabelsShareTheirDrawCalls) {
    const char* const icons[] = {"Currency/Coins", "Currency/Gems", "Currency/Ore", "Kit/Knob"};
    for (int index = 0; index < 100; ++index) {
        const int row = index / 10;
        RectTransform& cell =
            Box(*canvas, "Cell", {100, 100},
                {static_cast<float>(index % 10) * 120.0f - 600, static_cast<float>(row) * 120.0f - 600});
        cell.Add<Image>().SetSprite(Sprite(icons[index % 4]));
        cell.CreateChild("Label").Add<Text>().SetText(std::to_string(index));
    }
    renderer.Capture();
    // At two triangles a quad, 100 icons make 200 and the 190 digits 380. The bound of 500
    // therefore needs labels as well as icons, so the few draw calls cannot come from missing
    // content.
    EXPECT_GT(renderer.LastFrameStats().triangles, 500);
    EXPECT_LE(renderer.LastFrameStats().drawCalls, 2);
}

TEST_F(Painting, WorldTextShrinksWithDistance) {
    auto& text = GameObject::Create("Sign").AddComponent<WorldText>();
    text.SetText("Ahoy");
    text.GetTransform().SetPosition({0, 0, 5});
    const int close = LitPixels(renderer.Capture());
    text.GetTransform().SetPosition({0, 0, 10});
    // Makes sure there are enough pixels for the ratio below to mean something.
    EXPECT_GT(close, 1000);
    // Twice the distance halves width and height, leaving a quarter of the area; the tolerance is
    // a tenth of that.
    EXPECT_NEAR(LitPixels(renderer.Capture()), close / 4.0, close / 40.0);
}

} // namespace

} // namespace Tests
