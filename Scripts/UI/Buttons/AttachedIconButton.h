#pragma once

#include "Scripts/UI/Buttons/AttachedButton.h"

namespace Corvane::UI::Buttons {

/// Shows as a mere icon from afar, and as a button when it can be used.
class AttachedIconButton : public AttachedButton {
public:
    Engine::Ref<Engine::GameObject> iconView;   ///< May be absent.
    Engine::Ref<Engine::GameObject> buttonView; ///< May be absent.

    void ShowIcon() { ShowView(iconView); }
    void ShowButton() { ShowView(buttonView); }
    void HideViews() { SelectView(nullptr); }

protected:
    void ShowView(Engine::Ref<Engine::GameObject> view);
    /// Switches on the one view, and off all others.
    virtual void SelectView(Engine::Ref<Engine::GameObject> view);
};

} // namespace Corvane::UI::Buttons
