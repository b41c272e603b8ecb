/*
 * Builds the port's screen and wires its parts into PortScreen. AddPortScreen first sets up the
 * pool for flying coins, then the counters, and then calls the helpers, each of which fills its
 * own fields of the screen. The shop and go buttons sit on a panel with its own CanvasGroup, while
 * the offer to buy a ship hangs on the screen itself, so fading the panel leaves the offer as it
 * is. Some steps rely on earlier ones: the plus button needs the finished coins counter, and the
 * go button's texts are looked up in its finished instance.
 */
#include "Content/Hud/PortHud.h"

#include "Content/Hud/Counters.h"
#include "Content/Hud/HudCatalogue.h"
#include "Content/Kit/Kit.h"
#include "Content/Localization/Localize.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/PoolingSystem/PoolManager.h"
#include "Scripts/UI/BuyShipButton.h"
#include "Scripts/UI/StaleTouchBlocker.h"

namespace Content {

using namespace Engine;
using Corvane::UI::BuyShipButton;
using Corvane::UI::Screens::PortScreen;
using Kit::Margin;

namespace {

constexpr Vector2 ShopButtonSize{464.0f, 210.0f};
constexpr Vector2 GoButtonSize{720.0f, 240.0f};
// The go button's lower edge, one gap above the shop buttons, which are 210 high and stand on the
// margin.
constexpr float GoButtonY = Margin + ShopButtonSize.y + Kit::Gap;

// The shop buttons and the go button are templates, because the tutorial lays copies of them on its veil.
Ref<Button> AddShopButton(Kit::Parent row, std::string name, const char* sprite, const char* key) {
    // Captures bare pointers, so the strings have to outlive every later use of the builder. The
    // literals passed by AddShops last as long as the program.
    const auto build = [sprite, key](GameObject& object) -> Button& {
        const auto button =
            Kit::AddBlankButton(Kit::Root(object), Kit::Tone::Blue).Size(ShopButtonSize.x, ShopButtonSize.y);
        Kit::Icon(button, "Icon", sprite, 140.0f).At(Anchor::Top, 0.0f, 22.0f);
        Localize(Kit::Label(button, "Label"), key).Height(72.0f).Across(Anchor::Bottom, 30.0f, 16.0f);
        return *button;
    };
    return Instantiate(std::move(name), build, *row);
}

void AddShops(PortScreen& screen, Kit::Parent panel) {
    const auto row = Kit::Row(panel, "Shops").Height(ShopButtonSize.y).Across(Anchor::Bottom, Margin, Margin);
    screen.shopButton = AddShopButton(row, "Shop", "Port/Shop", "port_shop");
    screen.upgradeButton = AddShopButton(row, "Upgrades", "Port/Upgrades", "port_upgrades");
    screen.armoryButton = AddShopButton(row, "Armory", "Port/Armory", "port_armory");
}

Button& BuildGoButton(GameObject& object) {
    const auto button =
        Kit::AddBlankButton(Kit::Root(object)).Size(GoButtonSize.x, GoButtonSize.y).At(Anchor::Bottom, 0.0f, GoButtonY);
    Kit::ButtonLabel(button).FontSize(84.0f);
    // Covers the button's face inside an inset of 36, so it is meant to be shown instead of the
    // label and not beside it.
    Localize(Kit::Label(button, "NoCannons"), "port_no_cannons").Fill(36.0f).Hidden();
    return *button;
}

void AddGoButton(PortScreen& screen, Kit::Parent panel) {
    screen.goButton = Instantiate("Go", BuildGoButton, *panel);
    // The builder can return only the button, so its texts are found by name. Renaming the
    // children "Label" or "NoCannons" breaks these lookups.
    screen.goText = screen.goButton->GetTransform().Require("Label").GetGameObject();
    screen.goButtonText = screen.goText->GetComponent<Text>();
    screen.noCannonsText = screen.goButton->GetTransform().Require("NoCannons").GetGameObject();
}

/// The price, and the hint in its stead, take the dock's place. In the go button's, a double tap would put to sea.
void AddOffer(PortScreen& screen) {
    const auto button = Kit::PriceButton(screen, "BuyShip", "Currency/Coins", {}, Kit::Tone::Gold)
                            .Size(GoButtonSize.x, GoButtonSize.y)
                            .At(Anchor::Bottom, 0.0f, PortButtonsHeight);
    auto& buy = button.Add<BuyShipButton>();
    buy.button = button;
    buy.icon = button.icon;
    buy.priceText = button.label.FontSize(Kit::TitleText);
    buy.canvasGroup = button.Add<CanvasGroup>();
    screen.buyShipButton = buy;

    const auto hint = Kit::Panel(screen, "BuyPrevious", Kit::Skin::Pill)
                          .Size(1200.0f, 150.0f)
                          .At(Anchor::Bottom, 0.0f, PortButtonsHeight);
    // The lock ends at 36 + 96 = 132 units, which leaves 18 before the text begins at 150.
    Kit::Icon(hint, "Lock", "Interface/Lock", 96.0f).At(Anchor::Left, 36.0f);
    Localize(Kit::Label(hint, "Label"), "port_buy_previous").Fill({150.0f, 8.0f, 50.0f, 8.0f});
    screen.buyPrevText = hint;
    screen.buyPrevCanvasGroup = hint.Add<CanvasGroup>();
    // Transparent from the start, as it shares its place with the price button.
    screen.buyPrevCanvasGroup->SetAlpha(0.0f);
}

// Makes room for the button without narrowing the amount. The counter grows by 100 less a gap, and
// the text's right inset grows from a gap to 100, by just as much: the text keeps its 214 units
// less a gap. A new button size is therefore only a change to Size.
Ref<Button> AddPlusButton(Corvane::UI::Counters::Counter& coins) {
    constexpr float Size = 100.0f;
    RectTransform& rect = coins.GetRectTransform();
    rect.SetWidth(rect.Size().x + Size - Kit::Gap);
    RectTransform& amount = coins.counterText->GetRectTransform();
    amount.SetOffsetMax({-Size, 0.0f});
    return Kit::IconButton(coins, "MoreCoins", "Interface/PlusLight", Kit::Tone::Green, Size).At(Anchor::Right);
}

} // namespace

PortScreen& AddPortScreen(Kit::Parent canvas) {
    // The pool that AddCoinFlight and BuildFlyCoin point at. The manager sits on an object of its
    // own, outside the canvas.
    GameObject::Create("HudPools").AddComponent<PoolingSystem::PoolManager>().controllers = {
        &PerRun<HudCatalogue>().uiPool};
    canvas->Add<CanvasGroup>();
    canvas->Add<Corvane::UI::StaleTouchBlocker>();

    const auto root = Kit::Box(canvas, "PortScreen").Fill();
    auto& screen = root.Add<PortScreen>();
    screen.canvasGroup = root.Add<CanvasGroup>();
    screen.countersHandler = AddCounters(root, BlueprintCounters::OnRequest);
    // The front counter is the coins, because AddCounters adds the currencies before the
    // blueprints and coins before the other currencies.
    screen.counterPlusButton = AddPlusButton(*screen.countersHandler->counters.front());
    screen.settingsButton =
        Kit::IconButton(root, "Settings", "Interface/Settings").At(Anchor::TopRight, -Margin, -Margin);
    // Just under the far side's slots, which stand as high as the screen allows, so that it clears them at any shape.
    screen.shipNameText =
        Kit::Title(root, "ShipName").FontSize(130.0f).Size(1400.0f, 180.0f).CenterAt({0.5f, 0.9f}, 0.0f, -497.0f);
    const auto panel = Kit::Box(root, "Buttons").Fill();
    screen.buttonsPanelCanvasGroup = panel.Add<CanvasGroup>();
    AddShops(screen, panel);
    AddGoButton(screen, panel);
    AddOffer(screen);
    screen.flyCurrencyAnimation = AddCoinFlight(canvas);
    return screen;
}

} // namespace Content
