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

constexpr Vector2 ShopButtonSize{270.0f, 250.0f};
constexpr float ShopsWidth = 3.0f * ShopButtonSize.x + 2.0f * Kit::Gap;

Ref<Button> AddShopButton(Kit::Parent row, std::string name, std::string_view sprite, std::string_view key) {
    const auto button =
        Kit::BlankButton(row, std::move(name), Kit::Tone::Blue).Size(ShopButtonSize.x, ShopButtonSize.y);
    Kit::Icon(button, "Icon", sprite, 170.0f).At(Anchor::Top, 0.0f, 16.0f);
    Localize(Kit::Label(button, "Label"), key).Height(68.0f).Across(Anchor::Bottom, 34.0f, 10.0f).FontSize(48.0f);
    return button;
}

void AddShops(PortScreen& screen) {
    const auto row =
        Kit::Row(screen, "Shops").Size(ShopsWidth, ShopButtonSize.y).At(Anchor::BottomLeft, Margin, Margin);
    screen.buttonsPanelCanvasGroup = row.Add<CanvasGroup>();
    screen.shopButton = AddShopButton(row, "Shop", "Port/Shop", "port_shop");
    screen.upgradeButton = AddShopButton(row, "Upgrades", "Port/Upgrades", "port_upgrades");
    screen.armoryButton = AddShopButton(row, "Armory", "Port/Armory", "port_armory");
}

void AddGoButton(PortScreen& screen) {
    const auto button = Kit::Button(screen, "Go")
                            .Size(1536.0f - 2.0f * Margin - ShopsWidth - Kit::Gap, ShopButtonSize.y)
                            .At(Anchor::BottomRight, -Margin, Margin);
    screen.goButton = button;
    screen.goButtonText = button.label.FontSize(84.0f);
    screen.goText = button.label;
    screen.noCannonsText = Localize(Kit::Label(button, "NoCannons"), "port_no_cannons").Fill(36.0f).Hidden();
}

/// The price, and the hint in its stead, take the place of the shops.
void AddOffer(PortScreen& screen) {
    const auto button = Kit::PriceButton(screen, "BuyShip", "Currency/Coins", {}, Kit::Tone::Gold)
                            .Size(ShopsWidth, ShopButtonSize.y)
                            .At(Anchor::BottomLeft, Margin, Margin);
    auto& buy = button.Add<BuyShipButton>();
    buy.button = button;
    buy.icon = button.icon;
    buy.priceText = button.label.FontSize(Kit::TitleText);
    buy.canvasGroup = button.Add<CanvasGroup>();
    screen.buyShipButton = buy;

    const auto hint = Kit::Panel(screen, "BuyPrevious", Kit::Skin::Pill)
                          .Size(1200.0f, 150.0f)
                          .At(Anchor::Bottom, 0.0f, PortButtonsHeight);
    Kit::Icon(hint, "Lock", "Interface/Lock", 96.0f).At(Anchor::Left, 36.0f);
    Localize(Kit::Label(hint, "Label"), "port_buy_previous").Fill({150.0f, 8.0f, 50.0f, 8.0f});
    screen.buyPrevText = hint;
    screen.buyPrevCanvasGroup = hint.Add<CanvasGroup>();
    screen.buyPrevCanvasGroup->SetAlpha(0.0f);
}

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
    GameObject::Create("HudPools").AddComponent<PoolingSystem::PoolManager>().controllers = {
        &PerRun<HudCatalogue>().uiPool};
    canvas->Add<CanvasGroup>();
    canvas->Add<Corvane::UI::StaleTouchBlocker>();

    const auto root = Kit::Box(canvas, "PortScreen").Fill();
    auto& screen = root.Add<PortScreen>();
    screen.canvasGroup = root.Add<CanvasGroup>();
    screen.countersHandler = AddCounters(root, BlueprintCounters::OnRequest);
    screen.counterPlusButton = AddPlusButton(*screen.countersHandler->counters.front());
    screen.settingsButton =
        Kit::IconButton(root, "Settings", "Interface/Settings").At(Anchor::TopRight, -Margin, -Margin);
    screen.shipNameText = Kit::Title(root, "ShipName").FontSize(130.0f).Size(1400.0f, 180.0f).CenterAt({0.5f, 0.7f});
    AddShops(screen);
    AddGoButton(screen);
    AddOffer(screen);
    screen.flyCurrencyAnimation = AddCoinFlight(canvas);
    return screen;
}

} // namespace Content
