/*
 * Puts together the interface of a sea scene and hands back its canvas, screen and drain
 * controller. BuildSeaHud registers the pools, makes the canvas, has AddGameScreen fill the
 * screen, adds the settings dialogs and last hangs the drain controller on the coin flight.
 * AddGameScreen stores each widget in a field of the screen, and the steps after that read those
 * fields, so a widget must be stored before anything refers to it.
 */
#include "Content/Hud/SeaHud.h"

#include "Content/Dialogs/SettingsDialogs.h"
#include "Content/Hud/CombatWidgets.h"
#include "Content/Hud/Counters.h"
#include "Content/Hud/HudCatalogue.h"
#include "Content/Hud/Joystick.h"
#include "Content/Hud/Markers.h"
#include "Content/Hud/StatusWidgets.h"
#include "Content/Kit/Kit.h"
#include "Content/Loot/RewardButtons.h"
#include "Content/Quests/QuestPanel.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/CustomJoystick/CustomJoystick.h"
#include "Scripts/CustomJoystick/JoystickPointerAnimation.h"
#include "Scripts/PoolingSystem/PoolManager.h"
#include "Scripts/Questlines/Core/SceneQuestlinesView.h"
#include "Scripts/UI/Buttons/X2RewardButton.h"
#include "Scripts/UI/Health/HealthBarsClearance.h"
#include "Scripts/UI/ProgressDrainController.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/VFX/ReleaseHintView.h"

namespace Content {

using namespace Engine;
using Corvane::UI::ProgressDrainController;
using Corvane::UI::Health::HealthBarsClearance;
using Corvane::UI::Screens::GameScreen;
using Kit::Margin;

namespace {

// The widgets are children of the screen's root, except the coin flight, which goes straight under
// the canvas and so lies outside the root's CanvasGroup.
GameScreen& AddGameScreen(Kit::Parent canvas) {
    const auto root = Kit::Box(canvas, "GameScreen").Fill();
    auto& screen = root.Add<GameScreen>();
    screen.canvasGroup = root.Add<CanvasGroup>();
    screen.worldComponents = Kit::Box(root, "WorldComponents").Fill();
    screen.markersController = AddMarkers(root);
    screen.joystick = AddJoystick(root);
    screen.speedSlider = AddSpeedSlider(root).At(Anchor::BottomRight, -Margin, 240.0f);
    screen.holdProgress = AddCargoBar(root).At(Anchor::Bottom, 30.0f, 64.0f);
    screen.questlinePanel = AddQuestPanels(root).questlinesPanel;
    // Stacks the strip under the counters and the quest panel by adding up their heights. A change
    // to either constant moves it along.
    screen.statusEffectsHolder =
        AddStatusStrip(root).At(Anchor::TopLeft, Margin, -CountersBottom - QuestPanelHeight - Kit::Gap);
    screen.countersHandler = AddCounters(root, BlueprintCounters::OnChange);
    screen.pauseButton = Kit::IconButton(root, "Pause", "Interface/Pause").At(Anchor::TopRight, -Margin, -Margin);
    // Hangs below the pause button in the same corner: its margin, its height of one TouchSize,
    // then a gap.
    screen.windView = AddWindView(root).At(Anchor::TopRight, -Margin, -Margin - Kit::TouchSize - Kit::Gap);
    screen.releaseHint = AddReleaseHint(root).At(Anchor::Center, 0.0f, -400.0f);
    screen.x2RewardButton = AddX2RewardButton(root).CenterAt(Anchor::Right, -260.0f, 0.0f);
    screen.flyCurrencyAnimation = AddCoinFlight(canvas);
    // Needs all the fields above to be set. The joystick's object must also carry a
    // JoystickPointerAnimation, since the result of the lookup is used at once.
    screen.markersController->keepClearOf = {
        RectTransform::Of(*screen.joystick),
        RectTransform::Of(*screen.joystick->GetComponent<JoystickPointerAnimation>()->pointerAnimation),
        RectTransform::Of(*screen.speedSlider),
        RectTransform::Of(*screen.holdProgress),
        screen.questlinePanel,
        RectTransform::Of(*screen.statusEffectsHolder),
        RectTransform::Of(*screen.countersHandler),
        RectTransform::Of(*screen.pauseButton),
        RectTransform::Of(*screen.windView),
        RectTransform::Of(*screen.x2RewardButton),
        RectTransform::Of(*screen.releaseHint)};
    screen.markersController->worldWidgets = screen.worldComponents;
    screen.markersController->pointersKeepOff = {RectTransform::Of(*screen.releaseHint)};
    auto& clearance = screen.worldComponents->GetGameObject().AddComponent<HealthBarsClearance>();
    // Takes the list completed above, so a widget added there is kept clear of health bars as well
    // as markers.
    clearance.keepClearOf = screen.markersController->keepClearOf;
    clearance.topBand = RectTransform::Of(*screen.countersHandler);
    clearance.edgeMarkers = screen.markersController->GetTransform();
    // The label's middle, and half a line over it, outline included.
    clearance.boardingLabelTop = BoardingMarkHeight + BoardingLabelRise + 0.65f * BoardingLabelSize;
    return screen;
}

// Reads the first counter's icon, so the screen needs its coin flight and at least one counter by
// now.
ProgressDrainController& AddDrain(const GameScreen& screen) {
    auto& drain = screen.flyCurrencyAnimation->GetGameObject().AddComponent<ProgressDrainController>();
    drain.flyAnimation = screen.flyCurrencyAnimation;
    drain.counterIcon = screen.countersHandler->counters.front()->IconRect();
    return drain;
}

} // namespace

// The pool manager is given the addresses of pools inside the per-run catalogue, the same
// catalogue that AddStatusStrip asks for its pool. The catalogue must therefore outlive the
// manager.
SeaHud BuildSeaHud() {
    HudCatalogue& catalogue = PerRun<HudCatalogue>();
    GameObject::Create("HudPools").AddComponent<PoolingSystem::PoolManager>().controllers = {&catalogue.uiPool,
                                                                                             &catalogue.markersPool};

    const auto canvas = Kit::Canvas(GameObject::Create("Canvas"));
    GameScreen& screen = AddGameScreen(canvas);
    AddSettingsDialogs(canvas);
    // The drain controller comes last because it joins two parts of the finished screen.
    return {canvas, screen, AddDrain(screen)};
}

} // namespace Content
