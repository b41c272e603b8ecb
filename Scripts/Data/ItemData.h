#pragma once

#include "Engine/Core/Event.h"

#include <memory>
#include <string>

namespace Corvane::Weapon::Data {
class CannonModel;
}

namespace Corvane::Data {

/// One weapon that the player owns. Items are shared by std::shared_ptr between the save record and their holders.
struct ItemData {
    const Weapon::Data::CannonModel* model = nullptr; ///< Not saved: holders look it up again by the id.
    std::string id;                                   ///< The model's.
    std::string guid;                                 ///< This item's own; mount slots refer to it.
    int level = 0;

    static Engine::Event<const ItemData&>& OnEvolved();

    /// Becomes another weapon at level 0, staying mounted wherever it is.
    void Evolve(const Weapon::Data::CannonModel& target);
};

} // namespace Corvane::Data
