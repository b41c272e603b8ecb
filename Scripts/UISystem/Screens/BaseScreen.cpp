/*
 * Shows and hides a full screen with a fade, and registers it with the manager as it wakes.
 */
#include "Scripts/UISystem/Screens/BaseScreen.h"

#include "Engine/Scene/SceneManager.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"
#include "Scripts/UISystem/Transitions/FadeTransition.h"

namespace UISystem::Screens {

using namespace Engine;

void BaseScreen::Awake() {
    SafeArea::Awake();
    _transition = std::make_unique<Transitions::FadeTransition>(canvasGroup, transitionDuration);
    // Leaves the screen active without playing its fade.
    GetScreenManager().RegisterScreen(*this, /*isCurrentScreen=*/true);
}

ScreenManager& BaseScreen::GetScreenManager() const {
    return SceneManager::ContainerFor(GetGameObject()).Resolve<ScreenManager>();
}

void BaseScreen::Show(const Callback<>& onEnd) {
    // Happens even when the show is then dropped. A screen that has never woken does so here,
    // which creates the transition used below.
    SetActive(true);
    if (!InTransition()) {
        StartRoutine(_transition->Show(onEnd));
    }
}

void BaseScreen::Hide(const Callback<>& onHide) {
    if (InTransition() || !Active()) {
        return;
    }
    // The callback runs while the screen is still active, the reverse of the order in a dialog.
    const Callback<> done(this, [this, onHide] {
        onHide();
        SetActive(false);
    });
    StartRoutine(_transition->Hide(done));
}

} // namespace UISystem::Screens
