/*
 * Builds the sign-in prompt straight from kit pieces, without BuildDialog, and places it on a
 * canvas. The component receives just its two answer buttons; the shade and the cross are not tied
 * to it here.
 */
#include "Content/Dialogs/SignInPrompt.h"

#include "Content/Localization/Localize.h"
#include "Scripts/UI/Dialogs/AuthPromptDialog.h"

namespace Content {

using namespace Engine;
using Corvane::UI::Dialogs::AuthPromptDialog;

namespace {

AuthPromptDialog& BuildSignInPrompt(GameObject& object) {
    constexpr float ShadeOverhang = 20000.0f; // The shade pops with the dialog, and must cover the screen all along.
    const auto dialog = Kit::Dialog(object);
    // A negative margin pushes the edges outward. Scaled about its centre to a tenth, the shade
    // still reaches at least 2000 units to each side.
    dialog.background.Fill(-ShadeOverhang);
    dialog.close.Hidden();
    Localize(dialog.title, "sign_in");
    Kit::Icon(dialog.body, "Cloud", "Interface/Cloud", 300.0f);
    Localize(Kit::Label(dialog.body, "Message"), "sign_in_message").Height(200.0f);

    auto& prompt = dialog.Add<AuthPromptDialog>();
    const auto answers = Kit::Row(dialog.body, "Answers");
    prompt.declineButton = Localize(Kit::Button(answers, "Decline", {}, Kit::Tone::Blue), "no_thanks").Grow();
    prompt.confirmButton = Localize(Kit::Button(answers, "Confirm"), "sign_in").Grow();
    return prompt;
}

} // namespace

void AddSignInPrompt(Kit::Parent canvas) {
    Instantiate("AuthPromptDialog", BuildSignInPrompt, *canvas);
}

} // namespace Content
