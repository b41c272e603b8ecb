/*
 * Builds the bars that show hull and crew over ships and buildings. The three public builders
 * differ in colour, badge and component class, and all end in BuildBar, which makes the tracks and
 * hands them to the bar component. BuildFoeBar adds the level badge and the loot to what BuildBar
 * returns, so it has to run second. Parts that depend on the state of a fight, such as crew,
 * shield and loot, start hidden.
 */
#include "Content/Hud/HealthBars.h"

#include "Content/Hud/HudCatalogue.h"
#include "Content/Kit/Kit.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/UI/CanvasGroup.h"

namespace Content {

using namespace Engine;
using namespace Corvane::UI::Health;

namespace {

constexpr float BarWidth = 260.0f;
constexpr float HullHeight = 40.0f;
constexpr float CrewHeight = 26.0f;
// Serves twice: as the inset of a fill in its track, and as the overlap of the two tracks.
constexpr float Rim = 5.0f;

// The holder is what gets shown or hidden as a whole, the filler is the part that shrinks.
struct Layer {
    Ref<GameObject> holder;
    Ref<Image> filler;
};

// A negative y goes down from the parent's top. The fill keeps Rim free on each side, so the
// hull's is 250 by 30 units and the crew's 250 by 16.
Layer AddLayer(Kit::Parent parent, std::string name, float height, float y, Color color) {
    const auto track = Kit::Box(parent, std::move(name)).Size(BarWidth, height).At(Anchor::Top, 0.0f, y);
    Kit::AddSkin(track, Kit::Skin::Plain).Tint(Kit::Palette::Outline)->borderScale = 0.35f;
    auto& filler = Kit::Box(track, "Fill").Fill(Rim).Add<Image>();
    filler.type = ImageType::Filled;
    filler.SetColor(color);
    filler.SetMaterial(Material::Shared("HealthBar"));
    return {track, filler};
}

template <class Bar>
Bar& BuildBar(GameObject& object, Color hullColor) {
    const auto root = Kit::Root(object).Size(BarWidth, HullHeight);
    root.Add<Canvas>();
    root.Add<CanvasGroup>(); // For the HUD to fade it out where it would run under a control.
    const auto container = Kit::Box(root, "Container").Fill();
    // Rim - HullHeight is -35, so the crew's track starts 5 units above the hull's lower edge and
    // the two rims become one line.
    const Layer crew = AddLayer(container, "Crew", CrewHeight, Rim - HullHeight, Kit::Palette::Blue);
    const Layer hull = AddLayer(container, "Hull", HullHeight, 0.0f, hullColor);
    crew.holder->SetActive(false);

    Bar& bar = root.Add<Bar>();
    bar.container = container;
    bar.mainBarHolder = hull.holder;
    bar.barFiller = hull.filler;
    bar.crewBarHolder = crew.holder;
    bar.crewBarFiller = crew.filler;
    // Centred 22 units beyond the right end, so 16 of its 76 units lie over the bar.
    bar.shieldGO = Kit::Icon(container, "Shield", "Hud/Shield", 76.0f).CenterAt(Anchor::Right, 22.0f, -6.0f).Hidden();
    bar.linesColors = {Color::Hex(0x000000, 0.3f), Kit::Palette::Outline.WithAlpha(0.5f),
                       Color::Hex(0xFFFFFF),       Color::Hex(0xFFD04A),
                       Color::Hex(0x4FBDFF),       Color::Hex(0xB46CFF),
                       Color::Hex(0x000000)};
    return bar;
}

// Returns the tag, to show or hide it, together with its label for the amount.
LootIndicator AddLoot(Kit::Parent row, std::string name, std::string_view sprite) {
    const auto tag = Kit::PriceTag(row, std::move(name), sprite).Height(56.0f).FitWidth().Hidden();
    tag->spacing = 4.0f;
    tag.icon.Size(52.0f);
    tag.label.FontSize(Kit::SmallestText);
    return {tag, tag.label};
}

EnemyAttachedHealthBar& BuildFoeBar(GameObject& object, std::string_view badgeSprite) {
    auto& bar = BuildBar<EnemyAttachedHealthBar>(object, Kit::Palette::Red);
    // Its centre is 40 units left of the bar, so 14 of its 108 units overlap the end.
    const auto badge = Kit::Icon(bar.container, "Badge", badgeSprite, 108.0f).CenterAt(Anchor::Left, -40.0f, -4.0f);
    bar.levelBack = badge;
    bar.levelIndicator = Kit::Label(badge, "Level").Fill().FontSize(48.0f);

    // Fills the space from 2 to 58 units above the bar.
    const auto loot = Kit::Row(bar.container, "Loot", 12.0f).Size(BarWidth, 56.0f).At(Anchor::Top, 0.0f, 58.0f);
    bar.coinsIndicator = AddLoot(loot, "Coins", "Currency/Coins");
    bar.gemsIndicator = AddLoot(loot, "Gems", "Currency/Gems");
    // A pointer into the catalogue, not a copy: the badges there must outlive the bar.
    bar.behaviorsSettings = &PerRun<HudCatalogue>().behaviorBadges;
    return bar;
}

} // namespace

AttachedHealthBar& BuildPlayerHealthBar(GameObject& object) {
    return BuildBar<AttachedHealthBar>(object, Kit::Palette::Green);
}

EnemyAttachedHealthBar& BuildEnemyHealthBar(GameObject& object) {
    return BuildFoeBar(object, "Behaviors/Aggressive");
}

EnemyAttachedHealthBar& BuildBuildingHealthBar(GameObject& object) {
    return BuildFoeBar(object, "Behaviors/Defensive");
}

} // namespace Content
