#include "Content/Shops/ArmoryDialogs.h"

#include "Content/Dialogs/DialogBuilder.h"
#include "Content/Shops/ShopPieces.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Core/Enum.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/ScrollView.h"
#include "Scripts/UI/AngularShakeTween.h"
#include "Scripts/UI/Dialogs/WeaponPreviewDialog.h"
#include "Scripts/UI/Dialogs/WeaponUpgradePopup.h"
#include "Scripts/UI/Dialogs/WeaponsShopDialog.h"
#include "Scripts/UI/Shop/Items/WeaponShopItem.h"
#include "Scripts/UI/TopBarNavigation.h"
#include "Scripts/UI/Weapon/CannonPreviewRenderer.h"
#include "Scripts/UI/Weapon/WeaponView.h"

#include <ranges>

namespace Content {

using namespace Engine;
using namespace Corvane::UI::Dialogs;
using Corvane::CannonPreviewRenderer;
using Corvane::WeaponPreviewDialog;
using Corvane::UI::TabEntry;
using Corvane::UI::TopBarNavigation;
using Corvane::UI::Shop::Items::WeaponShopItem;
using Corvane::Weapon::Data::CannonType;

namespace {

constexpr Vector2 CellSize{394.0f, 450.0f};
constexpr float SheetHeight = 536.0f;
constexpr Vector3 TurntablePosition{0.0f, -500.0f, 0.0f}; ///< Under the sea, where no other camera looks.
constexpr Vector2Int PreviewPixels{900, 780};
constexpr float TabsHeight = Kit::TouchSize + 16.0f; ///< With room for the focus line.
constexpr float TabIconSize = 128.0f;
constexpr float ListSpacing = 16.0f; ///< Of a scrolling list, between its rows and at its ends.
constexpr float HeadingHeight = 72.0f;
constexpr float SectionSpacing = 12.0f; ///< Between a section's heading and its first row.
/// Of the stock's viewport, for the first section's heading and a whole row under it.
constexpr float FirstRowHeight = ListSpacing + HeadingHeight + SectionSpacing + CellSize.y;

constexpr size_t FamilyCount = EnumCount<CannonType>;

/// The heading of each family's section in the stock, in the order of the families.
constexpr std::array<std::string_view, FamilyCount> FamilyTitles{"armory_medium", "armory_long",      "armory_fire",
                                                                 "armory_mortar", "armory_grapeshot", "armory_multi"};

WeaponShopItem& BuildWeaponCell(GameObject& object) {
    const auto cell = Kit::AddSkin(Kit::Root(object).Size(CellSize.x, CellSize.y), Kit::Skin::Row);
    auto& item = cell.Add<WeaponShopItem>();
    item.background = cell;
    item.selectedSprite = Sprite("Shops/RowSelected");
    item.button = Kit::AddButton(cell);

    item.glowImage = Kit::Icon(cell, "Glow", "Kit/Glow", 380.0f).CenterAt(Anchor::Top, 0.0f, -134.0f);
    const auto picture = AddWeaponPicture(cell, 224.0f).CenterAt(Anchor::Top, 0.0f, -134.0f);
    item.bgImage = picture.background;
    item.icon = picture.icon;
    item.frameImage = picture.frame;
    item.typeIcon = Kit::Icon(picture, "Type", {}, 80.0f).CenterAt(Anchor::TopLeft, 4.0f, -28.0f);
    item.titleText =
        Kit::Label(cell, "Title").FontSize(Kit::SmallestText).Height(108.0f).Across(Anchor::Bottom, 96.0f, 12.0f);

    const auto price = Kit::PriceTag(cell, "Price", {}).At(Anchor::Bottom, 0.0f, 12.0f);
    item.currencyIcon = price.icon.Size(64.0f);
    item.priceText = MayTurnRed(price.label);
    return item;
}

CannonPreviewRenderer& AddTurntable(const TexturePtr& target) {
    GameObject& stage = GameObject::Create("CannonPreview");
    stage.GetTransform().SetPosition(TurntablePosition);
    auto& turntable = stage.AddComponent<CannonPreviewRenderer>();
    turntable.weaponsPool = &PerRun<WeaponCatalogue>().weaponsPool;
    GameObject& table = stage.CreateChild("Table");
    turntable.rotateContainer = table.GetTransform();
    turntable.cannonSpawnPoint = table.CreateChild("Mount").GetTransform();
    turntable.cannonSpawnPoint->SetLocalPosition({0.0f, 0.0f, 0.15f});
    turntable.cannonSpawnPoint->SetForward(Vector3::Back); // It starts out facing the camera.

    auto& camera = stage.CreateChild("Camera").AddComponent<Camera>();
    camera.targetTexture = target;
    camera.backgroundColor = Color::Clear;
    camera.drawsShadows = false;
    camera.fieldOfView = 28.0f;
    camera.farClip = 20.0f;
    camera.GetTransform().SetLocalPosition({0.0f, 2.8f, -6.0f});
    camera.GetTransform().LookAt(TurntablePosition + Vector3::Up * 0.5f);
    camera.GetGameObject().SetActive(false);
    turntable.cannonCamera = camera;
    return turntable;
}

/// Sorts the cells that the armory made into the section of their family, and tells the tab bar which cells make up
/// each section, so that a family with nothing for sale at this sea goes, tab and all. On a screen too squat for the
/// stock to show a whole row of cells under the description of the weapon, the description makes way: a row of
/// names cut off at the foot of the list looks broken, while the stats and the family's heading still say what the
/// weapon is.
class StockSections final : public Component {
public:
    Ref<RectTransform> stock; ///< Where the armory puts its cells.
    std::array<Ref<RectTransform>, FamilyCount> grids;
    Ref<TopBarNavigation> navigation;
    Ref<RectTransform> foot;        ///< Room below the last section, so that its tab can scroll it to the top.
    Ref<RectTransform> description; ///< The well above the tabs, whose room the stock may take.

private:
    void Awake() override {
        const std::vector<Transform*> made = stock->Children();
        for (Transform* const child : made) {
            if (const Ref<WeaponShopItem> cell = child->GetGameObject().GetComponent<WeaponShopItem>()) {
                const auto family = static_cast<size_t>(cell->Model().Type());
                child->SetParent(grids[family], Keep::LocalPose);
                navigation->tabs[family].items.emplace_back(child->GetGameObject());
            }
        }
        foot->SetAsLastSibling();
    }

