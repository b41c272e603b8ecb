/*
 * Drives the stage index of a tutorial and the one popup that its stages share. JumpToStage sets
 * the index and begins that stage; the popup's button can call CompleteStage, which moves on by
 * one, until the index passes the last stage and OnTutorialComplete runs instead. The config and
 * the dialogs manager must be in place before the first stage begins.
 */
#include "Scripts/Tutorial/BaseTutorialManager.h"

#include "Scripts/Game/SessionContext.h"
#include "Scripts/Tutorial/TutorialConfigBase.h"
#include "Scripts/UI/Dialogs/TutorialPopup.h"
#include "Scripts/UISystem/Dialogs/DialogsManager.h"

namespace Corvane::Tutorial {

using namespace Engine;
using UI::Dialogs::TutorialPopup;

void BaseTutorialManager::Construct(UISystem::Dialogs::DialogsManager& dialogsManager,
                                    UISystem::Screens::ScreenManager& screenManager) {
    _dialogsManager = &dialogsManager;
    _screenManager = &screenManager;
}

void BaseTutorialManager::Awake() {
    Game::SessionContext::SetTutorial();
}

Routine BaseTutorialManager::StartTutorial() {
    co_await NextFrame();
    JumpToStage(0);
}

void BaseTutorialManager::BeginStage() {
    // With four stages, indices 0 to 3 begin a stage and 4 completes the tutorial. An empty config
    // completes at index 0.
    if (_currentStageIndex < config->Length()) {
        OnStageBegin(_currentStageIndex);
    } else {
        OnTutorialComplete();
    }
}

void BaseTutorialManager::JumpToStage(int stageIndex) {
    SetStageIndex(stageIndex);
    BeginStage();
}

void BaseTutorialManager::ShowPopup(int stageIndex, bool completeOnButton) {
    Popup()->SetData(config->GetStageData(stageIndex),
                     completeOnButton ? Callback<>(this, &BaseTutorialManager::CompleteStage) : Callback<>());
    Popup()->ShowDialog();
}

void BaseTutorialManager::HidePopup(const Callback<>& onHidden) {
    // Asks the field and not Popup(), so that hiding never fetches a dialog.
    if (_popup && _popup->IsActive()) {
        _popup->Hide(onHidden);
    } else {
        onHidden();
    }
}

Ref<TutorialPopup> BaseTutorialManager::Popup() {
    if (!_popup) {
        _popup = _dialogsManager->GetDialog<TutorialPopup>();
    }
    return _popup;
}

} // namespace Corvane::Tutorial
