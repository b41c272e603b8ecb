/*
 * Shows, hides and switches a gate's on-screen button according to the player's distance, and
 * opens the gate's dialog when it is clicked. Setup is retried on each update until both the game
 * screen and the player's transform are available, and only then does the distance logic run. The
 * dialog opened here is only for looking: nothing in this class listens for its answer.
 */
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionGate.h"

#include "Engine/UI/RectTransform.h"
#include "Scripts/Extensions/FloatExtensions.h"
#include "Scripts/Questlines/Core/QuestlineRunner.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Questlines/Corvane/MapTarget/MapQuestActionHandler.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionDialog.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionQuestlineSO.h"
#include "Scripts/UI/Buttons/AttachedIconButton.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Questlines::Corvane::MapTransition {

using namespace Engine;

void MapTransitionGate::Construct(UISystem::Screens::ScreenManager& screenManager,
                                  UISystem::Dialogs::DialogsManager& dialogsManager,
                                  Core::QuestlinesCoordinator& coordinator,
                                  MapTarget::MapQuestActionHandler& focusAdapter) {
    _screenManager = &screenManager;
    _dialogsManager = &dialogsManager;
    _coordinator = coordinator;
    _focusAdapter = &focusAdapter;
}

void MapTransitionGate::Start() {
    _focusAdapter->RegisterGate(GetTransform());
    TryInitialize();
}

void MapTransitionGate::Update() {
    if (!_isInitialized) {
        TryInitialize();
        return;
    }

    // Squared distances avoid a square root. With the default radii of 100 and 30 the limits are
    // 10000 and 900: at 50 units (2500) the icon shows, and at exactly 30 the button does.
    const float sqrDistance = (playerTransform->Position() - GetTransform().Position()).SqrMagnitude();
    if (sqrDistance > FloatExtensions::GetSqr(detectionRadius)) {
        // The exchange makes Hide run only on the frame when the player leaves the radius, and
        // Show below only on the frame of entry.
        if (std::exchange(_isButtonVisible, false)) {
            _buttonInstance->Hide(/*immediately=*/false);
        }
        return;
    }

    if (!std::exchange(_isButtonVisible, true)) {
        _buttonInstance->Show(/*immediately=*/false);
    }
    if (sqrDistance <= FloatExtensions::GetSqr(interactionRadius)) {
        _buttonInstance->ShowButton();
    } else {
        _buttonInstance->ShowIcon();
    }
    _buttonInstance->UpdateMovement();
}

void MapTransitionGate::OnDestroy() {
    _focusAdapter->UnregisterGate(GetTransform());
    // The button was instantiated under the game screen, not under this object, so it has to be
    // destroyed explicitly.
    if (_buttonInstance) {
        _buttonInstance->GetGameObject().Destroy();
    }
}

void MapTransitionGate::TryInitialize() {
    const auto screen = _screenManager->GetScreen<::Corvane::UI::Screens::GameScreen>();
    // The button is created once, even if the player's transform arrives many frames later.
    if (!_buttonInstance && screen) {
        _buttonInstance = buttonTemplate.Instantiate(screen->worldComponents);
        _buttonInstance->Init(GetTransform());
        _buttonInstance->SetParams(offset, scale);
        _buttonInstance->OnClick = {this, [this] { HandleClick(); }};
        // Hidden from the start, to agree with _isButtonVisible being false.
        _buttonInstance->Hide(/*immediately=*/true);
    }
    _isInitialized = playerTransform && _buttonInstance;
}

void MapTransitionGate::HandleClick() const {
    if (const auto dialog = _dialogsManager->OpenDialog<MapTransitionDialog>()) {
        dialog->Setup(transitionQuestline,
                      transitionQuestline != nullptr ? _coordinator->GetRunner(transitionQuestline->questlineId)
                                                     : nullptr,
                      MapTransitionDialog::Viewpoint::Afar);
    }
}

} // namespace Questlines::Corvane::MapTransition
