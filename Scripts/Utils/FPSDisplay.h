#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}

namespace Utils {

/// A developer's readout: writes the frame rate into the text on its object.
class FPSDisplay final : public Engine::Component {
public:
    float updateInterval = 0.5f; ///< Seconds.

private:
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::Text> _fpsText;
    float _accum = 0.0f;
    int _frames = 0;
    float _timeLeft = 0.0f;
};

} // namespace Utils
