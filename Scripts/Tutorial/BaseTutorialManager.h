#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"

namespace Corvane::UI::Dialogs {
class TutorialPopup;
}

namespace UISystem::Dialogs {
class DialogsManager;
}

namespace UISystem::Screens {
class ScreenManager;
}

namespace Corvane::Tutorial {

class TutorialConfigBase;

/// Walks a tutorial at sea through its stages, the first of them one frame after it starts. A derived class shows each
/// stage's popup and decides what the stage waits for.
///
/// A derived class with its own Construct takes the container and calls `container.Inject<BaseTutorialManager>(*this)`.
class BaseTutorialManager : public Engine::Component {
public:
    const TutorialConfigBase* config = nullptr;

    void Construct(UISystem::Dialogs::DialogsManager& dialogsManager, UISystem::Screens::ScreenManager& screenManager);

    /// The number of stages, once all are done.
    int CurrentStageIndex() const { return _currentStageIndex; }

protected:
    void Awake() override;
    void Start() override { StartRoutine(StartTutorial()); }
    virtual Engine::Routine StartTutorial();
    virtual void OnStageBegin(int stageIndex) = 0;
    virtual void OnTutorialComplete() = 0;

    void BeginStage();
    void CompleteStage() { JumpToStage(_currentStageIndex + 1); }
    void JumpToStage(int stageIndex);
    /// Begins nothing.
    void SetStageIndex(int stageIndex) { _currentStageIndex = stageIndex; }

    /// The game goes on behind it. Its button hides it, and then completes the stage if asked to.
    void ShowPopup(int stageIndex, bool completeOnButton);
    /// Calls back at once when it is not showing.
    void HidePopup(const Engine::Callback<>& onHidden = {});
    Engine::Ref<UI::Dialogs::TutorialPopup> Popup();

    UISystem::Dialogs::DialogsManager* _dialogsManager = nullptr;
    UISystem::Screens::ScreenManager* _screenManager = nullptr;

private:
    Engine::Ref<UI::Dialogs::TutorialPopup> _popup;
    int _currentStageIndex = 0;
};

} // namespace Corvane::Tutorial
