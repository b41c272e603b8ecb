#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::VFX {

/// The picture of a lifting finger, with words for beginners.
class ReleaseHintView final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> textRoot;

    void Show(bool showText);
    void Hide() { GetGameObject().SetActive(false); }
    void SetTextVisible(bool isVisible) const;
};

} // namespace Corvane::VFX
