#pragma once

#include "Scripts/Saves/Core/ISavable.h"

#include <vector>

namespace Corvane::Economy {

/// The save record of a wallet.
template <class Resource>
class WalletSaveData final : public Saves::ISavable {
public:
    struct Entry {
        Resource type{};
        int value = 0;

        template <class Fields>
        void DeclareFields(Fields& fields) {
            fields("type", type)("value", value);
        }
    };

    std::vector<Entry> data;  ///< What the player has.
    std::vector<Entry> total; ///< What they have ever earned.

    explicit WalletSaveData(std::string_view key) : _key(key) {}

    std::string_view Key() const override { return _key; }
    void DeclareFields(Saves::RecordFields& fields) override;

private:
    std::string_view _key;
};

} // namespace Corvane::Economy
