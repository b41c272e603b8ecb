#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/Image.h"

namespace Corvane::UI {

/// A bar that shows how many of a side's guns are loaded.
class ReloadProgress final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> filler;

    void UpdateProgress(int ready, int max) {
        filler->SetFillAmount(static_cast<float>(ready) / static_cast<float>(max));
    }
};

} // namespace Corvane::UI
