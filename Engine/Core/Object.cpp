#include "Engine/Core/Object.h"

#include <vector>

namespace Engine {
namespace {

struct SlotTable {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> freeSlots;
};

/// Never freed, so that objects with static lifetime may end in any order.
SlotTable& Slots() {
    static auto* const table = new SlotTable;
    return *table;
}

} // namespace

Object::Object() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        ObjectId::s_generations = table.generations.data();
    }
    _identity._slot = table.freeSlots.back();
    _identity._generation = table.generations[_identity._slot];
    table.freeSlots.pop_back();
}

void Object::Retire() {
    if (!_identity.IsAlive()) {
        return;
    }
    // A slot that has used up its generations is left out of circulation.
    SlotTable& table = Slots();
    if (++table.generations[_identity._slot] != 0) {
        table.freeSlots.push_back(_identity._slot);
    }
}

} // namespace Engine
