#include "Content/Shops/EvolutionDialog.h"

#include "Content/Dialogs/DialogBuilder.h"
#include "Content/Hud/Counters.h"
#include "Content/Shops/ShopPieces.h"
#include "Engine/Render/Material.h"
#include "Engine/UI/RectClip.h"
#include "Engine/UI/Widget.h"
#include "Scripts/UI/AngularShakeTween.h"
#include "Scripts/UI/Dialogs/WeaponEvolutionDialog.h"
#include "Scripts/UI/WeaponEvolution/EvolutionTreeView.h"

namespace Content {

using namespace Engine;
using namespace Corvane::UI::WeaponEvolution;
using Corvane::Economy::WeaponBlueprintType;
using Corvane::UI::Dialogs::WeaponEvolutionDialog;

namespace {

constexpr float CellSize = 196.0f;
constexpr float ColumnSpacing = 380.0f;
constexpr float LineWidth = 14.0f;
constexpr float ElbowHeight = 166.0f; ///< Above a row's middle, and clear of a selected cell.

/// As high as a 9:16 phone stretches the frame over the sheet, title and all.
constexpr float TallestFrame = 2270.0f;

/// How far below the top of its window the tree's viewport has its middle, for the highest row to just fit.
constexpr float ViewportDepth = 690.0f;
/// The window's height on a 3:4 screen, which the rows just fill. A taller screen gives the window more room, and the
/// rows keep to its middle rather than leaving all of it empty below them.
constexpr float ShortestWindow = 607.0f;

/// Keeps a frame stretched over the sheet no taller than a given height. On a taller phone its top comes down and its
/// foot stays over the sheet, so that the tree's rows fill their window as they do on a 9:16 one, not half of it.
class HeightCap final : public Widget {
public:
    float tallest = TallestFrame; ///< Canvas units.

private:
    void Awake() override { _builtTop = GetRectTransform().OffsetMax().y; }

    void LateUpdate() override {
        RectTransform& frame = GetRectTransform();
        const RectTransform* const parent = frame.ParentRect();
        if (parent == nullptr) {
            return;
        }
        const float betweenAnchors = parent->Size().y * (frame.AnchorMax().y - frame.AnchorMin().y);
        const float top = std::min(_builtTop, tallest - betweenAnchors + frame.OffsetMin().y);
        if (top != frame.OffsetMax().y) {
            frame.SetOffsetMax({frame.OffsetMax().x, top});
        }
    }

