/*
 * Puts the port's shops and popups on one canvas and ties them to the port screen. Every dialog is
 * instantiated from its Build function first, because the later steps need references to four of
 * them. Two of those four then get a badge on the screen's buttons, and all four are listed in the
 * CountersLifter. The popups and the weapon preview are created without any further link here.
 */
#include "Content/Shops/PortShops.h"

#include "Content/Kit/Kit.h"
#include "Content/Shops/ArmoryDialogs.h"
#include "Content/Shops/EvolutionDialog.h"
#include "Content/Shops/GemsDialogs.h"
#include "Content/Shops/UpgradeShops.h"
#include "Scripts/UI/AngularShakeTween.h"
#include "Scripts/UI/Counters/CountersLifter.h"
#include "Scripts/UI/Dialogs/ExchangeConfirmationPopup.h"
#include "Scripts/UI/Dialogs/ExchangeShopDialog.h"
#include "Scripts/UI/Dialogs/GemsExchangePopup.h"
#include "Scripts/UI/Dialogs/UpgradesShopDialog.h"
#include "Scripts/UI/Dialogs/WeaponEvolutionDialog.h"
#include "Scripts/UI/Dialogs/WeaponPreviewDialog.h"
#include "Scripts/UI/Dialogs/WeaponUpgradePopup.h"
#include "Scripts/UI/Dialogs/WeaponsShopDialog.h"
#include "Scripts/UI/Screens/PortScreen.h"
#include "Scripts/UI/Shop/ShopNotification.h"

namespace Content {

using namespace Engine;
using Corvane::UI::Shop::ShopNotification;

ShopNotification& AddShopBadge(Kit::Parent button) {
    const auto badge = Kit::Icon(button, "Badge", "Interface/Alert", 92.0f).CenterAt(Anchor::TopRight, -28.0f, -16.0f);
    badge.Add<Corvane::UI::AngularShakeTween>();
    // The notification sits on the button and not on the badge, so hiding the badge does not hide
    // the object that carries the script.
    auto& notification = button->Add<ShopNotification>();
    // Hidden returns the piece it hides, so this line both turns the badge off and stores it.
    notification.badge = badge.Hidden();
    return notification;
}

// The screen's two shop buttons and its counters handler must be set before this call, as they are
// read here.
void AddPortShops(Kit::Parent canvas, Corvane::UI::Screens::PortScreen& screen) {
    Instantiate("WeaponUpgradePopup", BuildWeaponUpgradePopup, *canvas);
    auto& evolution = Instantiate("WeaponEvolutionDialog", BuildEvolutionDialog, *canvas);
    auto& upgrades = Instantiate("UpgradesShopDialog", BuildUpgradesShop, *canvas);
    auto& armory = Instantiate("WeaponsShopDialog", BuildArmory, *canvas);
    auto& exchange = Instantiate("ExchangeShopDialog", BuildExchangeShop, *canvas);
    Instantiate("WeaponPreviewDialog", BuildWeaponPreview, *canvas);
    Instantiate("GemsExchangePopup", BuildGemsExchangePopup, *canvas);
    Instantiate("ExchangeConfirmationPopup", BuildExchangeConfirmation, *canvas);
    AddPurchaseConfirmation(canvas);

    // The badge lives on the screen's button, but the dialog holds the reference to it.
    upgrades.notification = AddShopBadge(screen.upgradeButton);
    armory.notification = AddShopBadge(screen.armoryButton);

    auto& lifter = canvas->Add<Corvane::UI::Counters::CountersLifter>();
    lifter.counters = screen.countersHandler;
    // A further dialog has to be added to this list by hand if the lifter should know of it.
    lifter.shops = {evolution, upgrades, armory, exchange};
}

} // namespace Content
