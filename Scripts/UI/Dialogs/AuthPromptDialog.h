#pragma once

#include "Scripts/UISystem/Dialogs/BaseDialog.h"

namespace Engine {
class Button;
}

namespace Corvane::UI::Dialogs {

/// Asks an anonymous player whether to sign in. Whoever opens it listens for the answer.
class AuthPromptDialog final : public UISystem::Dialogs::BaseDialog {
public:
    Engine::Ref<Engine::Button> confirmButton;
    Engine::Ref<Engine::Button> declineButton;

    Engine::Event<> OnConfirmed;
    Engine::Event<> OnDeclined;

private:
    void Awake() override;
    void Init() override {}

    void Confirm();
    void Decline();
};

} // namespace Corvane::UI::Dialogs