    void Update() override {
        MakeRoomForARow();
        const auto last = std::ranges::find_if(navigation->tabs | std::views::reverse, &TabEntry::HasActiveItem);
        const float below = last != navigation->tabs.rend() ? last->block->Size().y : 0.0f;
        const float room = std::max(0.0f, navigation->scrollRect->viewport->Size().y - below - 2.0f * ListSpacing);
        if (foot->Size().y != room) {
            foot->SetSize({foot->Size().x, room});
        }
    }

    /// Judged by the room that the stock would have with the description shown, so that it does not flicker.
    void MakeRoomForARow() const {
        GameObject& well = description->GetGameObject();
        const float given = well.IsActiveSelf() ? 0.0f : description->Size().y + Kit::Gap;
        const bool fits = navigation->scrollRect->viewport->Size().y - given >= FirstRowHeight;
        if (well.IsActiveSelf() != fits) {
            well.SetActive(fits);
        }
    }
};

/// A row of tabs, one for each family of cannons, over a list with a section for each. Answers where the armory is
/// to put its cells; they are sorted into their sections when the armory's object wakes, after the armory made them.
Kit::Piece<LinearLayout> AddSectionedStock(GameObject& armory, Kit::Parent body, Ref<RectTransform> description) {
    const auto bar = Kit::Box(body, "FamilyTabs").Height(TabsHeight);
    const auto row = Kit::Row(bar, "Row", 8.0f).Fill();
    const auto list = Kit::ScrollList(body, "Stock").Grow();
    auto& navigation = bar.Add<TopBarNavigation>();
    navigation.scrollRect = list;
    navigation.duration = 0.3f;

    auto& sections = armory.AddComponent<StockSections>();
    sections.stock = list.content;
    sections.navigation = navigation;
    sections.description = description;
    for (const CannonType family : EnumValues<CannonType>) {
        const std::string name = ToString(family);
        const auto tab = Kit::AddSkin(Kit::Box(row, name + "Tab").Height(TabsHeight - 16.0f).Grow(), Kit::Skin::Row);
        Kit::Icon(tab, "Icon", "CannonTypes/" + name, TabIconSize);

        const auto section = Kit::Column(list.content, name, SectionSpacing).FitHeight();
        Localize(Kit::Label(section, "Heading").Height(HeadingHeight), FamilyTitles[static_cast<size_t>(family)]);
        sections.grids[static_cast<size_t>(family)] = Kit::Grid(section, "Grid", 3, CellSize, 16.0f).FitHeight();
        navigation.tabs.push_back({Kit::AddButton(tab), section, {}});
    }
    navigation.focusLine = Kit::Panel(bar, "FocusLine", Kit::Skin::Plain)
                               .Size(150.0f, 14.0f)
                               .CenterAt(Anchor::Bottom)
                               .Tint(Kit::Palette::Gold);
    sections.foot = Kit::Box(list.content, "Foot").Height(0.0f);
    return list.content;
}

} // namespace

WeaponsShopDialog& BuildArmory(GameObject& object) {
    const auto dialog = BuildDialog<WeaponsShopDialog>(object, "armory", Kit::MaxDialogHeight);
    StretchBelowCounters(dialog.body);
    dialog->backButton = dialog.close;

    const WeaponCard card = AddWeaponCard(dialog.body);
    dialog->weaponView = card.view;
    dialog->titleText = card.title;
    dialog->statsView = card.stats;
    dialog->descriptionText = card.description;
    dialog->coloredImages = {card.titleBand};

    dialog->itemsContainer =
        AddSectionedStock(object, dialog.body, RectTransform::Of(*card.description->GetTransform().Parent()));
    dialog->itemTemplate = {"WeaponCell", BuildWeaponCell};

    const auto buy = Kit::PriceButton(Kit::Row(dialog.body, "Buttons"), "BuyWeapon", "Currency/Coins").Width(640.0f);
    dialog->buyButton = buy;
    dialog->currencyIcon = buy.icon;
    dialog->priceText = MayTurnRed(buy.label);
    dialog->shakeAnimation = buy.Add<Corvane::UI::AngularShakeTween>();
    dialog->shakeAnimation->angle = 3.0f;
    dialog->shakeAnimation->interval = 2.0f;
    return *dialog;
}

WeaponUpgradePopup& BuildWeaponUpgradePopup(GameObject& object) {
    const auto sheet = Kit::Root(object).Height(SheetHeight).Across(Anchor::Bottom, SheetBottom, 36.0f);
    Kit::AddSkin(sheet, Kit::Skin::Navy);
    sheet.Add<CanvasGroup>();
    auto& popup = sheet.Add<WeaponUpgradePopup>();
    popup.animationDuration = 0.15f;

    const auto left = Kit::Box(sheet, "Left").Size(460.0f, SheetHeight - 64.0f).At(Anchor::Left, 44.0f);
    popup.slot = AddWeaponView(left, 272.0f).At(Anchor::Top);
    const auto upgrade = Kit::PriceButton(left, "UpgradeWeapon", "Currency/Coins").Across(Anchor::Bottom);
    Kit::Icon(upgrade, "Arrow", "Interface/ArrowUp", 88.0f).At(Anchor::TopRight, 8.0f, 24.0f);
    popup.upgradeButton = upgrade;
    popup.currencyIcon = upgrade.icon;
    popup.priceText = MayTurnRed(upgrade.label);
    popup.evolutionButton =
        Localize(Kit::Button(left, "OpenEvolution", {}, Kit::Tone::Gold), "shop_evolve").Across(Anchor::Bottom);

    const WeaponFacts facts = AddWeaponFacts(sheet).Width(880.0f).At(Anchor::Right, -Kit::Margin);
    popup.titleText = facts.title;
    popup.statsView = facts.stats;
    popup.coloredImages = {facts.titleBand};
    return popup;
}

WeaponPreviewDialog& BuildWeaponPreview(GameObject& object) {
    const auto dialog = BuildDialog<WeaponPreviewDialog>(object);
    DrawAboveShops(object);
    dialog->backButton = dialog.close;
    dialog->titleText = dialog.title;

    const auto stage = Kit::Panel(dialog.body, "Stage", Kit::Skin::Well).Height(1100.0f);
    const auto rays = Kit::Icon(stage, "Rays", "Shops/Spotlight").Fill(8.0f);
    rays->preserveAspect = false;
    Kit::Icon(stage, "Plinth", "Shops/Plinth").Size(1040.0f, 480.0f).CenterAt(Anchor::Center, 0.0f, -190.0f);
    dialog->coloredImages = {rays};

    const TexturePtr target = Texture::CreateTarget(PreviewPixels, /*isAntiAliased=*/true);
    Kit::Icon(stage, "Cannon", {}).Fill()->SetSprite(Sprite(target));
    dialog->previewRenderer = AddTurntable(target);
    return *dialog;
}

} // namespace Content
