#pragma once

#include "Scripts/Data/ItemData.h"
#include "Scripts/Saves/Core/EntryList.h"

namespace Corvane::Inventory {

/// The weapons of one inventory, in the order they are shown.
class InventoryRepository {
public:
    using Item = std::shared_ptr<Data::ItemData>;

    int ItemsCount() const { return static_cast<int>(_items.size()); }
    const std::vector<Item>& Items() const { return _items; }
    /// Both are empty when there is none.
    Item GetItem(int index) const { return index >= 0 && index < ItemsCount() ? _items[index] : nullptr; }
    Item GetItemByGuid(std::string_view guid) const { return Saves::FindEntry(_items, &Data::ItemData::guid, guid); }

    void AddItem(Item item) { _items.push_back(std::move(item)); }
    void InsertItem(Item item, int index) {
        _items.insert(_items.begin() + std::clamp(index, 0, ItemsCount()), std::move(item));
    }
    void RemoveItem(std::string guid) {
        std::erase_if(_items, [&guid](const Item& item) { return item->guid == guid; });
    }

private:
    std::vector<Item> _items;
};

} // namespace Corvane::Inventory
