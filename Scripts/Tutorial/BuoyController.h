#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Routine.h"

#include <vector>

namespace Corvane::Tutorial {

class MarkableBuoy;

/// Lays out a course, one buoy at a time.
class BuoyController final : public Engine::Component {
public:
    std::vector<Engine::Ref<MarkableBuoy>> buoys; ///< In the order they are taken.

    Engine::Event<> OnBuoysCollected;

private:
    void Awake() override;
    void Start() override { StartRoutine(ShowFirstBuoy()); }

    Engine::Routine ShowFirstBuoy();
    void OnBuoyTriggered(MarkableBuoy& buoy);

    size_t _currentIndex = 0;
};

} // namespace Corvane::Tutorial
