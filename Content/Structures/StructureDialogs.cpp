/*
 * Builds the popups for mines, dealer camps, the tavern and blueprint exchange, and hangs them on
 * the canvas. Each builder lays out the widgets and stores references to them in the fields of its
 * dialog script; the script works through those fields, so a widget that is not stored there stays
 * as it was laid out. Fixed captions are localized here, while numbers and offers are left as
 * empty labels or icons for the scripts. AddStructureDialogs passes the builders to Instantiate as
 * functions.
 */
#include "Content/Structures/StructureDialogs.h"

#include "Content/Dialogs/DialogBuilder.h"
#include "Content/Hud/Counters.h"
#include "Content/Port/InventoryViews.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Inventory/InventorySlot.h"
#include "Scripts/Structures/Smithing/MineUpgradePopup.h"
#include "Scripts/UI/AngularShakeTween.h"
#include "Scripts/UI/Counters/WeaponBlueprintCounter.h"
#include "Scripts/UI/Dialogs/BlueprintExchangeDialog.h"
#include "Scripts/UI/Dialogs/BlueprintExchangeRow.h"
#include "Scripts/UI/Dialogs/DealerCampDialog.h"
#include "Scripts/UI/Dialogs/TavernCampDialog.h"
#include "Scripts/UI/FlyCurrencyAnimation.h"

