/*
 * Builds two dialogs and puts them on the canvas: the offer to revive, and the loot of a won
 * boarding. Each builder starts from BuildDialog, fills the body from top to bottom and hands the
 * pieces to the dialog's component. Loot cells are not placed here: the dialog gets a template for
 * them and the containers they belong in.
 */
#include "Content/Loot/RewardDialogs.h"

#include "Content/Dialogs/DialogBuilder.h"
#include "Content/Kit/Kit.h"
#include "Content/Localization/Localize.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/UI/Dialogs/BoardingLootDialog.h"
#include "Scripts/UI/Dialogs/BoardingLootItemUI.h"
#include "Scripts/UI/Dialogs/ReviveDialog.h"
#include "Scripts/UI/FlyCurrencyAnimation.h"

namespace Content {

using namespace Engine;
using namespace Corvane::UI::Dialogs;

namespace {

constexpr Vector2 LootCellSize{272.0f, 300.0f};
constexpr int LootColumns = 4;

ReviveDialog& BuildReviveDialog(GameObject& object) {
    const auto dialog = BuildDialog<ReviveDialog>(object, "revive_title");
    // The close button that comes with the dialog is hidden; the wooden one below becomes
    // closeButton.
    dialog.close.Hidden();

    const auto picture = Kit::Box(dialog.body, "Picture").Height(540.0f);
    Kit::Icon(picture, "Rays", "Kit/Rays", 760.0f).Tint(Kit::Palette::Gold.WithAlpha(0.35f));
    const auto ring = Kit::ProgressRing(picture, "TimeLeft", Kit::Tone::Gold, 480.0f);
    Kit::Icon(ring, "Icon", "Hud/Revive", 290.0f);
    dialog->timerProgress = ring.fill;

    Localize(Kit::Label(dialog.body, "Offer"), "revive_offer").Height(160.0f);
    dialog->reviveButton =
        Localize(Kit::PriceButton(Kit::Row(dialog.body, "Accept"), "Revive", "Interface/Ad"), "revive")
            .Size(820.0f, 210.0f);
    dialog->closeButton =
        Localize(Kit::Button(Kit::Row(dialog.body, "Decline"), "GiveUp", {}, Kit::Tone::Wood), "no_thanks");
    return *dialog;
}

// Children made later lie over earlier ones, so the order runs from back to front: border, inside,
// glow, icon, amount.
BoardingLootItemUI& BuildLootCell(GameObject& object) {
    const auto cell = Kit::Root(object).Size(LootCellSize.x, LootCellSize.y);
    auto& item = cell.Add<BoardingLootItemUI>();
    item.backgroundImage = Kit::AddSkin(cell, Kit::Skin::Plain).Tint(Kit::Palette::Muted);
    // Inset by 8 on each side, it leaves the tinted background showing as a border: a cell of 272
    // by 300 has an inside of 256 by 284.
    Kit::Panel(cell, "Inside", Kit::Skin::Plain).Fill(8.0f).Tint(Kit::Palette::Navy.Shaded(0.7f).WithAlpha(0.88f));
    item.glowImage =
        Kit::Icon(cell, "Glow", "Kit/Glow", 250.0f).CenterAt(Anchor::Center, 0.0f, 36.0f).Tint(Kit::Palette::Muted);
    item.iconImage = Kit::Icon(cell, "Icon", {}, 170.0f).CenterAt(Anchor::Center, 0.0f, 36.0f);
    // Its centre is 58 above the cell's foot, so it spans 16 to 100; the icon, centred at 150 +
    // 36, begins at 101.
    item.amountText =
        Kit::Label(cell, "Amount").FontSize(Kit::LargeText).Size(240.0f, 84.0f).CenterAt(Anchor::Bottom, 0.0f, 58.0f);
    return item;
}

Ref<Transform> AddLootSection(Kit::Parent body, std::string name, std::string_view headingKey) {
    // The heading's name is made before the next line moves the string away, so these two lines
    // cannot be swapped.
    Localize(Kit::Label(body, name + "Heading"), headingKey).Tint(Kit::Palette::Muted);
    return Kit::Grid(body, std::move(name), LootColumns, LootCellSize).Align(Anchor::Top).FitHeight();
}

BoardingLootDialog& BuildBoardingLootDialog(GameObject& object) {
    const auto dialog = BuildDialog<BoardingLootDialog>(object, "victory");
    dialog.close.Hidden();
    dialog->itemTemplate = {"LootCell", BuildLootCell};
    dialog->weaponVisualSettings = &PerRun<WeaponCatalogue>().uiSettings;
    dialog->boardingItemsContainer = AddLootSection(dialog.body, "Spoils", "loot_boarding");
    // Divider, heading and grid share this column, so switching regularSection off takes all three
    // away together.
    const auto cargo = Kit::Column(dialog.body, "CargoSection").Stretch().FitHeight();
    Kit::Divider(cargo);
    dialog->regularSection = cargo;
    dialog->regularItemsContainer = AddLootSection(cargo, "Cargo", "loot_cargo");

    const auto answers = Kit::Row(dialog.body, "Answers").Height(Kit::TouchSize + Kit::Margin).Align(Anchor::Bottom);
    dialog->adsX2Button = Kit::PriceButton(answers, "DoubleLoot", "Interface/Ad", "×2", Kit::Tone::Gold).Width(560.0f);
    dialog->getButton = Localize(Kit::Button(answers, "TakeLoot"), "grab_it");
    return *dialog;
}

} // namespace

void AddRewardDialogs(Kit::Parent canvas, Corvane::UI::FlyCurrencyAnimation& coinFlight) {
    // The builder is given only the object, so the flight is set on the finished dialog.
    Instantiate("BoardingLootDialog", BuildBoardingLootDialog, *canvas).flyAnim = coinFlight;
    Instantiate("ReviveDialog", BuildReviveDialog, *canvas);
}

} // namespace Content
