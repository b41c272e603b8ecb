/*
 * Gives the dialog its pop-up transition and puts the panel and background into their hidden
 * state, ready for the first show.
 */
#include "Scripts/UISystem/Dialogs/SimpleDialogWithTransition.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Scripts/UISystem/Transitions/SimpleDialogTransition.h"

namespace UISystem::Dialogs {

using namespace Engine;

void SimpleDialogWithTransition::Awake() {
    // Has to come before the reset below: the transition records the panel's scale and the
    // background's alpha as it is made, and would otherwise take zero as the shown state.
    SetTransition(
        std::make_shared<Transitions::SimpleDialogTransition>(dialogRectTransform, background, animationDuration));

    dialogRectTransform->GetGameObject().SetActive(true);
    background->GetGameObject().SetActive(true);

    if (background->GetSprite()) {
        background->SetAlpha(0.0f);
        background->GetGameObject().SetActive(false);
    }
    dialogRectTransform->SetLocalScale(Vector3::Zero);
    dialogRectTransform->GetGameObject().SetActive(false);

    if (const Ref<Button> button = background->GetComponent<Button>()) {
        button->OnClick.Add(this, &SimpleDialogWithTransition::HandleBackgroundTapped);
    }
    // Last, so that a subclass's Init finds the transition in place and can set another.
    BaseDialog::Awake();
}

} // namespace UISystem::Dialogs