namespace Content {

using namespace Engine;
using namespace Corvane::UI::Dialogs;
using Corvane::Economy::CurrencyType;
using Corvane::Economy::WeaponBlueprintType;
using Corvane::Structures::Smithing::MineUpgradePopup;

namespace {

constexpr float PictureHeight = 460.0f;
constexpr Vector2 AnswerSize{820.0f, 200.0f};

/// Room for a prize, in front of rays.
Kit::Piece<RectTransform> AddStage(Kit::Parent body, std::string name, float raysX = 0.0f) {
    const auto stage = Kit::Box(body, std::move(name)).Height(PictureHeight);
    // The rays are 620 across in a stage 460 high, so when centred they reach 80 past its top and
    // bottom. They are added first, before the picture that the caller puts on the stage.
    Kit::Icon(stage, "Rays", "Kit/Rays", 620.0f)
        .CenterAt(Anchor::Center, raysX)
        .Tint(Kit::Palette::Gold.WithAlpha(0.35f));
    return stage;
}

// A price button whose label takes a translated text in place of a price, next to the ad icon. The
// row gets the height of the button, 200, so that the column leaves enough room for it.
Ref<Button> AddAdButton(Kit::Parent body, std::string name, std::string_view key) {
    return Localize(Kit::PriceButton(Kit::Row(body, "Answer").Height(AnswerSize.y), std::move(name), "Interface/Ad"),
                    key)
        .Size(AnswerSize.x, AnswerSize.y);
}

// Lets one helper hand back both labels, so that the offer to buy and the offer to upgrade each
// keep a pair of their own.
struct MinePrice {
    Ref<Text> coins;
    Ref<Text> steel;
};

// There is a tag for coins and one for steel and no other, which is why ReadMine in
// MineCatalogue.cpp refuses a price in another currency.
MinePrice AddMinePrice(Kit::Parent column) {
    const auto row = Kit::Row(column, "Price").Height(130.0f);
    return {Kit::PriceTag(row, "Coins", "Currency/Coins").label, Kit::PriceTag(row, "Steel", "Currency/Steel").label};
}

// Caption and value are separate labels, and only the value is returned. The popup can then
// rewrite the number without touching the translated caption.
Ref<Text> AddMineStat(Kit::Parent column, std::string name, std::string_view icon, std::string_view key) {
    const auto row = Localize(Kit::ListRow(column, std::move(name), icon), key);
    return Kit::Label(row, "Value")
        .Width(240.0f)
        .FontSize(Kit::LargeText)
        .Align(Anchor::Right)
        .Tint(Kit::Palette::Gold);
}

void AddMineForSale(MineUpgradePopup& popup, Kit::Parent body) {
    const auto column = Kit::Column(body, "ForSale").Stretch().FitHeight();
    // This column and the one from AddOwnedMine both lie in the dialog's body. The popup holds the
    // root of each, so it can show the one that fits the mine.
    popup.lockedRoot = column;
    Kit::Icon(AddStage(column, "Picture"), "Mine", "Markers/Mine", 360.0f);
    Localize(Kit::Paragraph(column, "Offer"), "mine_offer");
    const MinePrice price = AddMinePrice(column);
    popup.buyCoinsPriceText = price.coins;
    popup.buySteelPriceText = price.steel;
    popup.buyButton = Localize(Kit::Button(Kit::Row(column, "Answer"), "BuyMine"), "buy").Width(AnswerSize.x);
}

void AddOwnedMine(MineUpgradePopup& popup, Kit::Parent body) {
    const auto column = Kit::Column(body, "Owned").Stretch().FitHeight();
    popup.unlockedRoot = column;
    const auto stage = AddStage(column, "Picture");
    Kit::Icon(stage, "Mine", "Markers/Mine", 360.0f);
    const auto level =
        Kit::Panel(stage, "Level", Kit::Skin::Navy).Size(400.0f, 120.0f).CenterAt(Anchor::Bottom, 0.0f, 56.0f);
    popup.mineLevelContainer = level;
    // The panel is 400 wide and the insets split it at 270: the caption runs from 36 to 400 - 130
    // = 270, and the number starts there and ends at 370. Move both if one changes.
    Localize(Kit::Label(level, "Caption"), "level").Fill({36.0f, 0.0f, 130.0f, 0.0f});
    popup.levelText =
        Kit::Label(level, "Number").FontSize(Kit::LargeText).Fill({270.0f, 0.0f, 30.0f, 0.0f}).Tint(Kit::Palette::Gold);

    popup.amountPerMinuteText = AddMineStat(column, "Output", "Currency/Ore", "mine_output");
    popup.capacityText = AddMineStat(column, "Store", "Stats/Capacity", "mine_store");
    const MinePrice price = AddMinePrice(column);
    popup.upgradeCoinsPriceText = price.coins;
    popup.upgradeSteelPriceText = price.steel;

    // The button and the "MaxLevel" title share this row, and the popup knows both, so that one
    // can stand in for the other.
    const auto answer = Kit::Row(column, "Answer");
    const auto upgrade = Localize(Kit::Button(answer, "UpgradeMine"), "upgrade").Width(AnswerSize.x);
    popup.upgradeButton = upgrade;
    // Both arrows lie on the same corner with the same offsets and differ only in tint, so they
    // are meant to be seen one at a time.
    popup.enoughResourcesArrow =
        Kit::Icon(upgrade, "CanAfford", "Interface/ArrowUp").CenterAt(Anchor::TopRight, -20.0f, -20.0f);
    popup.notEnoughResourcesArrow = Kit::Icon(upgrade, "CannotAfford", "Interface/ArrowUp")
                                        .CenterAt(Anchor::TopRight, -20.0f, -20.0f)
                                        .Tint(Color::Hex(0x80506A));
    popup.maxLevelRoot =
        Localize(Kit::Title(answer, "MaxLevel"), "mine_max_level").Width(1100.0f).Tint(Kit::Palette::Gold);
}

// Takes the bare Kit::Dialog frame and adds the script itself, where the other builders use
// BuildDialog. The close button goes into a list here, not into a single field.
MineUpgradePopup& BuildMinePopup(GameObject& object) {
    const auto dialog = Kit::Dialog(object);
    // The script has to exist before the two sections are laid out, since both write into its
    // fields.
    auto& popup = object.AddComponent<MineUpgradePopup>();
    popup.backgroundButton = dialog.background;
    popup.closeButtons.push_back(dialog.close);
    popup.title = dialog.title;
    const auto wallet = Kit::Row(dialog.body, "Wallet").Height(120.0f);
    AddCounter(wallet, CurrencyType::Coins);
    AddCounter(wallet, CurrencyType::Steel);
    AddMineForSale(popup, dialog.body);
    AddOwnedMine(popup, dialog.body);
    popup.pauseGame = true;
    return popup;
}

// The scale is set on the holder, so the slot inside keeps its own layout. The holder's 200
// becomes 360 at 1.8 and 440 at 2.2.
Ref<Corvane::Inventory::InventorySlot> AddShownWeapon(Kit::Parent stage, std::string name, float x, float scale) {
    const auto holder = Kit::Box(stage, std::move(name)).Size(200.0f).CenterAt(Anchor::Center, x);
    holder.Rect().SetLocalScale(Vector3::One * scale);
    // The group covers everything below the holder, so touches on the weapon pass through to what
    // lies behind it.
    holder.Add<CanvasGroup>().SetBlocksRaycasts(false);
    return AddWeaponSlot(holder, "Slot").CenterAt(Anchor::Center);
}

// Has a stage for a lent weapon and another for an effect. The script gets both containers and the
// title label, because the title, unlike the tavern's, is not fixed here.
DealerCampDialog& BuildDealerDialog(GameObject& object) {
    const auto dialog = BuildDialog<DealerCampDialog>(object);
    dialog->titleText = dialog.title;
    dialog->closeButton = dialog.close;

    // The rays are shifted by 310 to sit behind the lent weapon, which is placed at the same x
    // below.
    const auto weapons = AddStage(dialog.body, "Weapons", 310.0f);
    dialog->weaponContainer = weapons;
    dialog->currentWeaponSlot = AddShownWeapon(weapons, "Owned", -350.0f, 1.8f);
    // The owned weapon's holder ends at -350 + 180 = -170 and the lent one's starts at 310 - 220 =
    // 90. An arrow of 150 at -36 covers -111 to 39, which leaves a gap on both sides.
    Kit::Icon(weapons, "Arrow", "Interface/ArrowNext", 150.0f).CenterAt(Anchor::Center, -36.0f);
    dialog->previewWeaponSlot = AddShownWeapon(weapons, "Lent", 310.0f, 2.2f);

    const auto effect = AddStage(dialog.body, "Effect");
    dialog->effectContainer = effect;
    dialog->effectBackground = Kit::Icon(effect, "Disc", "Kit/Disc", 380.0f);
    dialog->effectIcon = Kit::Icon(effect, "Icon", {}, 280.0f);
    const auto time =
        Kit::Panel(effect, "Time", Kit::Skin::Navy).Size(250.0f, 120.0f).CenterAt(Anchor::Bottom, 190.0f, 70.0f);
    // The clock starts at 28 and is 84 wide, so it ends at 112, the left inset of the label below.
    Kit::Icon(time, "Clock", "Interface/Clock", 84.0f).At(Anchor::Left, 28.0f);
    dialog->effectTimeText = Kit::Label(time, "Minutes").FontSize(Kit::LargeText).Fill({112.0f, 0.0f, 28.0f, 0.0f});

    // No translation key is given, since the script writes this text itself. The font still has to
    // follow the chosen language.
    dialog->descriptionText = FollowLanguageFont(Kit::Paragraph(dialog.body, "Offer"));
    dialog->confirmButton = AddAdButton(dialog.body, "TakeOffer", "grab_it");
    dialog->pauseGame = true;
    return *dialog;
}

TavernCampDialog& BuildTavernDialog(GameObject& object) {
    const auto dialog = BuildDialog<TavernCampDialog>(object, "tavern_title");
    // The frame's close button doubles as the refusal, so there is no separate button for it.
    dialog->cancelButton = dialog.close;
    Kit::Icon(AddStage(dialog.body, "Picture"), "Crew", "StatusEffects/EliteCrew", 360.0f);
    Localize(Kit::Paragraph(dialog.body, "Offer"), "tavern_offer");
    dialog->rewardButton = AddAdButton(dialog.body, "HireCrew", "tavern_hire");
    dialog->pauseGame = true;
    return *dialog;
}

// The label is a child of the icon, so it keeps its corner wherever the icon is placed.
Ref<Text> AddAmount(Kit::Parent icon) {
    return Kit::Label(icon, "Amount")
        .FontSize(Kit::TitleText)
        .Size(140.0f, 110.0f)
        .CenterAt(Anchor::BottomRight, -20.0f, 30.0f);
}

// Builds one fusion, cost on the left and gain on the right, each 320 from the middle. The dialog
// reaches it through rowTemplate, so nothing here may depend on which fusion the row will show.
BlueprintExchangeRow& BuildExchangeRow(GameObject& object) {
    const auto root = Kit::Root(object).Size(Kit::DialogInnerWidth, 640.0f);
    auto& row = root.Add<BlueprintExchangeRow>();
    Kit::AddSkin(root, Kit::Skin::Well);
    row.fromIcon = Kit::Icon(root, "From", {}, 280.0f).CenterAt(Anchor::Center, -320.0f, 110.0f);
    // Uses the icon stored by the line above as its parent, so the order matters; the same goes
    // for the gain below.
    row.costText = AddAmount(row.fromIcon);
    Kit::Icon(root, "Arrow", "Interface/ArrowNext", 150.0f).CenterAt(Anchor::Center, 0.0f, 110.0f);
    row.toIcon = Kit::Icon(root, "To", {}, 280.0f).CenterAt(Anchor::Center, 320.0f, 110.0f);
    row.gainText = AddAmount(row.toIcon);
    const auto button = Localize(Kit::Button(root, "Fuse"), "blueprints_fuse")
                            .Width(AnswerSize.x)
                            .CenterAt(Anchor::Bottom, 0.0f, 130.0f);
    row.exchangeButton = button;
    row.exchangeButtonShake = button.Add<Corvane::UI::AngularShakeTween>();
    row.exchangeButtonShake->angle = 3.0f;
    return row;
}

BlueprintExchangeDialog& BuildBlueprintDialog(GameObject& object) {
    const auto dialog = BuildDialog<BlueprintExchangeDialog>(object, "blueprints_title");
    dialog->closeButton = dialog.close;
    const auto wallet = Kit::Row(dialog.body, "Wallet").Height(140.0f);
    for (const WeaponBlueprintType type : {WeaponBlueprintType::WBP_0, WeaponBlueprintType::WBP_1,
                                           WeaponBlueprintType::WBP_2, WeaponBlueprintType::WBP_3}) {
        // The counters are stored in the order of the list above. The script wants the counter
        // component and not the layout piece, so it is fetched from the object.
        dialog->blueprintCounters.push_back(
            AddCounter(wallet, type).Width(280.0f)->GetComponent<Corvane::UI::Counters::WeaponBlueprintCounter>());
    }
    Localize(Kit::Paragraph(dialog.body, "Offer"), "blueprints_offer");
    dialog->rowsContainer = Kit::Column(dialog.body, "Fusions").Stretch().FitHeight();
    // Holds the builder and not a finished row: the column above starts empty and grows in height
    // with the rows that are added.
    dialog->rowTemplate = {"Fusion", BuildExchangeRow};

    // A blank button, because it gets four children of its own: the ad icon, the caption, the
    // amount and the blueprint.
    const auto gift =
        Kit::BlankButton(Kit::Row(dialog.body, "Gift"), "FreeBlueprints", Kit::Tone::Gold).Width(AnswerSize.x);
    dialog->freeRewardButton = gift;
    // The group lets the script fade or block the button together with its children.
    dialog->freeRewardButtonCanvasGroup = gift.Add<CanvasGroup>();
    Kit::Icon(gift, "Ad", "Interface/Ad").At(Anchor::Left, 48.0f, 6.0f);
    Localize(Kit::Label(gift, "Caption"), "blueprints_gift")
        .FontSize(Kit::LargeText)
        .Fill({170.0f, 0.0f, 260.0f, 12.0f});
    // The amount covers 165 to 255 from the right edge, just clear of the caption, whose right
    // inset is 260.
    dialog->freeRewardAmountText =
        Kit::Label(gift, "Amount").FontSize(Kit::LargeText).Size(90.0f, 110.0f).At(Anchor::Right, -165.0f, 6.0f);
    dialog->freeRewardIcon = Kit::Icon(gift, "Blueprint", {}).CenterAt(Anchor::Right, -104.0f, 6.0f);
    dialog->pauseGame = true;
    return *dialog;
}

} // namespace

void AddStructureDialogs(Kit::Parent canvas) {
    Instantiate("MinePopup", BuildMinePopup, *canvas);
    Instantiate("DealerDialog", BuildDealerDialog, *canvas);
    Instantiate("TavernDialog", BuildTavernDialog, *canvas);
    // Its flights are beside it, so that icons still in the air when it closes land and go back to their pool.
    Instantiate("BlueprintDialog", BuildBlueprintDialog, *canvas).flyAnimation = AddCoinFlight(canvas);
}

} // namespace Content
