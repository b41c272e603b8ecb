#include "Content/Port/InventoryViews.h"

#include "Content/Hud/PortHud.h"
#include "Content/Kit/Kit.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/LineConnector.h"
#include "Scripts/Inventory/PortInventory.h"
#include "Scripts/Inventory/ShipInventory.h"
#include "Scripts/Inventory/ShipInventorySlot.h"
#include "Scripts/Port/PortShapeLayout.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Inventory;
using Corvane::Ship::ShipSideType;
using Corvane::UI::Screens::PortScreen;

namespace {

constexpr float SlotSize = 172.0f;
constexpr float SlotGap = 9.0f; ///< The longest broadside just fits between the margins.
constexpr float DockSlotSize = 190.0f;
constexpr int BroadsideMounts = 8;
constexpr int ChaseMounts = 2;
constexpr float LineEnd = 90.0f; ///< Canvas units of a line that show clearly at each end.
constexpr float ClearLine = 0.6f;
constexpr float FaintLine = 0.2f;

void AddSlotMarks(InventorySlot& slot, Kit::Parent content) {
    slot.typeIcon = Kit::Icon(content, "Type", "", 62.0f).At(Anchor::TopLeft, -2.0f, 2.0f);

    const auto level =
        Kit::Icon(content, "Level", "Kit/Disc", 66.0f).Tint(Kit::Palette::Outline).At(Anchor::BottomRight, 2.0f, -2.0f);
    slot.levelCounter = level.Hidden();
    slot.levelText = Kit::Label(level, "Number").FontSize(Kit::SmallestText).Fill(-8.0f).Tint(Kit::Palette::Gold);

    slot.timerText =
        Kit::Label(content, "Timer").FontSize(Kit::SmallestText).Height(60.0f).Across(Anchor::Center).Hidden();
    slot.upgradeIndicator =
        Kit::Icon(content, "CanUpgrade", "Interface/ArrowUp", 68.0f).At(Anchor::TopRight, 8.0f, 10.0f).Hidden();
    slot.evolutionIndicator =
        Kit::Icon(content, "CanEvolve", "Interface/Star", 72.0f).At(Anchor::TopRight, 8.0f, 10.0f).Hidden();
}

template <class Slot>
Slot& BuildSlot(GameObject& object) {
    const auto root = Kit::Root(object).Size(SlotSize);
    Slot& slot = root.Add<Slot>();
    slot.canvasGroup = root.Add<CanvasGroup>();
    slot.selection = Kit::Icon(root, "Selection", "Kit/Glow").Fill(-90.0f).Hidden();
    Kit::Panel(slot.selection, "Edge", Kit::Skin::Highlight).Fill(72.0f);
    Kit::Panel(root, "Socket", Kit::Skin::Plain).Fill(6.0f).Tint(Kit::Palette::Navy.WithAlpha(0.6f));
    Kit::Icon(root, "Rim", "Port/Mount").Fill();

    const auto content = Kit::Box(root, "Content").Fill().Hidden();
    slot.content = content;
    slot.background = Kit::Panel(content, "Background", Kit::Skin::Plain).Fill(8.0f);
    Kit::Icon(content, "Shine", "Kit/Glow").Fill(4.0f).Tint(Color::White.WithAlpha(0.7f));
    slot.tierFrame = Kit::Icon(content, "Frame", "").Fill();
    slot.icon = Kit::Icon(content, "Icon", "").Fill(6.0f);
    AddSlotMarks(slot, content);
    slot.button = Kit::AddButton(root);
    return slot;
}

/// Slots and lines come from templates, because a tutorial clones them.
template <class Slot>
Kit::Piece<Slot> AddSlot(Kit::Parent parent, std::string name) {
    return Instantiate(std::move(name), BuildSlot<Slot>, *parent);
}

LineConnector& BuildLine(GameObject& object) {
    const auto root = Kit::Root(object).Size(4.0f);
    root->SetPivot(Anchor::Bottom);
    // Faint along the middle, where a line from the far side crosses the sails, and clear at both ends, where the
    // eye looks for what it joins. It starts under its slot, so that end reaches out beyond the slot's half.
    root.Add<Image>().SetColor(Kit::Palette::Cream.WithAlpha(FaintLine));
    Kit::Box(root, "FromSlot")
        .Height(0.5f * SlotSize + LineEnd)
        .Across(Anchor::Bottom)
        .Add<Image>()
        .SetColor(Kit::Palette::Cream.WithAlpha(ClearLine));
    Kit::Box(root, "ToMount")
        .Height(LineEnd)
        .Across(Anchor::Top)
        .Add<Image>()
        .SetColor(Kit::Palette::Cream.WithAlpha(ClearLine));
    Kit::Icon(root, "End", "Kit/Disc", 16.0f).CenterAt(Anchor::Top).Tint(Kit::Palette::Cream);
    auto& line = root.Add<LineConnector>();
    line.canvasGroup = root.Add<CanvasGroup>();
    line.canvasGroup->SetAlpha(0.0f);
    return line;
}

/// One side's slots. Rows run from the bow, which points left, as the mounts are numbered.
Kit::Piece<GridLayout> AddSide(ShipInventory& inventory, Transform& lines, ShipSideType side) {
    const bool isBroadside = side == ShipSideType::Left || side == ShipSideType::Right;
    const int mounts = isBroadside ? BroadsideMounts : ChaseMounts;
    const float length = static_cast<float>(mounts) * (SlotSize + SlotGap);
    const auto grid = Kit::Grid(inventory, ToString(side), isBroadside ? mounts : 1, {SlotSize, SlotSize}, SlotGap)
                          .Size(isBroadside ? length : SlotSize, isBroadside ? SlotSize : length)
                          .Align(Anchor::Center);
    for (int index = 0; index < mounts; ++index) {
        const auto slot = AddSlot<ShipInventorySlot>(grid, fmt::format("{}_spot_{}", side, index));
        slot->sideType = side;
        slot->line = Instantiate("Line", BuildLine, lines);
        inventory.slots.push_back(slot);
    }
    return grid;
}

ShipInventory& AddShipInventory(PortScreen& screen, Kit::Parent parent) {
    const auto root = Kit::Box(parent, "Mounts").Fill();
    auto& inventory = root.Add<ShipInventory>();
    inventory.canvasGroup = root.Add<CanvasGroup>();
    screen.linesContainer = Kit::Box(root, "Lines").Fill();

    Transform& lines = *screen.linesContainer;
    // The broadsides draw away from the ship as far as the screen allows, the far one staying under the quest panel.
    AddSide(inventory, lines, ShipSideType::Left).CenterAt({0.5f, 0.24f}, 0.0f, 394.0f);
    // On a squat screen the camera lifts the ship until its middle stands this far above the near side's slots: low
    // enough that a three-decker, drawn smaller to keep its mastheads under the quests, keeps most of its size.
    Kit::Box(root, std::string(ShipMiddleName)).Size(0.0f, 0.0f).CenterAt({0.5f, 0.24f}, 0.0f, 394.0f + 320.0f);
    const auto far = AddSide(inventory, lines, ShipSideType::Right).CenterAt({0.5f, 0.9f}, 0.0f, -322.0f);
    const auto bow = AddSide(inventory, lines, ShipSideType::Front).At(Anchor::Left, Kit::Margin, 140.0f);
    const auto stern = AddSide(inventory, lines, ShipSideType::Back).At(Anchor::Right, -Kit::Margin, 140.0f);
    auto& shapes = root.Add<Corvane::Port::PortShapeLayout>();
    shapes.farSide = far;
    shapes.bowChase = bow;
    shapes.sternChase = stern;
    return inventory;
}

PortInventory& AddDock(Kit::Parent parent) {
    // The dock hides by sliding as far below its parent's foot as it stands above it.
    constexpr float Rise = 60.0f;
    const auto quay = Kit::Box(parent, "Quay").Across(Anchor::Bottom, PortButtonsHeight - Rise);
    const auto root = Kit::Panel(quay, "Dock", Kit::Skin::Wood)
                          .Height(DockSlotSize + 2.0f * Kit::Gap)
                          .Across(Anchor::Bottom, Rise, Kit::Margin);
    auto& dock = root.Add<PortInventory>();
    dock.canvasGroup = root.Add<CanvasGroup>();
    dock.previousPageButton =
        Kit::IconButton(root, "PreviousPage", "Interface/ArrowLeft", Kit::Tone::Wood, 130.0f).At(Anchor::Left, 36.0f);
    dock.nextPageButton =
        Kit::IconButton(root, "NextPage", "Interface/ArrowRight", Kit::Tone::Wood, 130.0f).At(Anchor::Right, -36.0f);

    const auto grid =
        Kit::Grid(root, "Slots", PortInventory::PageSize, {DockSlotSize, DockSlotSize}).Fill().Align(Anchor::Center);
    for (int index = 0; index < PortInventory::PageSize; ++index) {
        dock.slots.push_back(AddWeaponSlot(grid, fmt::format("Dock_{}", index)));
    }
    return dock;
}

} // namespace

Kit::Piece<InventorySlot> AddWeaponSlot(Kit::Parent parent, std::string name) {
    return AddSlot<InventorySlot>(parent, std::move(name));
}

InventoryManager& AddInventories(PortScreen& screen) {
    const auto root = Kit::Box(screen, "Inventory").Fill();
    root->SetAsFirstSibling();
    auto& manager = root.Add<InventoryManager>();
    manager.shipInventory = AddShipInventory(screen, root);
    manager.portInventory = AddDock(root);
    screen.inventoryManager = manager;
    return manager;
}

} // namespace Content
