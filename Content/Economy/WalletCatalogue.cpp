/*
 * Fills each wallet's icon table by walking its resource enum and joining folder and enumerator
 * name into a sprite path.
 */
#include "Content/Economy/WalletCatalogue.h"

namespace Content {

using namespace Engine;

namespace {

template <class Resource>
void LoadIcons(Corvane::Economy::ResourceModel<Resource>& wallet, std::string_view folder) {
    for (const Resource resource : EnumValues<Resource>) {
        // A new enumerator therefore needs a picture of the same name in its folder.
        wallet.resourceIcons[resource] = Sprite(fmt::format("{}/{}", folder, resource));
    }
}

} // namespace

WalletCatalogue::WalletCatalogue() {
    LoadIcons(currencies, "Currency");
    LoadIcons(blueprints, "Blueprints");
}

} // namespace Content
