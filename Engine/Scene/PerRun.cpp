/*
 * Fills each slot on demand between BeginPerRunState and EndPerRunState, and empties them in the
 * reverse of the order in which they were finished.
 */
#include "Engine/Scene/PerRun.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace Engine::Detail {
namespace {

struct FilledSlot {
    PerRunSlot* slot;
    void (*destroy)(void*);
};

std::vector<FilledSlot> s_filledSlots;
bool s_isRunning = false;

} // namespace

void FillPerRunSlot(PerRunSlot& slot, TypeKey type, void* (*make)(), void (*destroy)(void*)) {
    if (!s_isRunning) {
        throw std::logic_error(fmt::format("{} is used without a Runtime", type->ShortName()));
    }
    if (slot.isBeingMade) {
        throw std::logic_error(fmt::format("{} is needed while it is being made", type->ShortName()));
    }
    // If making A needs B and making B needs A, the second request for A finds this flag and
    // throws instead of recursing.
    slot.isBeingMade = true;
    try {
        slot = {.instance = make()};
    } catch (...) {
        slot = {};
        throw;
    }
    // Recorded only once made, so whatever its constructor asked for stands earlier in the list
    // and outlives it.
    s_filledSlots.push_back({&slot, destroy});
}

void BeginPerRunState() {
    if (s_isRunning) {
        throw std::logic_error("Only one Runtime can exist at a time");
    }
    s_isRunning = true;
}

void EndPerRunState() {
    // Looks at the list anew each time, since a destructor may fill another slot.
    while (!s_filledSlots.empty()) {
        const FilledSlot latest = s_filledSlots.back();
        s_filledSlots.pop_back();
        latest.destroy(latest.slot->instance);
        *latest.slot = {};
    }
    s_isRunning = false;
}

} // namespace Engine::Detail
