/*
 * Builds the panel of a questline out of kit pieces and hands each piece to the view field that
 * drives it. The template wraps the building function, and the scene's view receives that template
 * to make panels under its column. All pieces share one layout: a strip of IconRoom at the left
 * for the icon, with the title and the progress bar in what remains.
 */
#include "Content/Quests/QuestPanel.h"

#include "Content/Hud/Counters.h"
#include "Content/Kit/Kit.h"
#include "Scripts/Questlines/Core/QuestlinePanelLayoutController.h"
#include "Scripts/Questlines/Core/SceneQuestlinesView.h"
#include "Scripts/Questlines/Corvane/UI/QuestlineView.h"
#include "Scripts/UI/AnimatedProgressBar.h"

namespace Content {

using namespace Engine;
using namespace Questlines::Core;
using Questlines::Corvane::UI::QuestlineView;

namespace {

constexpr float IconRoom = 196.0f;
constexpr float Inset = 26.0f;
constexpr float BarHeight = 54.0f;
/// Between a title of two lines and the bar under it, which its second line would otherwise sit on.
constexpr float TitleGap = 10.0f;

void AddBackgrounds(QuestlineView& view, Kit::Parent body) {
    view.background = Kit::Panel(body, "Background").Fill();

    const auto claim = Kit::Box(body, "ClaimBackground").Fill();
    Kit::Panel(claim, "Wood", Kit::Skin::Wood).Fill();
    // The rays share their centre with the icon, at 0.5 * 196 + 6 = 104 from the left. The icon,
    // 156 wide, then spans 26 to 182, so its left gap equals Inset.
    Kit::Icon(claim, "Rays", "Kit/Rays", 250.0f)
        .Tint(Kit::Palette::Gold)
        .CenterAt(Anchor::Left, 0.5f * IconRoom + 6.0f);
    view.claimBackground = claim;

    const auto glow = Kit::Box(body, "Glow").Fill();
    // A negative margin lets the edge reach 14 beyond the panel on each side.
    Kit::Panel(glow, "Edge", Kit::Skin::Highlight).Fill(-14.0f);
    Kit::Icon(glow, "Tick", "Interface/Tick", 96.0f).CenterAt(Anchor::TopRight, -20.0f, -20.0f);
    view.glowBackground = glow;
}

void AddIcon(QuestlineView& view, Kit::Parent body) {
    view.icon = Kit::Icon(body, "Icon", "", 156.0f).CenterAt(Anchor::Left, 0.5f * IconRoom + 6.0f);
    // The centre, 196 - 42 = 154 from the left and 50 from the bottom, puts the badge over the
    // icon's lower right corner.
    const auto badge =
        Kit::Icon(body, "LevelBadge", "Kit/RoundBlue", 76.0f).CenterAt(Anchor::BottomLeft, IconRoom - 42.0f, 50.0f);
    view.levelBadge = badge;
    view.levelBadgeText = Kit::Label(badge, "Level").FontSize(Kit::SmallestText).Align(Anchor::Center).Fill();
}

void AddProgress(QuestlineView& view, Kit::Parent body) {
    // The bar is 900 - 196 - 26 = 678 wide and ends 26 short of the right edge, so it starts at
    // 196, just where the icon's strip ends.
    const auto bar = Kit::Bar(body, "Progress", Kit::Tone::Green, BarHeight)
                         .Width(QuestPanelWidth - IconRoom - Inset)
                         .At(Anchor::BottomRight, -Inset, 20.0f);
    view.animatedProgressBar = bar.Add<Corvane::UI::AnimatedProgressBar>();
    // The bar's own fill becomes the cream one, and a second fill is added for the green, as the
    // animated bar works with two.
    view.animatedProgressBar->whiteBar = bar.fill.Tint(Kit::Palette::Cream);
    view.animatedProgressBar->coloredBar = Kit::AddBarFill(bar, "Colored", Kit::Palette::Green);
    view.progressText = bar.label.FontSize(Kit::SmallestText);
}

QuestlineView& BuildQuestlineView(GameObject& object) {
    const auto root = Kit::Root(object).Size(QuestPanelWidth, QuestPanelHeight);
    auto& view = root.Add<QuestlineView>();

    // The view scales the root and the body, so the button, which sinks under a finger, is a third object.
    const auto body = Kit::Box(root, "Body").Fill();
    const auto face = Kit::Box(body, "Quest").Fill();
    view.container = body;
    view.panelButton = Kit::AddButton(face);
    AddBackgrounds(view, face);
    AddIcon(view, face);
    // The bottom margin is 54 + 20 + 10 = 84: the bar's height, its distance from the panel's
    // bottom and the gap. With 8 at the top, a panel 200 high leaves 108 for the title.
    view.titleText = Kit::Label(face, "Title")
                         .FontSize(52.0f)
                         .Align(Anchor::Left)
                         .Fill({IconRoom + 6.0f, 8.0f, 2.0f * Inset, BarHeight + 20.0f + TitleGap});
    AddProgress(view, face);
    return view;
}

} // namespace

Template<QuestlineView> QuestlineViewTemplate() {
    return {"Questline", BuildQuestlineView};
}

SceneQuestlinesView& AddQuestPanels(Kit::Parent screen) {
    // The offset is negated because heights count upwards from the anchor, and the column has to
    // hang below it.
    const auto panels = Kit::Column(screen, "Questlines")
                            .Align(Anchor::TopLeft)
                            .Size(QuestPanelWidth, QuestPanelHeight)
                            .At(Anchor::TopLeft, Kit::Margin, -CountersBottom);
    auto& view = panels.Add<SceneQuestlinesView>();
    view.questlinesPanel = panels;
    view.questlineViewTemplate = QuestlineViewTemplate();
    view.layout = panels.Add<QuestlinePanelLayoutController>();
    return view;
}

} // namespace Content
