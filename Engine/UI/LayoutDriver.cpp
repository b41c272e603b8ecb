/*
 * Gathers invalid drivers in one queue per run and applies them in rounds until none is waiting.
 */
#include "Engine/UI/LayoutDriver.h"

#include "Engine/Scene/Runtime.h"

namespace Engine {
namespace {

/// Each round settles one more level of nesting, so only layouts that contradict each other get this far.
constexpr int MaxRounds = 64;

} // namespace

struct LayoutDriver::Queue : Object {
    Queue() {
        Runtime::On(FramePhase::Layout).Add(this, [] { UpdateAll(); });
    }

    std::vector<Ref<LayoutDriver>> waiting;
    std::vector<Ref<LayoutDriver>> running;
};

void LayoutDriver::Invalidate() {
    // The flag keeps a driver from waiting twice.
    if (!std::exchange(_isQueued, true)) {
        PerRun<Queue>().waiting.emplace_back(this);
    }
}

void LayoutDriver::InvalidateOn(const GameObject& object) {
    for (size_t index = 1; index < object.ComponentCount(); ++index) {
        if (auto* const driver = dynamic_cast<LayoutDriver*>(&object.ComponentAt(index))) {
            driver->Invalidate();
        }
    }
}

void LayoutDriver::UpdateAll() {
    Queue& queue = PerRun<Queue>();
    for (int round = 0; !queue.waiting.empty(); ++round) {
        // Apply may invalidate drivers, so new ones gather in the other list for the next round,
        // and the one being walked stays unchanged.
        queue.running.swap(queue.waiting);
        queue.waiting.clear();
        for (const Ref<LayoutDriver>& driver : queue.running) {
            if (!driver) {
                continue;
            }
            // Cleared before Apply, so that a change made during it can queue this driver again.
            driver->_isQueued = false;
            // Rounds 0 to 63 apply; round 64 only reports what is left, which lets the queue run
            // empty.
            if (round == MaxRounds) {
                Log::Error(fmt::format("The layout of {} never settles", driver->Describe()));
            } else if (driver->IsEnabled()) {
                try {
                    driver->Apply();
                } catch (...) {
                    Log::Exception(driver->Describe());
                }
            }
        }
    }
}

} // namespace Engine
