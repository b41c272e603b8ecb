#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace UISystem::Dialogs {
class BaseDialog;
class DialogsManager;
} // namespace UISystem::Dialogs

namespace Corvane::UI {

/// Hides some of a screen's own writing while a dialog stands over it, so that nothing shows half covered behind the
/// dialog's frame, and shows it again once the last such dialog has gone.
class GivesWayToDialogs final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::GameObject>> yielding;

    void Construct(UISystem::Dialogs::DialogsManager& dialogs) { _dialogs = &dialogs; }

    bool IsGivingWay() const { return _givingWay; }

private:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void Opened(UISystem::Dialogs::BaseDialog& dialog);
    void Closed(UISystem::Dialogs::BaseDialog& dialog);
    void Show(bool shown);

    UISystem::Dialogs::DialogsManager* _dialogs = nullptr;
    std::vector<Engine::Ref<UISystem::Dialogs::BaseDialog>> _open;
    bool _givingWay = false;
};

} // namespace Corvane::UI
