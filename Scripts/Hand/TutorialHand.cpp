/*
 * Owns one gesture at a time, which starts as soon as it is handed over and must not be null.
 */
#include "Scripts/Hand/TutorialHand.h"

#include "Engine/UI/RectTransform.h"

namespace Hand {

using namespace Engine;

void TutorialHand::ExecuteStrategy(std::unique_ptr<Strategies::IHandStrategy> strategy) {
    _strategy = std::move(strategy);
    _strategy->Execute();
}

void TutorialHand::StopStrategy() {
    // Moving it out empties the member, so a second stop does nothing, and the gesture is
    // destroyed after its Stop.
    if (const auto strategy = std::move(_strategy)) {
        strategy->Stop();
    }
}

void TutorialHand::Place(Vector2 anchoredPosition, float angle) const {
    GetRectTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    GetRectTransform().SetAnchoredPosition(anchoredPosition);
}

void TutorialHand::Withdraw() const {
    GetTransform().SetLocalRotation(Quaternion::Identity);
    Disable();
}

} // namespace Hand
