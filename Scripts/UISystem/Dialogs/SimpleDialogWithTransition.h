#pragma once

#include "Scripts/UISystem/Dialogs/BaseDialog.h"

namespace Engine {
class Image;
}

namespace UISystem::Dialogs {

/// A panel that pops up over a dimmed background.
class SimpleDialogWithTransition : public BaseDialog {
public:
    Engine::Ref<Engine::RectTransform> dialogRectTransform;
    Engine::Ref<Engine::Image> background; ///< With a button on it, a tap there closes the dialog.

protected:
    void Awake() override;
    virtual void HandleBackgroundTapped() { HideDialog(); }
};

} // namespace UISystem::Dialogs
