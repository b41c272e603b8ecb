/*
 * Builds the popup that asks for a rating and the one that announces an update. Both start from
 * BuildDialog, hide the cross, show a portrait and end in a footer row, and both store their
 * buttons in fields for the dialog classes to act on. They are placed on a canvas separately, so a
 * scene can have one without the other.
 */
#include "Content/Dialogs/StorePopups.h"

#include "Content/Dialogs/DialogBuilder.h"
#include "Scripts/UI/Dialogs/RateUsPopup.h"
#include "Scripts/UI/Dialogs/VersionUpdatePopup.h"

namespace Content {

using namespace Engine;
using namespace Corvane::UI::Dialogs;

namespace {

constexpr int StarCount = 5;

// The box reserves 460 units of height in the column, while its two icons overlap inside it. The
// rays come first to lie behind the picture, and at 620 they reach 80 units past the box above and
// below when centred.
void AddPortrait(Kit::Parent body, std::string_view sprite) {
    const auto box = Kit::Box(body, "Portrait").Height(460.0f);
    Kit::Icon(box, "Rays", "Kit/Rays", 620.0f).Tint(Kit::Palette::Gold.WithAlpha(0.4f));
    Kit::Icon(box, "Picture", sprite, 420.0f);
}

RateUsPopup& BuildRateUsPopup(GameObject& object) {
    const auto dialog = BuildDialog<RateUsPopup>(object, "rate_us_title");
    dialog.close.Hidden();
    AddPortrait(dialog.body, "Tutorial/Captain");
    const auto stars = Kit::Row(dialog.body, "Stars");
    // The stars are decoration: they are icons without buttons, and no field refers to them. The
    // answer comes from the buttons below.
    for (int star = 0; star < StarCount; ++star) {
        Kit::Icon(stars, "Star", "Interface/Star", 150.0f);
    }
    Localize(Kit::Label(dialog.body, "Question"), "rate_us_question").FontSize(Kit::LargeText).Height(140.0f);

    const auto answers = Kit::Row(dialog.body, "Answers");
    dialog->dislikeButton = Localize(Kit::Button(answers, "Dislike", {}, Kit::Tone::Blue), "not_really").Grow();
    dialog->likeButton = Localize(Kit::Button(answers, "Like"), "yes_like_it").Grow();
    dialog->laterButton = Localize(Kit::Button(Kit::Row(dialog.body, "Footer"), "Later", {}, Kit::Tone::Wood), "later");
    return *dialog;
}

VersionUpdatePopup& BuildVersionUpdatePopup(GameObject& object) {
    const auto dialog = BuildDialog<VersionUpdatePopup>(object, "update_title");
    dialog.close.Hidden();
    AddPortrait(dialog.body, "Port/Ship");
    Localize(Kit::Label(dialog.body, "Message"), "update_message").Height(230.0f);
    dialog->updateButton =
        Localize(Kit::Button(Kit::Row(dialog.body, "Footer"), "Update"), "update_button").Width(720.0f);
    return *dialog;
}

} // namespace

void AddRateUsPopup(Kit::Parent canvas) {
    Instantiate("RateUsPopup", BuildRateUsPopup, *canvas);
}

void AddVersionUpdatePopup(Kit::Parent canvas) {
    Instantiate("VersionUpdatePopup", BuildVersionUpdatePopup, *canvas);
}

} // namespace Content
