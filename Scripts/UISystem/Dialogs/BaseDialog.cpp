/*
 * Takes a dialog from waking, when it registers with the manager, through its show to its hide,
 * which ends by switching the object off and raising OnClose. The animation is left to the
 * transition; without one, both ends are reached at once.
 */
#include "Scripts/UISystem/Dialogs/BaseDialog.h"

#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Time.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace UISystem::Dialogs {

using namespace Engine;
using Transitions::ITransition;

void BaseDialog::Awake() {
    // Registering may switch the object off, so Init can run on an inactive dialog.
    GetDialogsManager().RegisterDialog(*this);
    Init();
}

DialogsManager& BaseDialog::GetDialogsManager() const {
    return SceneManager::ContainerFor(GetGameObject()).Resolve<DialogsManager>();
}

void BaseDialog::ShowDialog(const Callback<>& onEnd) {
    // Comes before the transition is looked at: a dialog that has never woken does so here, and
    // its Awake may be what sets the transition.
    GetGameObject().SetActive(true);

    // An interrupted show clears the transition's flag when it runs out, although the hide is still under way.
    if (InTransition() || _hiding.IsRunning()) {
        return;
    }
    if (pauseGame) {
        Time::SetTimeScale(0.0f);
    }
    StartRoutine(PlayShow(_transition, onEnd));
}

void BaseDialog::Hide(const Callback<>& end) {
    if (!GetGameObject().IsActiveSelf()) {
        return;
    }
    if (InTransition()) {
        _transition->InterruptTransition();
    }
    if (pauseGame) {
        Time::SetTimeScale(1.0f);
    }
    // ShowDialog checks this handle, because the transition's own flag is not enough to tell that
    // a hide is running.
    _hiding = StartRoutine(PlayHide(_transition, end));
}

Routine BaseDialog::PlayShow(std::shared_ptr<ITransition> transition, Callback<> onEnd) {
    if (transition != nullptr) {
        co_await transition->Show(onEnd);
    } else {
        onEnd();
    }
}

Routine BaseDialog::PlayHide(std::shared_ptr<ITransition> transition, Callback<> end) {
    // The caller's callback finds the object already inactive, and runs before OnClose lets the
    // manager take the dialog off its stack.
    const Callback<> done(this, [this, end] {
        GetGameObject().SetActive(false);
        end();
        OnClose.Raise(*this);
    });
    if (transition != nullptr) {
        co_await transition->Hide(done);
    } else {
        done();
    }
}

} // namespace UISystem::Dialogs
