/*
 * Assembles the port: the camera rig, the harbour and the shipyard, then the canvas with its
 * screen, and at the end the bindings. The order follows the references between the parts. The
 * framer comes first because the shipyard needs it, but its limits on the screen are set only once
 * the inventories and the quest panels exist. Most settings come from the catalogues of the
 * current run, and pools and configs are passed by address, so they stay shared with those
 * catalogues.
 */
#include "Content/Scenes/PortScene.h"

#include "Content/Dialogs/SettingsDialogs.h"
#include "Content/Dialogs/StorePopups.h"
#include "Content/Hud/PortHud.h"
#include "Content/Kit/Kit.h"
#include "Content/Loot/LootCatalogue.h"
#include "Content/Loot/RewardButtons.h"
#include "Content/Port/InventoryViews.h"
#include "Content/Port/PortCatalogue.h"
#include "Content/Quests/QuestPanel.h"
#include "Content/Sea/SeaSurface.h"
#include "Content/Sea/WaveCamera.h"
#include "Content/Ships/ShipCatalogue.h"
#include "Content/Shops/PortShops.h"
#include "Content/Tutorial/PortTutorial.h"
#include "Content/Tutorial/TutorialCatalogue.h"
#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Sun.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Bootstrap/SceneBootstrapGuard.h"
#include "Scripts/EnvironmentVisual/ShipCameraFramer.h"
#include "Scripts/EnvironmentVisual/WaterWavesController.h"
#include "Scripts/Game/GlobalEnvironmentController.h"
#include "Scripts/Game/Layers.h"
#include "Scripts/Installers/PortInstaller.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/ShipInventory.h"
#include "Scripts/PoolingSystem/PoolManager.h"
#include "Scripts/Port/PortDecorationController.h"
#include "Scripts/Port/PortManager.h"
#include "Scripts/Port/PortShapeLayout.h"
#include "Scripts/Port/ShipsCarousel.h"
#include "Scripts/Port/ShipsController.h"
#include "Scripts/Questlines/Core/SceneQuestlinesView.h"
#include "Scripts/UI/Ads/AdGemsButton.h"
#include "Scripts/UI/ArrowSelector.h"
#include "Scripts/UI/Shop/ShopNotification.h"

