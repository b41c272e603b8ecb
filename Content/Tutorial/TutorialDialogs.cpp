/*
 * Builds the popup in which the captain speaks, and reads the stages that supply its words and
 * pictures. The popup is laid out once with empty images and text, and its parts are handed to
 * TutorialPopup through its fields. ReadStage is shared by the tutorials, whose stage types differ
 * only in what their callers add.
 */
#include "Content/Tutorial/TutorialDialogs.h"

#include "Content/Kit/Kit.h"
#include "Content/Localization/Localize.h"
#include "Engine/Scene/Template.h"
#include "Scripts/UI/Dialogs/TutorialPopup.h"

namespace Content {

using namespace Engine;
using Corvane::UI::Dialogs::TutorialPopup;

namespace {

constexpr float CardWidth = 1440.0f;
constexpr float PortraitSize = 440.0f;
constexpr Vector2 PictureSize{832.0f, 468.0f};

/// A card along the bottom edge, which leaves the ship in view.
TutorialPopup& BuildTutorialPopup(GameObject& object) {
    const auto root = Kit::Root(object).Fill();
    auto& popup = root.Add<TutorialPopup>();
    popup.canvasGroup = root.Add<CanvasGroup>();
    popup.backgroundGO = Kit::Backdrop(root, "Shade", Kit::Palette::Shade.WithAlpha(0.25f));

    // The card fits its height to its contents. It is raised from the screen's edge, since the
    // button is centred on its bottom edge and half of it hangs below.
    const auto card = Kit::Column(root, "Speech", 32.0f)
                          .Width(CardWidth)
                          .At(Anchor::Bottom, 0.0f, Kit::TouchSize)
                          .Pad({64.0f, 64.0f, 64.0f, 130.0f})
                          .FitHeight();
    Kit::AddSkin(card, Kit::Skin::Parchment);
    popup.dialogGO = card;
    // The offset of 440 - 40 = 400 lifts the portrait by all but 40 of its own height. Being
    // loose, it takes no room in the column.
    popup.captainImage =
        Kit::Icon(card, "Captain", {}, PortraitSize).Loose().At(Anchor::TopLeft, 0.0f, PortraitSize - 40.0f);
    popup.infoImage = Kit::Icon(card, "Picture", {}).Size(PictureSize.x, PictureSize.y);
    popup.pictureSize = PictureSize;
    popup.messageText =
        FollowLanguageFont(Kit::Paragraph(card, "Message")).FontSize(Kit::LargeText).Width(CardWidth - 128.0f);

    const auto button = Kit::Button(card, "TutorialContinue").Width(680.0f).Loose().CenterAt(Anchor::Bottom);
    popup.button = button;
    popup.buttonText = FollowLanguageFont(button.label);
    return popup;
}

} // namespace

void AddTutorialPopup(Kit::Parent canvas) {
    Instantiate("TutorialPopup", BuildTutorialPopup, *canvas);
}

// Leaves the trigger to the caller, as its type depends on the tutorial. Without a "picture"
// infoSprite keeps the value it had.
void ReadStage(const JsonReader& entry, Corvane::Tutorial::TutorialStageData& stage) {
    stage.speaker = Sprite(entry.Get<std::string>("speaker"));
    stage.message = entry.Get<std::string>("message");
    stage.buttonText = entry.Get<std::string>("button");
    if (entry.Has("picture")) {
        stage.infoSprite = Sprite(entry.Get<std::string>("picture"));
    }
}

} // namespace Content
