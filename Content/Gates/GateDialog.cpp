/*
 * Builds the gate dialog with two views in one body: a task list, and a "coming soon" view that
 * starts hidden. The builders lay out the widgets and store references to them in
 * MapTransitionDialog, which owns the behaviour. Announcements and requirements are handed over as
 * templates with a container each, since their number is not fixed here.
 */
#include "Content/Gates/GateDialog.h"

#include "Content/Dialogs/DialogBuilder.h"
#include "Engine/UI/RectClip.h"
#include "Scripts/Questlines/Corvane/MapTransition/AnnouncementCarousel.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionAnnouncementUI.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionDialog.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionQuestItemUI.h"

namespace Content {

using namespace Engine;
using namespace Questlines::Corvane::MapTransition;
using Kit::Gap;

namespace {

constexpr float AnnouncementHeight = 340.0f;
constexpr float RequirementHeight = 156.0f;
// Four rows of 156 take 624 units, which leaves 100 for the spacing around them. Raise this along
// with RequirementHeight, or the fourth row will need scrolling.
constexpr float RequirementsHeight = 724.0f; // Four of them, without scrolling.

MapTransitionAnnouncementUI& BuildAnnouncement(GameObject& object) {
    // A card is as wide as the strip made in AddAnnouncements, so one card fills it and the next
    // lies beyond its edge.
    const auto card =
        Kit::AddRow(Kit::Root(object).Size(Kit::DialogInnerWidth, AnnouncementHeight), 40.0f).Pad({56.0f, Gap});
    Kit::AddSkin(card, Kit::Skin::Parchment);

    auto& announcement = card.Add<MapTransitionAnnouncementUI>();
    announcement.iconImage = Kit::Icon(card, "Icon", {}, 230.0f);
    // The title and description take 90 + 180 = 270 units with no spacing between them. They fit
    // the card's 340 as long as Gap is no more than 35.
    const auto words = Kit::Column(card, "Words", 0.0f).Height(AnnouncementHeight - 2.0f * Gap).Grow().Stretch();
    announcement.titleText = Kit::Title(words, "Title").FontSize(Kit::LargeText).Height(90.0f).Align(Anchor::Left);
    // The words arrive at run time rather than through Localize, so the label is told separately
    // to follow the language's font.
    announcement.descriptionText =
        FollowLanguageFont(Kit::Label(words, "Description")).FontSize(50.0f).Height(180.0f).Align(Anchor::TopLeft);
    return announcement;
}

MapTransitionQuestItemUI& BuildRequirement(GameObject& object) {
    const auto row = Kit::AddRow(Kit::Root(object).Height(RequirementHeight)).Pad({Gap, 0.0f, 36.0f, 8.0f});
    Kit::AddSkin(row, Kit::Skin::Row);

    auto& requirement = row.Add<MapTransitionQuestItemUI>();
    requirement.statusIcon = Kit::Icon(row, "Icon", {}, 120.0f);
    // The title takes the spare width, which keeps the tick and the progress at the far end of the
    // row whatever the title's length.
    requirement.titleText = FollowLanguageFont(Kit::Label(row, "Title")).Height(130.0f).Align(Anchor::Left).Grow();
    requirement.completedMark = Kit::Icon(row, "Completed", "Interface/Tick", 84.0f);
    requirement.progressText = Kit::Label(row, "Progress").FitWidth().Tint(Kit::Palette::Gold);
    return requirement;
}

void AddAnnouncements(Kit::Parent parent, MapTransitionDialog& dialog) {
    const auto window = Kit::Box(parent, "Announcements").Height(AnnouncementHeight);
    // Clips the strip to the window, so cards beyond its edges stay out of sight. The clip sits on
    // the still window and not on the strip, which is the carousel's content.
    window.Add<RectClip>();
    const auto strip =
        Kit::Row(window, "Strip").Size(Kit::DialogInnerWidth, AnnouncementHeight).At(Anchor::Left).Align(Anchor::Left);

    dialog.announcementsContainer = strip.Rect();
    dialog.announcementItemTemplate = {"Announcement", BuildAnnouncement};
    dialog.announcementCarousel = window.Add<AnnouncementCarousel>();
    dialog.announcementCarousel->content = strip;
}

void AddTaskList(Kit::Parent parent, MapTransitionDialog& dialog) {
    const auto tasks = Kit::Column(parent, "TaskList").FitHeight().Stretch();
    // The announcements, heading, requirements and overall bar all hang under this root, so one
    // object can show or hide the whole view.
    dialog.taskListRoot = tasks;
    AddAnnouncements(tasks, dialog);

    Localize(Kit::Label(tasks, "Heading"), "gate_requirements").Height(72.0f).Tint(Kit::Palette::Muted);
    // The rows go into the list's content and not into the list itself, which is only the frame
    // they scroll in.
    dialog.questsContainer = Kit::ScrollList(tasks, "Requirements").Height(RequirementsHeight).content.Rect();
    dialog.questItemTemplate = {"Requirement", BuildRequirement};

    const auto bar = Kit::Bar(tasks, "Overall", Kit::Tone::Green, 84.0f);
    dialog.progressFillBar = bar.fill;
    dialog.progressText = bar.label;
}

void AddComingSoon(Kit::Parent parent, MapTransitionDialog& dialog) {
    // Starts hidden because the task list shares the same body; with both visible they would stack
    // one below the other.
    const auto view = Kit::Column(parent, "ComingSoon").FitHeight().Stretch().Pad({0.0f, 0.0f, 0.0f, Gap}).Hidden();
    dialog.comingSoonView = view;

    // A plain box lets the pictures overlap, where a column would stack them. Their order matters:
    // the rays lie behind the gate, and the lock in front of it.
    const auto picture = Kit::Box(view, "Picture").Height(480.0f);
    Kit::Icon(picture, "Rays", "Kit/Rays", 620.0f).Tint(Kit::Palette::Gold.WithAlpha(0.3f));
    Kit::Icon(picture, "Gate", "Markers/Gate", 380.0f);
    Kit::Icon(picture, "Lock", "Interface/Lock", 150.0f).CenterAt(Anchor::Center, 150.0f, -130.0f);
    Localize(Kit::Title(view, "Title"), "gate_coming_soon").Tint(Kit::Palette::Gold);
    Localize(Kit::Paragraph(view, "Text"), "gate_coming_soon_text");
}

MapTransitionDialog& BuildGateDialog(GameObject& object) {
    const auto dialog = BuildDialog<MapTransitionDialog>(object, "gate_title");
    // The arrow reaches the dialog component, while the dot reaches the parts that BuildDialog
    // laid out, such as the close button and the body.
    dialog->closeButton = dialog.close;
    AddTaskList(dialog.body, *dialog);
    AddComingSoon(dialog.body, *dialog);

    const auto footer = Kit::Row(dialog.body, "Footer", 40.0f);
    // The hint and the Go button share the footer. The hint starts hidden and takes the spare
    // width when shown.
    dialog->dockHint =
        Localize(Kit::Label(footer, "DockHint"), "gate_dock_hint").Height(Kit::TouchSize).Grow().Hidden();
    dialog->goButton = Localize(Kit::Button(footer, "Go"), "go");
    return *dialog;
}

} // namespace

void AddGateDialog(Kit::Parent canvas) {
    Instantiate("MapTransitionDialog", BuildGateDialog, *canvas);
}

} // namespace Content
