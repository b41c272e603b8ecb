/*
 * Builds the common frame of every dialog on an object it is given: a shade over the whole parent,
 * a padded column above it, and a title banner and close button on the frame's edge. The caller
 * fills the column and connects the buttons through the returned parts.
 */
#include "Content/Kit/Dialog.h"

#include "Content/Kit/Containers.h"
#include "Content/Kit/Pictures.h"
#include "Content/Kit/Texts.h"

namespace Content::Kit {

using namespace Engine;

namespace {

constexpr Insets FramePadding{84.0f, 140.0f, 84.0f, 84.0f};

// The shade is a button as large as the dialog, so the usual shrinking and greying are turned off.
Piece<Engine::Button> Shade(Parent dialog) {
    const auto shade = AddButton(Backdrop(dialog, "Background"));
    shade->pressedScale = 1.0f;
    shade->greysWhenLocked = false;
    return shade;
}

} // namespace

Piece<CanvasGroup, DialogParts> Dialog(GameObject& object, std::string_view title, std::optional<float> height) {
    const auto root = Root(object).Fill();
    const auto background = Shade(root);

    // Adds the side padding to the inner width: 1264 + 84 + 84 = 1432, which leaves children
    // exactly 1264.
    const auto body =
        Column(root, "Frame").Width(DialogInnerWidth + FramePadding.Total().x).Pad(FramePadding).Stretch();
    body.At(Anchor::Center, 0.0f, -Margin);
    if (height) {
        body.Height(*height).Align(Anchor::Top);
    } else {
        body.FitHeight();
    }
    AddSkin(body, Skin::Frame);
    Icon(body, "Watermark", "Kit/Compass").Loose().Fill(FramePadding).Tint(Palette::Muted.WithAlpha(0.06f));

    // Loose keeps the banner out of the column's layout, as it does the watermark and the close
    // button.
    const auto banner = Banner(body, "Banner", title).Loose().CenterAt(Anchor::Top, 0.0f, -Gap / 2.0f);
    const auto close =
        IconButton(body, "Close", "Kit/Cross", Tone::Red, 156.0f).Loose().CenterAt(Anchor::TopRight, -74.0f, -36.0f);
    return {root.Add<CanvasGroup>(), {background, body, banner.label, *close}};
}

} // namespace Content::Kit
