/*
 * Declares the badge's owner, which borrows the settings, the save and the shop and remembers
 * viewed ids in memory. Marking a ship does not touch the badge, so a refresh has to follow before
 * the change can be seen.
 */
#pragma once

#include "Engine/Core/Ref.h"
#include "Scripts/Shops/Core/IPurchaseService.h"

#include <unordered_set>

namespace Corvane::Game {
class GameSettings;
}

namespace Corvane::Saves {
class ShipsSave;
}

namespace Corvane::Ship::Data {
class ShipModel;
}

namespace Corvane::UI::Shop {
class ShopNotification;
}

namespace Corvane::Port {

/// Lights a badge while the player can afford a ship that they have not looked at during this visit.
class ShipAvailabilityNotifier {
public:
    using ShipModel = Ship::Data::ShipModel;

    ShipAvailabilityNotifier(const Game::GameSettings& gameSettings, const Saves::ShipsSave& shipsSave,
                             const Shops::IPurchaseService<ShipModel>& shop,
                             Engine::Ref<UI::Shop::ShopNotification> badge)
        : _gameSettings(&gameSettings), _shipsSave(&shipsSave), _shop(&shop), _badge(badge) {}

    void MarkViewed(const ShipModel& model);
    void Refresh() const;

private:
    // The constructor stores bare addresses, so these three objects must outlive the notifier.
    const Game::GameSettings* _gameSettings;
    const Saves::ShipsSave* _shipsSave;
    const Shops::IPurchaseService<ShipModel>* _shop;
    Engine::Ref<UI::Shop::ShopNotification> _badge;
    // Nothing removes ids, and marking the same ship twice changes nothing.
    std::unordered_set<std::string> _viewedIds;
};

} // namespace Corvane::Port
