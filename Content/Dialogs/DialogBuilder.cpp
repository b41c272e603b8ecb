/*
 * Copies the parts of a kit dialog into the fields of three dialog base classes, with one overload
 * for each, so that BuildDialog can leave the choice to overload resolution.
 */
#include "Content/Dialogs/DialogBuilder.h"

namespace Content {

using namespace Engine;
using namespace UISystem::Dialogs;

void WireDialog(FadeDialog& dialog, const Kit::DialogParts& parts) {
    // The group is looked up on the dialog's own object, so it must have been added before this
    // call.
    dialog.canvasGroup = dialog.GetComponent<CanvasGroup>();
    dialog.backgroundGO = parts.background;
    dialog.dialogGO = parts.body;
}

void WireDialog(SimpleDialogWithTransition& dialog, const Kit::DialogParts& parts) {
    dialog.dialogRectTransform = parts.body;
    dialog.background = parts.background->GetComponent<Image>();
}

void WireDialog(SimpleDialog& dialog, const Kit::DialogParts& parts) {
    // The cast selects the overload for the base class; without it, this function would call
    // itself forever.
    WireDialog(static_cast<SimpleDialogWithTransition&>(dialog), parts);
    dialog.backgroundButton = parts.background;
    dialog.closeButton = parts.close;
}

} // namespace Content
