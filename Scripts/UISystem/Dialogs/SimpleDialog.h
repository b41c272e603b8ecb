#pragma once

#include "Scripts/UISystem/Dialogs/SimpleDialogWithTransition.h"

namespace Engine {
class Button;
}

namespace UISystem::Dialogs {

/// A popup that a close button, or a tap beside it, dismisses.
class SimpleDialog : public SimpleDialogWithTransition {
public:
    Engine::Ref<Engine::Button> backgroundButton;
    Engine::Ref<Engine::Button> closeButton;

protected:
    void Awake() override;
};

} // namespace UISystem::Dialogs
