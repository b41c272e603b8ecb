/*
 * Builds the gem exchange shop and its two popups by laying out Kit pieces in a dialog frame and
 * storing references to them in the dialog's script. Each Build function takes the object to fill
 * and returns that script, which is the form Instantiate is given in PortShops.cpp. Most pictures
 * and all amounts start empty here. The shop keeps the frame's own close button as its way back,
 * while both popups go through AddChoice, which hides that button, adds Cancel and lifts the popup
 * over the shops.
 */
#include "Content/Shops/GemsDialogs.h"

#include "Content/Dialogs/DialogBuilder.h"
#include "Content/Shops/ShopPieces.h"
#include "Scripts/UI/Dialogs/ExchangeConfirmationPopup.h"
#include "Scripts/UI/Dialogs/ExchangeItem.h"
#include "Scripts/UI/Dialogs/ExchangeShopDialog.h"
#include "Scripts/UI/Dialogs/GemsExchangePopup.h"

namespace Content {

using namespace Engine;
using namespace Corvane::UI::Dialogs;
using Corvane::ExchangeConfirmationPopup;
using Corvane::Economy::ExchangePack;

namespace {

constexpr Vector2 PackSize{620.0f, 660.0f};
constexpr Color GemGlow = Color::Hex(0xFF7AD0);

/// A picture in a burst of light.
Kit::Piece<RectTransform, Kit::IconPart> AddTreasure(Kit::Parent parent, std::string name, std::string_view sprite,
                                                     Color light) {
    // Fill takes an inset for each side, so in the box of 400 the icon gets 400 - 2 * 44 = 312,
    // while the negative inset lets the rays spread to 480.
    const auto box = Kit::Box(parent, std::move(name)).Size(400.0f);
    Kit::Icon(box, "Rays", "Kit/Rays").Fill(-40.0f).Tint(light.WithAlpha(0.45f));
    Kit::Icon(box, "Glow", "Kit/Glow").Fill().Tint(light.WithAlpha(0.45f));
    return {*box, {Kit::Icon(box, "Icon", sprite).Fill(44.0f)}};
}

ExchangeItem& AddPack(Kit::Parent grid, ExchangePack pack) {
    const auto cell = Kit::Panel(grid, ToString(pack), Kit::Skin::Row);
    // The script and the button both sit on the cell, so a press anywhere on it counts, not just
    // on the plate.
    auto& item = cell.Add<ExchangeItem>();
    item.button = Kit::AddButton(cell);
    item.coinsImage = AddTreasure(cell, "Coins", {}, Kit::Palette::Gold).At(Anchor::Center, 0.0f, 36.0f).icon;
    item.coinsText = Kit::PriceTag(cell, "Amount", "Currency/Coins")
                         .At(Anchor::Top, 0.0f, -28.0f)
                         .label.FontSize(76.0f)
                         .Height(100.0f)
                         .Tint(Kit::Palette::Gold);
    // Needs item.button to be set already, since the plate's lock watches that button.
    const auto plate = AddPricePlate(*item.button).Width(440.0f).At(Anchor::Bottom, 0.0f, 32.0f);
    item.priceText = MayTurnRed(Kit::PriceTag(plate, "Price", "Currency/Gems").Fill(PlateFace).label);
    return item;
}

/// One side of a trade: a picture over an amount.
Kit::IconAndLabel AddShare(Kit::Parent row, std::string name, Color light) {
    // The height is spent exactly: 400 for the picture and 120 for the amount, with no gap, make
    // 520. The Trade row has the same height, so change these together.
    const auto column = Kit::Column(row, std::move(name), 0.0f).Size(480.0f, 520.0f);
    const auto picture = AddTreasure(column, "Picture", {}, light).icon;
    return {picture, Kit::Label(column, "Amount").FontSize(Kit::TitleText).Size(480.0f, 120.0f)};
}

/// Answers the row of buttons, with the way out already in it.
template <class T>
Kit::Piece<LinearLayout> AddChoice(const Kit::Piece<T, Kit::DialogParts>& dialog) {
    // Call this once for a dialog, because each call adds another Canvas and another row of
    // buttons.
    DrawAboveShops(dialog.Object());
    // Only hidden, and not handed to the script: Cancel takes its place.
    dialog.close.Hidden();
    const auto buttons = Kit::Row(dialog.body, "Buttons", Kit::Margin).Height(200.0f).Align(Anchor::Bottom);
    dialog->cancelButton = Localize(Kit::Button(buttons, "Cancel", {}, Kit::Tone::Wood), "cancel");
    // The caller adds its confirming button to this row, where it follows Cancel.
    return buttons;
}

} // namespace

ExchangeShopDialog& BuildExchangeShop(GameObject& object) {
    const auto dialog = BuildDialog<ExchangeShopDialog>(object, "shop");
    KeepBelowCounters(dialog.body);
    dialog->backButton = dialog.close;
    const auto grid = Kit::Grid(dialog.body, "Packs", 2, PackSize).FitHeight();
    // Cells are made from the enum and stored under its values, so a new ExchangePack gets a cell
    // without a change here.
    for (const ExchangePack pack : EnumValues<ExchangePack>) {
        dialog->exchangePacks[pack] = AddPack(grid, pack);
    }
    return *dialog;
}

ExchangeConfirmationPopup& BuildExchangeConfirmation(GameObject& object) {
    const auto dialog = BuildDialog<ExchangeConfirmationPopup>(object, "shop_exchange_title");
    const auto trade = Kit::Row(dialog.body, "Trade").Height(520.0f);
    const Kit::IconAndLabel gems = AddShare(trade, "Gems", GemGlow);
    Kit::Icon(trade, "Arrow", "Interface/ArrowNext", 150.0f);
    const Kit::IconAndLabel coins = AddShare(trade, "Coins", Kit::Palette::Gold);
    dialog->gemsImage = gems.icon;
    dialog->gemsText = gems.label;
    dialog->coinsImage = coins.icon;
    dialog->coinsText = coins.label.Tint(Kit::Palette::Gold);
    // AddChoice runs first, as an argument, so Cancel is in the row before Confirm is made.
    dialog->buyButton = Localize(Kit::Button(AddChoice(dialog), "Confirm"), "shop_exchange");
    return *dialog;
}

GemsExchangePopup& BuildGemsExchangePopup(GameObject& object) {
    const auto dialog = BuildDialog<GemsExchangePopup>(object, "shop_short_title");
    AddTreasure(Kit::Row(dialog.body, "Picture").Height(380.0f), "Gems", "Packs/GemsPack2", GemGlow);
    dialog->messageText = Localize(Kit::Paragraph(dialog.body, "Message"), "shop_short_message");
    // One piece serves three fields: it converts to the button itself and carries the icon and the
    // label. The icon has no sprite yet.
    const auto button = Kit::PriceButton(AddChoice(dialog), "Confirm", {});
    dialog->exchangeButton = button;
    dialog->gemsIcon = button.icon;
    dialog->gemsAmountText = button.label;
    return *dialog;
}

} // namespace Content
