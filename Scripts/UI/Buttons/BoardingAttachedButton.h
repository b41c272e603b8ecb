#pragma once

#include "Scripts/UI/Buttons/AttachedIconButton.h"

namespace Corvane::UI::Buttons {

/// The button over a ship that can be boarded, with a third look for a fight between crews.
class BoardingAttachedButton final : public AttachedIconButton {
public:
    Engine::Ref<Engine::GameObject> skirmishView; ///< May be absent.

    void ShowSkirmishIcon() { ShowView(skirmishView); }

private:
    void SelectView(Engine::Ref<Engine::GameObject> view) override {
        AttachedIconButton::SelectView(view);
        if (skirmishView) {
            skirmishView->SetActive(skirmishView == view);
        }
    }
};

} // namespace Corvane::UI::Buttons
