#pragma once

#include "Engine/Scene/Routine.h"
#include "Scripts/Tutorial/Port/ITutorialTargetDialog.h"
#include "Scripts/Tutorial/Port/Steps/PortTutorialStep.h"

#include <functional>

namespace Corvane::Tutorial::Port::Steps {

/// Leads into a shop and to one purchase there. If the shop closes without it, the step begins again.
class MenuTutorialStep final : public PortTutorialStep {
public:
    MenuTutorialStep(Hand::TutorialHand& hand, Engine::RectTransform& container, Engine::Ref<Engine::Button> button,
                     Engine::Ref<ITutorialTargetDialog> targetDialog, std::function<bool()> completeCondition);

    void Begin() override;
    void Cleanup() override;

private:
    void OpenShop();
    Engine::Routine PointAtItem();
    void HandleShopClosed();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<ITutorialTargetDialog> _targetDialog;
    Engine::Ref<Engine::Button> _buttonClone;
    std::function<bool()> _completeCondition;
};

} // namespace Corvane::Tutorial::Port::Steps
