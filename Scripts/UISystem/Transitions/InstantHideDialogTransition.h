#pragma once

#include "Scripts/UISystem/Transitions/SimpleDialogTransition.h"

namespace UISystem::Transitions {

/// Shows a dialog as usual, and hides it within the call.
class InstantHideDialogTransition final : public SimpleDialogTransition {
public:
    using SimpleDialogTransition::SimpleDialogTransition;

    Engine::Routine Hide(Engine::Callback<> onEnd) override;
    void InterruptTransition() override;
};

} // namespace UISystem::Transitions
