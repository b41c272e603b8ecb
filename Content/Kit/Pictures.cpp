/*
 * Makes the pictures of the kit: icons, backdrops, sliced images, bars, rings and a burst of
 * sparkles. Most start from a Box or an Icon and then change how the image is drawn. Bars scale
 * the borders of their art to the height asked for, and AddBarFill can lay further fills on the
 * same track.
 */
#include "Content/Kit/Pictures.h"

#include "Content/Kit/Containers.h"
#include "Content/Kit/Texts.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/UI/UiParticles.h"

namespace Content::Kit {

using namespace Engine;

namespace {

// In the pixels of the bar's two pictures.
constexpr float TrackHeight = 64.0f;
// Scaled with the bar's height before use, as are the borders of both pictures.
constexpr float TrackRim = 9.0f;
constexpr float FillHeight = 48.0f;

} // namespace

Piece<Image> Icon(Parent parent, std::string name, std::string_view sprite, float size) {
    auto& image = Box(parent, std::move(name)).Size(size).Add<Image>();
    image.SetSprite(Sprite(sprite));
    image.preserveAspect = true;
    return image;
}

// Takes touches even when the colour is transparent, so that they don't reach what lies behind.
Piece<Image> Backdrop(Parent parent, std::string name, Color color) {
    auto& image = Box(parent, std::move(name)).Fill().Add<Image>();
    image.SetColor(color);
    image.raycastTarget = true;
    return image;
}

Piece<Image> AddSliced(Parent target, std::string_view sprite, Insets border) {
    auto& image = target->Add<Image>();
    image.SetSprite(Sprite(sprite));
    image.type = ImageType::Sliced;
    image.border = border;
    return image;
}

Piece<Image> Divider(Parent parent) {
    return Icon(parent, "Divider", "Kit/Divider").Size(900.0f, 48.0f);
}

// The label is made before the fill because AddBarFill looks for it in order to lift it on top. A
// height of 96 gives a border scale of 96 / 64 = 1.5 and a font size of 57.6, unless SmallestText
// is larger.
Piece<Image, BarParts> Bar(Parent parent, std::string name, Tone tone, float height) {
    const auto track =
        AddSliced(Box(parent, std::move(name)).Size(800.0f, height), "Kit/Track", {TrackHeight / 2.0f, 0.0f});
    track->borderScale = height / TrackHeight;
    const auto label = Label(track, "Label").Fill({Gap, -Gap}).FontSize(std::max(SmallestText, height * 0.6f));
    return {*track, {AddBarFill(track, "Fill", Palette::Of(tone)), label}};
}

// The bar must have its height by now, as the fill is measured from it once. At 96 the rim is 9 *
// 96 / 64 = 13.5, the fill 96 - 27 = 69 high and its border scale 69 / 48, about 1.44.
Piece<Image> AddBarFill(Parent bar, std::string name, Color color) {
    const float rim = TrackRim * bar->Size().y / TrackHeight;
    const auto fill = AddSliced(Box(bar, std::move(name)).Fill(rim), "Kit/Fill", {FillHeight / 2.0f, 0.0f}).Tint(color);
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Sliced;
    fill->borderScale = fill.Rect().Size().y / FillHeight;
    // Keeps the words in front of every fill, including ones added later. The child is found by
    // its name, and a bar without one is left as it is.
    if (const Ref<Transform> label = bar->Find("Label")) {
        label->SetAsLastSibling();
    }
    return fill;
}

// The ring is inset by 4% of the size, so 8 on each side at 200, which leaves a rim of the disc
// visible.
Piece<Image, RingParts> ProgressRing(Parent parent, std::string name, Tone tone, float size) {
    const auto disc = Icon(parent, std::move(name), "Kit/Disc", size).Tint(Palette::Shade);
    const auto ring = Icon(disc, "Fill", "Kit/Ring").Fill(size * 0.04f).Tint(Palette::Of(tone));
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    return {*disc, {ring}};
}

// Nothing shows until the caller plays it. Each play throws 10 stars at once, and unscaled time
// keeps them moving while the game's time is stopped.
Piece<ParticleSystem> Sparkles(Parent parent, std::string name, Color color) {
    const auto box = Box(parent, std::move(name)).Loose();
    auto& stars = box.Add<ParticleSystem>();
    stars.playsOnEnable = false;
    stars.usesUnscaledTime = true;
    stars.space = ParticleSystem::Space::Local;
    stars.duration = 0.05f;
    stars.bursts = {{0.0f, 10}};
    stars.shape = ParticleSystem::Shape::Circle;
    stars.shapeRotation = Quaternion::Euler({90.0f, 0.0f, 0.0f});
    stars.radius = 30.0f;
    stars.startLifetime = {0.35f, 0.6f};
    stars.startSpeed = {250.0f, 600.0f};
    stars.startSize = {40.0f, 76.0f};
    stars.spin = {-180.0f, 180.0f};
    stars.drag = 4.0f;
    stars.startColor = color;
    stars.otherStartColor = Color::White;
    // Each star starts at half size, is largest a quarter of the way through its life and shrinks
    // to nothing, so none vanishes abruptly.
    stars.sizeOverLifetime = Curve({{0.0f, 0.5f}, {0.25f, 1.0f}, {1.0f, 0.0f}});
    stars.sprite = Sprite("Kit/Sparkle");
    box.Add<UiParticles>();
    return stars;
}

} // namespace Content::Kit
