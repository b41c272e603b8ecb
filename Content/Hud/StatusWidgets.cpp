/*
 * Builds the widgets that show the state of the player's ship: status effects, cargo, speed and
 * wind. The Add functions make a widget under a parent, hand its controller the pieces it will
 * drive, and leave the placing to the caller. The Build functions instead fill an object they are
 * given; two of them serve as templates for the cargo bar.
 */
#include "Content/Hud/StatusWidgets.h"

#include "Content/Hud/HudCatalogue.h"
#include "Content/Kit/Kit.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/UI/StatusEffects/StatusEffectCooldown.h"

namespace Content {

using namespace Engine;
using namespace Corvane::UI;
using namespace Corvane::UI::StatusEffects;

namespace {

// Both the width of the strip and the size of an icon, so that an icon exactly fills the column.
constexpr float EffectSize = 136.0f;

// AddSliced sets the type to Sliced, so Filled has to be set after it. The border it set stays in
// use by the sliced fill method.
Image& BuildCargoSegment(GameObject& object) {
    const auto segment = Kit::AddSliced(Kit::Root(object).Fill(), "Kit/Fill", {24.0f, 0.0f});
    segment->type = ImageType::Filled;
    segment->fillMethod = FillMethod::Sliced;
    return *segment;
}

// The icon starts without a sprite and the label without text. The entry's width follows its
// contents.
RectTransform& BuildCargoEntry(GameObject& object) {
    const auto entry = Kit::AddRow(Kit::Root(object).Height(72.0f), 8.0f).FitWidth();
    Kit::Icon(entry, "Icon", {}, 64.0f);
    Kit::Label(entry, "Amount").Height(72.0f).FitWidth();
    return entry.Rect();
}

} // namespace

Kit::Piece<StatusEffectsHolder> AddStatusStrip(Kit::Parent parent) {
    auto& strip = Kit::Column(parent, "StatusEffects", 16.0f)
                      .Size(EffectSize, 900.0f)
                      .Align(Anchor::Top)
                      .Add<StatusEffectsHolder>();
    strip.uiPool = &PerRun<HudCatalogue>().uiPool;
    return strip;
}

// The layers go from back to front: outline disc, backdrop, grey icon, coloured icon. The backdrop
// is 122 across against 136, so the outline shows around it. The two icons have the same size, so
// wherever the radial fill uncovers the top one, the grey one shows through.
StatusEffectCooldown& BuildStatusEffectIcon(GameObject& object) {
    constexpr float IconSize = 96.0f;
    const auto root = Kit::Root(object).Size(EffectSize);
    auto& cooldown = root.Add<StatusEffectCooldown>();
    Kit::Icon(root, "Edge", "Kit/Disc", EffectSize).Tint(Kit::Palette::Outline);
    cooldown.imageBackColor = Kit::Icon(root, "Backdrop", "Kit/Disc", EffectSize - 14.0f);
    cooldown.imageBack = Kit::Icon(root, "Spent", {}, IconSize).Tint(Color::Hex(0x3A3A4A));
    cooldown.image = Kit::Icon(root, "Left", {}, IconSize);
    cooldown.image->type = ImageType::Filled;
    cooldown.image->fillMethod = FillMethod::Radial360;
    cooldown.image->reverseFill = true;
    cooldown.stackText = Kit::Label(root, "Stacks").Size(110.0f, 64.0f).CenterAt(Anchor::BottomRight, -16.0f, 20.0f);
    return cooldown;
}

// Borrows only the track of a normal bar. Its single fill and its label are hidden, and segments
// made from the template take their place. The bar starts fully transparent.
Kit::Piece<HoldProgress> AddCargoBar(Kit::Parent parent) {
    const auto bar = Kit::Bar(parent, "Cargo", Kit::Tone::Gold, 64.0f).Width(640.0f);
    bar.fill.Hidden();
    bar.label.Hidden();
    auto& cargo = bar.Add<HoldProgress>();
    cargo.group = bar.Add<CanvasGroup>();
    cargo.group->SetAlpha(0.0f);
    // Matches the rim that the bar leaves around its own fill: at a height of 64 that is 9 * 64 /
    // 64 = 9.
    cargo.segmentsContainer = Kit::Box(bar, "Segments").Fill(9.0f);
    cargo.segmentTemplate = {"Segment", BuildCargoSegment};
    cargo.iconRect = Kit::Icon(bar, "Hold", "Hud/Hold", 140.0f).CenterAt(Anchor::Left, -28.0f, 12.0f);
    cargo.amountsContainer = Kit::Row(bar, "Amounts").Size(540.0f, 72.0f).At(Anchor::Top, 0.0f, 76.0f);
    cargo.amountEntryTemplate = {"Amount", BuildCargoEntry};
    return cargo;
}

// The slider is built lying down, 560 long and one TouchSize high, then turned a quarter. The box
// has those two sizes swapped, so it covers the slider as it stands. The value starts at 1.
Kit::Piece<SpeedSliderController> AddSpeedSlider(Kit::Parent parent) {
    constexpr float Length = 560.0f;
    const auto box = Kit::Box(parent, "Speed").Size(Kit::TouchSize, Length);
    const auto slider = Kit::Slider(box, "SpeedSlider", 1.0f).Width(Length);
    slider.Rect().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Kit::Icon(box, "Icon", "Stats/Speed").At(Anchor::Top, 0.0f, 124.0f);

    auto& speed = box.Add<SpeedSliderController>();
    speed.group = box.Add<CanvasGroup>();
    speed.slider = slider;
    return speed;
}

// The arrow is a picture apart from the rose and the badge, and its rectangle is the only part the
// view receives.
Kit::Piece<WindView> AddWindView(Kit::Parent parent) {
    const auto dial = Kit::Icon(parent, "Wind", "Kit/Disc", Kit::TouchSize).Tint(Kit::Palette::Shade);
    Kit::Icon(dial, "Rose", "Kit/Compass").Fill(6.0f).Tint(Kit::Palette::Cream.WithAlpha(0.45f));
    auto& view = dial.Add<WindView>();
    view.arrowRect = Kit::Icon(dial, "Arrow", "Hud/WindArrow", 132.0f);
    Kit::Icon(dial, "Badge", "Hud/Wind", 72.0f).CenterAt(Anchor::BottomLeft, 20.0f, 20.0f);
    return view;
}

} // namespace Content
