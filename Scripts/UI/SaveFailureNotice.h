#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Corvane::UI {

/// Tells the player for a few seconds, without stopping the game or taking a touch, that their progress could not be
/// saved. It shows once at the start of each spell of failures; a save that the store takes again ends the spell.
class SaveFailureNotice final : public Engine::Component {
public:
    static constexpr float ShownSeconds = 5.0f; ///< Unscaled, so that a pause does not hold it.
    static constexpr float FadeSeconds = 0.3f;

    Engine::Ref<Engine::CanvasGroup> notice; ///< Inactive while hidden.

    bool IsShowing() const { return _remaining > 0.0f; }

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnStoreFailing(bool isFailing);

    float _remaining = 0.0f;
};

} // namespace Corvane::UI
