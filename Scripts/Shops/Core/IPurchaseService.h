#pragma once

namespace Corvane::Shops {

enum class PurchaseResult {
    Success,
    NotEnoughResources, ///< There is a price, and some wallet holds less.
    RequirementsNotMet, ///< It cannot be bought now at any price.
};

/// Takes the price of one kind of item. Unless a shop says otherwise, it is the caller who hands the item over.
template <class Item>
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;

    /// Cheap enough to ask every frame.
    virtual PurchaseResult CanPurchase(const Item& item) const = 0;

    /// Changes nothing unless it answers Success.
    PurchaseResult Purchase(const Item& item) {
        const PurchaseResult result = CanPurchase(item);
        if (result == PurchaseResult::Success) {
            Settle(item);
        }
        return result;
    }

private:
    /// Pays for an item that can be bought, and records what the shop itself keeps.
    virtual void Settle(const Item& item) = 0;
};

} // namespace Corvane::Shops
