#pragma once

#include "Engine/UI/Button.h"
#include "Scripts/Services/StoreLinkHelper.h"
#include "Scripts/UISystem/Dialogs/SimpleDialogWithTransition.h"

namespace Corvane::UI::Dialogs {

/// Demands a newer version. It cannot be closed: start-up has stopped behind it.
class VersionUpdatePopup final : public UISystem::Dialogs::SimpleDialogWithTransition {
public:
    Engine::Ref<Engine::Button> updateButton;

private:
    void Init() override {
        updateButton->OnClick.Add(this, [] { Services::StoreLinkHelper::OpenStorePage(); });
    }
    void HandleBackgroundTapped() override {}
};

} // namespace Corvane::UI::Dialogs
