/*
 * Selects one of two views; a null choice matches neither, so both go off.
 */
#include "Scripts/UI/Buttons/AttachedIconButton.h"

namespace Corvane::UI::Buttons {

using namespace Engine;

void AttachedIconButton::ShowView(Ref<GameObject> view) {
    // Kept apart from Show, which returns early when the button is already up; icon and button can
    // thus swap in place.
    SelectView(view);
    Show(/*immediately=*/false);
}

void AttachedIconButton::SelectView(Ref<GameObject> view) {
    for (const Ref<GameObject>& candidate : {iconView, buttonView}) {
        if (candidate) {
            candidate->SetActive(candidate == view);
        }
    }
}

} // namespace Corvane::UI::Buttons
