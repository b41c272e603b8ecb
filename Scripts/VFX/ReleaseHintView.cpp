/*
 * Turns the hint's object on and sets its words, which are optional: without a text root just the
 * picture shows.
 */
#include "Scripts/VFX/ReleaseHintView.h"

namespace Corvane::VFX {

using namespace Engine;

void ReleaseHintView::Show(bool showText) {
    GetGameObject().SetActive(true);
    SetTextVisible(showText);
}

void ReleaseHintView::SetTextVisible(bool isVisible) const {
    if (textRoot) {
        textRoot->SetActive(isVisible);
    }
}

} // namespace Corvane::VFX
