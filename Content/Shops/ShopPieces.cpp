/*
 * Provides the parts that the shop dialogs share: placing of frames, price plates, weapon pictures
 * and tables of stats. Most helpers build under a given parent and return a piece with references,
 * which the caller stores in the game's scripts. Larger parts are made from smaller ones:
 * AddWeaponCard joins AddWeaponView, itself built on AddWeaponPicture, with AddWeaponFacts. Looks
 * that change while the game runs are left to the components of PriceLooks, which are attached
 * here.
 */
#include "Content/Shops/ShopPieces.h"

#include "Content/Localization/Localize.h"
#include "Content/Shops/PriceLooks.h"
#include "Scripts/UI/Counters/CountersHandler.h"
#include "Scripts/UI/Weapon/WeaponStatsView.h"
#include "Scripts/UI/Weapon/WeaponView.h"

namespace Content {

using namespace Engine;
using Corvane::UI::Weapon::WeaponStatsView;
using Corvane::UI::Weapon::WeaponView;
using StatsSystem::Data::WeaponStatType;

namespace {

constexpr float TitleBandHeight = 92.0f;
// Four stats and the cooldown make five rows, 5 * 61 = 305. WeaponFactsHeight of 410, less the
// band of 92 and a gap of 10, leaves 308 for them, so one more row needs a larger
// WeaponFactsHeight.
constexpr float StatRowHeight = 61.0f;
constexpr float StatText = 46.0f;
// Counted from the counters' own top order, so that popups stay above it if that number changes.
constexpr int PopupSortingOrder = Corvane::UI::Counters::CountersHandler::SortingOrderOnTop + 2;

struct StatRow {
    WeaponStatType stat;
    std::string_view key;
};

// The order here is the order of the rows; the cooldown is added after them.
constexpr std::array StatRows{
    StatRow{WeaponStatType::Damage, "w_damage"}, StatRow{WeaponStatType::FireDamage, "w_fire_damage"},
    StatRow{WeaponStatType::CrewDamage, "w_crew_damage"}, StatRow{WeaponStatType::Range, "w_range"}};

Kit::Piece<Image> AddPlate(Kit::Parent parent, std::string name, Kit::Tone tone) {
    const auto plate = Kit::AddSliced(Kit::Box(parent, std::move(name)).Size(340.0f, 150.0f),
                                      fmt::format("Kit/Button{}", tone), {56.0f, 76.0f});
    plate->borderScale = 0.8f;
    return plate;
}

/// Answers the text of the value.
Ref<Text> AddStatRow(Kit::Parent table, const std::string& name, std::string_view key) {
    const auto row = Kit::Row(table, name, 16.0f).Height(StatRowHeight);
    // The row's name also picks its sprite: "Cooldown" loads WeaponStats/Cooldown. A new row
    // therefore needs a picture under the same name.
    Kit::Icon(row, "Icon", "WeaponStats/" + name, 56.0f);
    // The label grows and the value is only as wide as its text, which pushes the value to the
    // right edge.
    Localize(Kit::Label(row, "Label"), key).FontSize(StatText).Align(Anchor::Left).Tint(Kit::Palette::Muted).Grow();
    return MayTurnRed(Kit::Label(row, "Value")).FontSize(StatText).Align(Anchor::Right).FitWidth().Tint(Color::White);
}

} // namespace

void KeepBelowCounters(Kit::Parent frame) {
    frame->SetAnchoredPosition({0.0f, -130.0f});
}

void StretchBelowCounters(Kit::Parent frame) {
    // Read before the anchors change. Both anchors are at 0.5 across, so the offsets alone then
    // set the width, and this keeps it as it was.
    const float halfWidth = frame->Size().x / 2.0f;
    // The height becomes 0.6 of the parent's plus 470, from the offsets -370 and 100. A parent of
    // 2000 gives 1200 + 470 = 1670.
    frame->SetAnchors({0.5f, 0.2f}, {0.5f, 0.8f});
    frame->SetOffsets({-halfWidth, -370.0f}, {halfWidth, 100.0f});
}

void StretchOverSheet(Kit::Parent frame) {
    StretchBelowCounters(frame);
    // Taken after the stretch and before the anchors move, so that the sides and the top stay
    // where StretchBelowCounters put them and just the lower edge changes. In a parent 2400 high
    // that edge goes from 480 - 370 = 110 down to 16.
    const float left = frame->OffsetMin().x;
    const Vector2 top = frame->OffsetMax();
    frame->SetAnchors({0.5f, 0.0f}, frame->AnchorMax());
    frame->SetOffsets({left, SheetBottom}, top);
}

void DrawAboveShops(GameObject& dialog) {
    auto& canvas = dialog.AddComponent<Canvas>();
    // Without this the canvas would keep the order of its parent and the number below would have
    // no effect.
    canvas.overrideSorting = true;
    canvas.sortingOrder = PopupSortingOrder;
}

Kit::Piece<Image> AddPricePlate(Button& button) {
    const auto plate = AddPlate(button, "Plate", Kit::Tone::Green);
    auto& lock = plate.Add<PlateLock>();
    lock.button = button;
    lock.plate = plate;
    // PlateLock greys the plate alone; the button's own greying would take in the rest of the row
    // as well.
    button.greysWhenLocked = false;
    return plate;
}

Kit::Piece<Image> AddMaxPlate(Kit::Parent plate) {
    const auto max = AddPlate(plate, "Max", Kit::Tone::Gold).Fill();
    Localize(Kit::Label(max, "Label"), "shop_max").Fill(PlateFace);
    return max.Hidden();
}

Kit::Piece<Text> MayTurnRed(Kit::Piece<Text> text) {
    // PriceOutline finds its Text on its own object, so it has to be added to the text and not to
    // a parent.
    text.Add<PriceOutline>();
    return text;
}

Kit::Piece<RectTransform, WeaponPictureParts> AddWeaponPicture(Kit::Parent parent, float size) {
    const auto picture = Kit::Box(parent, "Picture").Size(size);
    const auto background = Kit::Icon(picture, "Background", "Shops/WeaponPlate").Fill();
    const auto frame = Kit::Icon(picture, "Frame", "TierFrames/Tier0").Fill();
    const auto icon = Kit::Icon(picture, "Icon", "CannonTypes/Medium").Fill(size * 0.06f);
    // Follows the order of the fields in WeaponPictureParts, which differs from the order in which
    // the images are made above.
    return {*picture, {background, icon, frame}};
}

Kit::Piece<WeaponView> AddWeaponView(Kit::Parent parent, float size) {
    const auto picture = AddWeaponPicture(parent, size);
    picture.Object().SetName("Inspect");
    Kit::Icon(picture, "Lens", "Shops/Lens", 84.0f).At(Anchor::BottomRight, 6.0f, -6.0f);
    // The view takes over the same three images, so its script changes the picture built here.
    auto& view = picture.Add<WeaponView>();
    view.background = picture.background;
    view.icon = picture.icon;
    view.frame = picture.frame;
    view.button = Kit::AddButton(picture);
    return view;
}

Kit::Piece<RectTransform, WeaponFacts> AddWeaponFacts(Kit::Parent parent) {
    const auto facts = Kit::Box(parent, "Facts").Size(800.0f, WeaponFactsHeight);
    const auto band = Kit::AddSliced(Kit::Box(facts, "Band").Height(TitleBandHeight).Across(Anchor::Top),
                                     "Shops/TitleBand", {40.0f, 0.0f});
    const auto title = Kit::Title(band, "Name").FontSize(64.0f).Fill({Kit::Gap, 0.0f});

    const auto table = Kit::Column(facts, "Stats", 0.0f).Fill({8.0f, TitleBandHeight + 10.0f, 12.0f, 0.0f}).Stretch();
    auto& stats = table.Add<WeaponStatsView>();
    for (const auto& [stat, key] : StatRows) {
        stats.statViews[stat] = AddStatRow(table, ToString(stat), key);
    }
    stats.speedText = AddStatRow(table, "Cooldown", "w_fire_rate");
    return {*facts, {title, band, stats}};
}

WeaponCard AddWeaponCard(Kit::Parent column) {
    const auto row = Kit::Row(column, "Weapon", 32.0f).Height(WeaponFactsHeight);
    const auto view = AddWeaponView(row, 380.0f);
    const WeaponFacts facts = AddWeaponFacts(row).Grow();
    const auto note = Kit::Panel(column, "Note", Kit::Skin::Well).Height(190.0f);
    const auto description = FollowLanguageFont(Kit::Label(note, "Description")).FontSize(48.0f).Fill({32.0f, 12.0f});
    // The facts fill the WeaponFacts base of the card, so they must come first.
    return {facts, view, description};
}

} // namespace Content
