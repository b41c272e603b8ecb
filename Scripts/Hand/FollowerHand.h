#pragma once

#include "Scripts/Hand/BaseHand.h"

namespace Hand {

/// A hand that shows where the player touches the screen.
class FollowerHand final : public BaseHand {
public:
    Engine::Ref<Engine::RectTransform> canvasRect;
    bool isEnable = true;

private:
    void Start() override;
    void Update() override;
};

} // namespace Hand
