#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// The ears of the scene. It belongs on the main camera, so that what is on the right of the screen is heard on the
/// right. Without one, every sound is flat.
class AudioListener final : public Component {
public:
    /// Of those that are enabled, the latest.
    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
