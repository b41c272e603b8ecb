#pragma once

#include "Engine/UI/Widget.h"
#include "Scripts/UISystem/Transitions/ITransition.h"

#include <memory>

namespace UISystem::Dialogs {

class DialogsManager;

/// The base of every dialog. It is authored active and as it looks when shown; it registers and hides as it wakes.
class BaseDialog : public Engine::Widget {
public:
    bool pauseGame = false;         ///< Pauses by itself, from its show until it starts to hide.
    bool stackable = true;          ///< Pauses through the manager's stack, when opened by the manager.
    float animationDuration = 0.3f; ///< Seconds.

    /// Raised when it has finished hiding.
    Engine::Event<BaseDialog&> OnClose;

    bool InTransition() const { return _transition != nullptr && _transition->InTransition(); }

    /// Dropped, with its callback, while the dialog is on its way in or out.
    virtual void ShowDialog(const Engine::Callback<>& onEnd = {});

    /// Does nothing when it is hidden.
    virtual void Hide(const Engine::Callback<>& end);
    virtual void HideDialog() { Hide({}); }

protected:
    void Awake() override;

    /// Prepares the content, once, as it wakes.
    virtual void Init() = 0;

    const std::shared_ptr<Transitions::ITransition>& Transition() const { return _transition; }
    void SetTransition(std::shared_ptr<Transitions::ITransition> transition) { _transition = std::move(transition); }

    /// The project's manager. Not injected, so that a dialog's own Construct need not pass it on.
    DialogsManager& GetDialogsManager() const;

private:
    /// These hold on to the transition, which may be replaced while it runs.
    Engine::Routine PlayShow(std::shared_ptr<Transitions::ITransition> transition, Engine::Callback<> onEnd);
    Engine::Routine PlayHide(std::shared_ptr<Transitions::ITransition> transition, Engine::Callback<> end);

    std::shared_ptr<Transitions::ITransition> _transition;
    Engine::RoutineHandle _hiding;
};

} // namespace UISystem::Dialogs
