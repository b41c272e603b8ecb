#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::UI::Counters {

class CountersHandler;

/// Keeps the counters out of the shade while a shop is open, so that the player sees what there is to spend.
class CountersLifter final : public Engine::Component {
public:
    Engine::Ref<CountersHandler> counters;
    std::vector<Engine::Ref<Engine::Component>> shops;

private:
    void LateUpdate() override;

    bool _isLifted = false;
};

} // namespace Corvane::UI::Counters
