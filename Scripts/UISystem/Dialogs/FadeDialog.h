#pragma once

#include "Scripts/UISystem/Dialogs/BaseDialog.h"

namespace Engine {
class CanvasGroup;
}

namespace UISystem::Dialogs {

/// A dialog that fades in as a whole.
class FadeDialog : public BaseDialog {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::GameObject> backgroundGO;
    Engine::Ref<Engine::GameObject> dialogGO; ///< Optional.

    void ShowDialog(const Engine::Callback<>& onEnd = {}) override;

    /// Unlike Hide, takes the content away at once.
    void HideDialog() override;

protected:
    void Awake() override;
    void Init() override { SetContentActive(false); }

private:
    void SetContentActive(bool isActive) const;
};

} // namespace UISystem::Dialogs