namespace Content {

using namespace Engine;
using namespace Corvane;
using UI::Screens::PortScreen;

namespace {

constexpr float BerthHeading = -62.0f; ///< Leftwards, and enough towards the camera for square sails to show.
constexpr float SkyDistance = 1500.0f;
constexpr float ShadowDistance = 190.0f;
// Measured from the middle, so the waves cover 120 across, from -60 to 60 around the origin.
constexpr float BerthWavesHalfWidth = 60.0f;

PoolingSystem::PoolManager& BuildPools(GameObject& object) {
    auto& pools = object.AddComponent<PoolingSystem::PoolManager>();
    // The pool controllers belong to the catalogues; the manager only points to them.
    pools.controllers = {&PerRun<ShipCatalogue>().pool, &PerRun<WeaponCatalogue>().weaponsPool};
    return pools;
}

ShipCameraFramer& AddCameraRig() {
    const auto& port = PerRun<PortCatalogue>();
    GameObject& rig = GameObject::Create("CameraRig");
    auto& framer = rig.AddComponent<ShipCameraFramer>();
    framer.padding = port.cameraPadding;

    GameObject& eye = rig.CreateChild("Camera");
    // The position is local to the rig, which also carries the framer.
    eye.GetTransform().SetLocalPosition(port.cameraPosition);
    eye.AddComponent<AudioListener>();
    framer.targetCamera = eye.AddComponent<Camera>();
    framer.targetCamera->farClip = SkyDistance;
    // Objects on layers outside this mask are not drawn by the port's camera.
    framer.targetCamera->cullingMask = Layers::OnScreen;

    // Wider than the ship, to leave room for the slots at its ends.
    GameObject& frame = rig.CreateChild("Frame");
    frame.GetTransform().SetForward(Vector3::Left);
    frame.GetTransform().SetLocalScale(port.frameScale);
    frame.GetTransform().SetLocalPosition(port.frameOffset);
    // Both marks are children of the frame, so its direction, scale and offset apply to them as
    // well. Changing frameScale in the data therefore changes the bounds without touching the
    // framer.
    framer.boundsPos = {frame.CreateChild("Low").GetTransform(), frame.CreateChild("High").GetTransform()};
    return framer;
}

void AddHarbour() {
    auto& sun = GameObject::Create("Sun").AddComponent<Sun>();
    sun.shadowDistance = ShadowDistance;
    GameObject::Create("Environment").AddComponent<Corvane::Game::GlobalEnvironmentController>().sunGO = sun;

    auto& decoration = GameObject::Create("Decoration").AddComponent<Port::PortDecorationController>();
    decoration.GetTransform().SetLocalPosition(PerRun<PortCatalogue>().harbourPosition);
    // Whatever is parented to the decoration moves with the harbour's position set above. The sea
    // is an object of its own and does not.
    decoration.decorParent = decoration.GetTransform();
    decoration.waterRenderer = GameObject::Create("Sea").AddComponent<SeaSurface>();
    // The view of the berth hardly moves, so the picture stays over it, where the moored ship stirs the water.
    decoration.waterWavesController = AddFixedWaveCamera(*decoration.waterRenderer, Vector3::Zero, BerthWavesHalfWidth);
}

/// Arrows at the sides, and a band across the ship that takes swipes.
UI::ArrowSelector& AddCarousel(PortScreen& screen, Port::ShipsController& shipyard) {
    const auto band = Kit::Box(screen, "Carousel").Height(900.0f).Across(Anchor::Center, 250.0f);
    // As the first sibling the band lies beneath the screen's other controls, so its touch area
    // does not take the taps meant for them.
    band->SetAsFirstSibling();
    band.Add<TouchArea>();
    auto& arrows = band.Add<UI::ArrowSelector>();
    arrows.prevButton = Kit::IconButton(band, "PreviousShip", "Interface/ArrowLeft", Kit::Tone::Gold, 160.0f)
                            .At(Anchor::Left, Kit::Margin, 210.0f);
    // Kept in a variable of its own, as the shop badge is hung on this button further down.
    const auto next = Kit::IconButton(band, "NextShip", "Interface/ArrowRight", Kit::Tone::Gold, 160.0f)
                          .At(Anchor::Right, -Kit::Margin, 210.0f);
    arrows.nextButton = next;
    screen.carousel = band.Add<Port::ShipsCarousel>();
    screen.carousel->arrowSelector = arrows;

    // The shipyard holds the badge although it is shown on the arrow, which is why this function
    // needs both the screen and the shipyard.
    shipyard.shopNotification = AddShopBadge(next);
    return arrows;
}

Port::ShipsController& AddShipyard(ShipCameraFramer& framer) {
    auto& shipyard = GameObject::Create("Shipyard").AddComponent<Port::ShipsController>();
    shipyard.GetTransform().SetLocalEulerAngles({0.0f, BerthHeading, 0.0f});
    shipyard.shipsPool = &PerRun<ShipCatalogue>().pool;
    shipyard.tutorialSaveConfig = &PerRun<TutorialCatalogue>().saveConfig;
    // The framer has to exist by now, but it does not need its limits on the screen yet;
    // BuildPortScene sets them later.
    shipyard.cameraFramer = framer;
    return shipyard;
}

} // namespace

void BuildPortScene(Container& container) {
    GameObject::Create("BootstrapGuard").AddComponent<Bootstrap::SceneBootstrapGuard>();
    ShipCameraFramer& framer = AddCameraRig();
    GameObject::Create("PortManager").AddComponent<Port::PortManager>().holdResourceConfig =
        &PerRun<LootCatalogue>().holdConfig;
    AddHarbour();
    Port::ShipsController& shipyard = AddShipyard(framer);

    const auto canvas = Kit::Canvas(GameObject::Create("Canvas"));
    PortScreen& screen = AddPortScreen(canvas);
    // The inventories are made before the carousel and the framer's limits, since the lines below
    // look up parts inside the ship's inventory.
    const Inventory::InventoryManager& inventories = AddInventories(screen);
    // The part is found by name and dereferenced at once, so the inventory views must have made a
    // child with exactly this name. The same holds for the far slots below.
    framer.lowestMiddle = RectTransform::Of(*inventories.shipInventory->GetTransform().Find(ShipMiddleName));
    const UI::ArrowSelector& arrows = AddCarousel(screen, shipyard);
    // The quest panels are created here, and the rectangle of their container becomes the framer's
    // ceiling.
    framer.ceiling = RectTransform::Of(AddQuestPanels(screen));
    framer.slotsCeiling = RectTransform::Of(*inventories.shipInventory->GetTransform().Find(FarSlotsName));
    // The layout is fetched and not added, so AddInventories must already have put it on the ship
    // inventory's object.
    auto& shapes = *inventories.shipInventory->GetGameObject().GetComponent<Port::PortShapeLayout>();
    // The layout takes the carousel's arrows, so this can come only after AddCarousel.
    shapes.previousArrow = RectTransform::Of(*arrows.prevButton);
    shapes.nextArrow = RectTransform::Of(*arrows.nextButton);
    shapes.framer = framer;
    shapes.squatWidthShare = PerRun<PortCatalogue>().squatWidthShare;
    shapes.tallWidthShare = PerRun<PortCatalogue>().tallWidthShare;
    // Far enough in that the longest "Get 5" under it keeps the margin.
    AddAdGemsButton(screen).At(Anchor::BottomRight, -2.5f * Kit::Margin, 310.0f);
    AddPortTutorial(canvas, screen);
    AddPortShops(canvas, screen);
    AddSettingsDialogs(canvas);
    AddRateUsPopup(canvas);

    PortInstaller installer;
    // The pools are handed over as a template, a name and a building function, so nothing in this
    // function builds them directly.
    installer.poolManager = {"Pools", BuildPools};
    installer.portInventory = inventories.portInventory;
    installer.shipsController = shipyard;
    installer.portDecorationRegistry = &PerRun<PortCatalogue>().decorations;
    // Comes last, once every field of the installer is set. The installer is a local and is gone
    // when the scene is built.
    installer.InstallBindings(container);
}

} // namespace Content