    float _builtTop = 0.0f; ///< Above the upper anchor, as the frame was built.
};

float ColumnX(size_t slot) {
    return (static_cast<float>(slot) - 1.0f) * ColumnSpacing;
}

void AddStroke(Kit::Parent line, Vector2 from, Vector2 to, Color color) {
    const Vector2 middle = (from + to) * 0.5f;
    const auto stroke = Kit::Panel(line, "Stroke", Kit::Skin::Plain)
                            .Size(std::abs(to.x - from.x) + LineWidth, std::abs(to.y - from.y) + LineWidth);
    stroke.At(Anchor::Center, middle.x, middle.y).Tint(color)->borderScale = 0.2f;
}

std::array<LineRow, SlotsPerLevel> AddLines(Kit::Parent parent, Color color) {
    constexpr float Top = EvolutionTreeView::LevelSpacing - CellSize / 2.0f;
    std::array<LineRow, SlotsPerLevel> lines;
    for (size_t from = 0; from < SlotsPerLevel; ++from) {
        for (size_t to = 0; to < SlotsPerLevel; ++to) {
            const auto line = Kit::Box(parent, "Line");
            AddStroke(line, {ColumnX(from), 0.0f}, {ColumnX(from), ElbowHeight}, color);
            AddStroke(line, {ColumnX(from), ElbowHeight}, {ColumnX(to), ElbowHeight}, color);
            AddStroke(line, {ColumnX(to), ElbowHeight}, {ColumnX(to), Top}, color);
            lines[from][to] = line.Hidden();
        }
    }
    return lines;
}

WeaponEvolutionItem& AddCell(Kit::Parent row, size_t slot) {
    const auto cell = Kit::Box(row, "Cell").Size(CellSize).At(Anchor::Center, ColumnX(slot), -CellSize / 2.0f);
    cell->SetPivot(Anchor::Bottom); // It grows away from the line that leads to it.
    auto& item = cell.Add<WeaponEvolutionItem>();
    item.canvasGroup = cell.Add<CanvasGroup>();
    item.button = Kit::AddButton(cell);
    item.selected = Kit::Icon(cell, "Selected", "Kit/Glow").Fill(-90.0f);

    const auto shaker = Kit::Box(cell, "Shaker").Fill();
    item.shakeTween = shaker.Add<Corvane::UI::AngularShakeTween>();
    item.shakeTween->angle = 8.0f;
    item.shakeTween->SetEnabled(false); // It would start by itself.

    const auto picture = AddWeaponPicture(shaker, CellSize);
    picture.frame.Rect().SetParent(shaker);
    item.content = picture;
    item.bg = picture.background;
    item.icon = picture.icon;
    item.icon->SetMaterial(Material::Shared("Desaturate"));
    item.frame = picture.frame;
    item.typeIcon = Kit::Icon(picture.frame, "Type", {}, 68.0f).CenterAt(Anchor::TopLeft, 12.0f, -12.0f);
    return item;
}

WeaponBranchContainer& BuildBranch(GameObject& object) {
    const auto root = Kit::Root(object).Size(Kit::DialogInnerWidth, EvolutionTreeView::LevelSpacing);
    auto& row = root.Add<WeaponBranchContainer>();
    row.canvasGroup = root.Add<CanvasGroup>();

    const auto shelf = Kit::Panel(root, "Owned", Kit::Skin::Plain)
                           .Height(140.0f)
                           .Across(Anchor::Center, 0.0f, Kit::Gap)
                           .Tint(Kit::Palette::Blue.WithAlpha(0.2f));
    Localize(Kit::Label(shelf, "Label"), "shop_yours")
        .FontSize(48.0f)
        .Size(440.0f, 130.0f)
        .At(Anchor::Left, 12.0f)
        .Tint(Kit::Palette::Gold);
    row.rootBackground = shelf.Hidden();

    const auto lines = Kit::Box(root, "Lines");
    row.linesCanvasGroup = lines.Add<CanvasGroup>();
    row.lines = AddLines(lines, Color::Hex(0x5B7FB4));
    row.progressLines = AddLines(lines, Kit::Palette::Gold);
    for (size_t slot = 0; slot < SlotsPerLevel; ++slot) {
        row.slots[slot] = AddCell(root, slot);
    }
    return row;
}

EvolutionTreeView& AddTree(Kit::Parent column) {
    const auto well = Kit::Panel(column, "Tree", Kit::Skin::Well).Grow();
    const auto window = Kit::Box(well, "Window").Fill(8.0f);
    window.Add<RectClip>();
    auto& tree = well.Add<EvolutionTreeView>();
    tree.viewport = Kit::Box(window, "Viewport").CenterAt(Anchor::Center, 0.0f, ShortestWindow / 2.0f - ViewportDepth);
    tree.treeContainer = Kit::Box(window, "Rows");
    tree.rowTemplate = {"Branch", BuildBranch};
    return tree;
}

/// Beside the gems, where the port's other counters have made room. No evolution takes the lowest tier.
void AddBlueprintCounters(Kit::Parent shade) {
    const auto row =
        Kit::Row(shade, "Stock", 8.0f).Size(1100.0f, Kit::TouchSize).At(Anchor::TopRight, -Kit::Margin, -Kit::Margin);
    for (const WeaponBlueprintType type : EnumValues<WeaponBlueprintType>) {
        if (type != WeaponBlueprintType::WBP_0) {
            AddCounter(row, type).Grow();
        }
    }
}

void AddControls(WeaponEvolutionDialog& dialog, Kit::Parent column) {
    const auto bar = Kit::Box(column, "Controls").Height(Kit::TouchSize);
    // Where the prices and the button stand once a cannon to become is chosen.
    dialog.pickHint = Localize(Kit::Label(bar, "PickHint"), "shop_evolve_pick").Fill().Tint(Kit::Palette::Muted);
    dialog.stepDownButton = Kit::IconButton(bar, "StepDown", "Interface/ArrowDown").At(Anchor::Left);

    const auto prices = Kit::Row(bar, "Prices", 0.0f).Width(620.0f).At(Anchor::Left);
    const auto blueprints = Kit::PriceTag(prices, "Blueprints", {}).Width(280.0f);
    dialog.blueprintImage = blueprints.icon.Size(128.0f);
    dialog.blueprintText = MayTurnRed(blueprints.label).FontSize(Kit::LargeText);
    const auto gems = Kit::PriceTag(prices, "Gems", "Currency/Gems");
    gems.icon.Size(112.0f);
    dialog.gemsText = MayTurnRed(gems.label).FontSize(Kit::LargeText);

    const auto evolve = Localize(Kit::Button(bar, "Evolve"), "shop_evolve").Width(620.0f).At(Anchor::Right);
    evolve.label.Fill({140.0f, 12.0f, 32.0f, 32.0f});
    dialog.evolveButton = evolve;
    dialog.arrowEnabled = Kit::Icon(evolve, "Ready", "Interface/Star", 100.0f).At(Anchor::Left, 40.0f, 8.0f);
    const auto waiting = Kit::Icon(evolve, "Waiting", "Interface/Star", 100.0f).At(Anchor::Left, 40.0f, 8.0f);
    waiting->saturation = 0.0f;
    dialog.arrowDisabled = waiting;
}

} // namespace

WeaponEvolutionDialog& BuildEvolutionDialog(GameObject& object) {
    const auto dialog = BuildDialog<WeaponEvolutionDialog>(object, "shop_evolution", Kit::MaxDialogHeight);
    StretchOverSheet(dialog.body);
    dialog.body.Add<HeightCap>();
    dialog->backButton = dialog.close;
    AddBlueprintCounters(dialog.background);
    dialog->tree = AddTree(dialog.body);

    const WeaponCard card = AddWeaponCard(dialog.body);
    dialog->slot = card.view;
    dialog->titleText = card.title;
    dialog->statsView = card.stats;
    dialog->unlockText = card.description;
    dialog->coloredImages = {card.titleBand};
    AddControls(*dialog, dialog.body);
    return *dialog;
}

} // namespace Content
