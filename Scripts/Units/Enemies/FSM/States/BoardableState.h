#pragma once

#include "Scripts/Units/Enemies/FSM/States/BaseEnemyState.h"

namespace Corvane::Units::Enemies::FSM::States {

/// Has struck its flag: it lies still with silent guns, and sinks if nobody comes to board it.
class BoardableState final : public BaseEnemyState {
public:
    static constexpr float AutoDeathTime = 30.0f; ///< Seconds.

    /// While this is set, such ships wait for ever.
    static bool DisableAutoDeathForTutorial();
    static void SetDisableAutoDeathForTutorial(bool isDisabled);

    using BaseEnemyState::BaseEnemyState;

    void OnEnter() override;
    void OnLogic() override;
    void OnExit() override;

private:
    float _timeInBoardable = 0.0f;
};

} // namespace Corvane::Units::Enemies::FSM::States
