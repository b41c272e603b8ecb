/*
 * Builds the ship and forge upgrade shops, their rows, and the popup that confirms a purchase. The
 * dialogs get no rows here: each receives a container and a template, a name paired with a Build
 * function, from which rows can be made. BuildRow lays out what both kinds of row share and
 * returns the two places that differ, which the ship fills with dots and one price, the forge with
 * a bar and a price for each currency. The popup is a separate dialog and must be put on the same
 * canvas as the shop.
 */
#include "Content/Shops/UpgradeShops.h"

#include "Content/Dialogs/DialogBuilder.h"
#include "Content/Hud/Counters.h"
#include "Content/Shops/ShopPieces.h"
#include "Scripts/UI/Dialogs/ForgeUpgradesShopDialog.h"
#include "Scripts/UI/Dialogs/PurchaseConfirmationPopup.h"
#include "Scripts/UI/Dialogs/UpgradesShopDialog.h"
#include "Scripts/UI/Shop/Items/ForgeUpgradeItem.h"
#include "Scripts/UI/Shop/Items/ShipUpgradeItem.h"

namespace Content {

using namespace Engine;
using namespace Corvane::UI::Dialogs;
using namespace Corvane::UI::Shop::Items;
using Corvane::Economy::CurrencyType;

namespace {

// The two places of a row that BuildRow leaves for its caller to fill.
struct RowParts {
    Kit::Piece<RectTransform> progress;
    Kit::Piece<Image> plate;
};

/// An icon; the name and the value over the room for its progress; and a plate for the price.
template <class Item>
RowParts BuildRow(Item& item, float height) {
    // The item must already be on its object, because the row is laid out on the object that
    // carries it. Item can be any type with the button, icon, text and maxGO fields set below.
    const auto row = Kit::AddRow(Kit::Root(item.GetGameObject()).Size(Kit::DialogInnerWidth, height))
                         .Pad({28.0f, 0.0f, 28.0f, 8.0f});
    Kit::AddSkin(row, Kit::Skin::Row);
    item.button = Kit::AddButton(row);
    item.button->pressedScale = 0.97f;
    // Sizes follow the height of the row: 204 gives an icon of 142.8 and a plate of 156, and 260
    // gives 182 and 212.
    item.icon = Kit::Icon(row, "Icon", {}, height * 0.7f);

    // The heading's 76 at the top and the progress's 56 at the bottom leave 12 between them.
    const auto middle = Kit::Box(row, "Middle").Height(144.0f).Grow();
    const auto heading = Kit::Row(middle, "Heading", 12.0f).Height(76.0f).Across(Anchor::Top);
    item.titleText = Kit::Label(heading, "Title").Align(Anchor::Left).Grow();
    item.valueText = Kit::Label(heading, "Value").FitWidth().Tint(Kit::Palette::Gold);
    const auto progress = Kit::Box(middle, "Progress").Height(56.0f).Across(Anchor::Bottom);

    // The button has to be set by now, as it is dereferenced here.
    const auto plate = AddPricePlate(*item.button).Height(height - 48.0f);
    item.maxGO = AddMaxPlate(plate);
    return {progress, plate};
}

Image& BuildDot(GameObject& object) {
    auto& dot = Kit::Root(object).Size(56.0f).Grow().Add<Image>();
    // Every dot starts as off; the sprite for a reached level is kept in the item's
    // activeDotSprite.
    dot.SetSprite(Sprite("Shops/LevelOff"));
    // Dots grow to share the width of the row, so they are sliced to keep their ends in shape at
    // any number of levels.
    dot.type = ImageType::Sliced;
    dot.border = 20.0f;
    return dot;
}

ShipUpgradeItem& BuildShipUpgrade(GameObject& object) {
    auto& item = Kit::Root(object).Add<ShipUpgradeItem>();
    const RowParts row = BuildRow(item, 204.0f);
    item.dotsContainer = Kit::AddRow(row.progress.Height(48.0f), 6.0f).Stretch();
    // Only the recipe for a dot is stored, since the number of levels is not known here.
    item.dotTemplate = {"Dot", BuildDot};
    item.activeDotSprite = Sprite("Shops/LevelOn");

    // The icon has no sprite yet; it is handed to the item together with the price.
    const auto price = Kit::PriceTag(row.plate, "Price", {}, {}, 210.0f).Fill(PlateFace);
    item.currencyIcon = price.icon;
    item.priceText = MayTurnRed(price.label);
    return item;
}

ForgeUpgradeItem& BuildForgeUpgrade(GameObject& object) {
    auto& item = Kit::Root(object).Add<ForgeUpgradeItem>();
    const RowParts row = BuildRow(item, 260.0f);
    item.progressBar = Kit::Bar(row.progress, "Bar", Kit::Tone::Gold, 56.0f).Fill().fill;

    // The left padding of 100 is the room for the currency icons, which hang outside their
    // amounts.
    const auto prices =
        Kit::Column(row.plate, "Prices", 4.0f).Fill(PlateFace).Pad({100.0f, 0.0f, 0.0f, 0.0f}).Stretch();
    for (const CurrencyType currency : EnumValues<CurrencyType>) {
        const auto amount = MayTurnRed(Kit::Label(prices, ToString(currency))).Align(Anchor::Left);
        // The icon is a child of its amount and moves with it. It starts 84 to the left and is 72
        // wide, which leaves a gap of 12 before the number and stays within the padding of 100.
        item.pricesViews.push_back({currency, amount, Kit::Icon(amount, "Icon", {}, 72.0f).At(Anchor::Left, -84.0f)});
    }
    return item;
}

/// Answers the list.
template <class T>
Ref<RectTransform> AddList(const Kit::Piece<T, Kit::DialogParts>& dialog) {
    // Works for any dialog script with a backButton. The caller stores the returned list as its
    // itemsContainer.
    KeepBelowCounters(dialog.body);
    dialog->backButton = dialog.close;
    return Kit::Column(dialog.body, "Upgrades", 16.0f).Stretch().FitHeight();
}

ForgeUpgradesShopDialog& BuildForgeShop(GameObject& object) {
    const auto dialog = BuildDialog<ForgeUpgradesShopDialog>(object, "shop_forge");
    // Made before AddList, so that the wallet comes ahead of the list in the dialog's body.
    const auto wallet = Kit::Row(dialog.body, "Wallet", Kit::Margin).Height(120.0f);
    AddCounter(wallet, CurrencyType::Coins);
    AddCounter(wallet, CurrencyType::Steel);
    dialog->itemsContainer = AddList(dialog);
    dialog->itemTemplate = {"ForgeUpgrade", BuildForgeUpgrade};
    return *dialog;
}

PurchaseConfirmationPopup& BuildPurchaseConfirmation(GameObject& object) {
    const auto dialog = BuildDialog<PurchaseConfirmationPopup>(object, "shop_improve");
    // The popup is lifted over the shop that opens it. With the close button hidden, Cancel is the
    // way out.
    DrawAboveShops(object);
    dialog.close.Hidden();
    dialog->title = Kit::Title(dialog.body, "Upgrade").Height(130.0f);
    const auto note = Kit::Card(dialog.body, "Note").Height(260.0f);
    dialog->description = FollowLanguageFont(Kit::Label(note, "Description")).Fill({Kit::Margin, Kit::Gap});

    const auto buttons = Kit::Row(dialog.body, "Buttons", Kit::Margin).Height(220.0f).Align(Anchor::Bottom);
    dialog->cancelButton = Localize(Kit::Button(buttons, "Cancel", {}, Kit::Tone::Wood), "cancel");
    dialog->buyButton = Localize(Kit::Button(buttons, "Confirm"), "buy");
    return *dialog;
}

} // namespace

UpgradesShopDialog& BuildUpgradesShop(GameObject& object) {
    const auto dialog = BuildDialog<UpgradesShopDialog>(object);
    // No title key is passed to BuildDialog; the script gets the title text instead and can set
    // it.
    dialog->titleText = dialog.title;
    dialog->itemsContainer = AddList(dialog);
    dialog->itemTemplate = {"ShipUpgrade", BuildShipUpgrade};
    return *dialog;
}

void AddPurchaseConfirmation(Kit::Parent canvas) {
    Instantiate("PurchaseConfirmationPopup", BuildPurchaseConfirmation, *canvas);
}

// Brings the popup along, so do not also call AddPurchaseConfirmation for the same canvas, or it
// will hold two. BuildUpgradesShop does not do this, which is why AddPortShops makes that call
// itself.
void AddForgeShop(Kit::Parent canvas) {
    Instantiate("ForgeUpgradesShopDialog", BuildForgeShop, *canvas);
    AddPurchaseConfirmation(canvas);
}

} // namespace Content
