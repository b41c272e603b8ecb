/*
 * Builds the layer that teaches a new player the port: a veil, a caption card, a pointing hand and
 * a manager. AddPortTutorial makes the dialog first, because the caption and the hand both hang on
 * its "Copies" box. The manager then takes the hand, four buttons of the screen itself, and the
 * upgrade that TutorialCatalogue picked for the first ship, so the screen's buttons must already
 * exist.
 */
#include "Content/Tutorial/PortTutorial.h"

#include "Content/Kit/Kit.h"
#include "Content/Localization/Localize.h"
#include "Content/Tutorial/TutorialCatalogue.h"
#include "Engine/Render/Animator.h"
#include "Engine/Scene/PerRun.h"
#include "Scripts/Hand/TutorialHand.h"
#include "Scripts/Tutorial/Port/PortLessonCaption.h"
#include "Scripts/Tutorial/Port/PortTutorialDialog.h"
#include "Scripts/Tutorial/Port/PortTutorialManager.h"
#include "Scripts/UI/Screens/PortScreen.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Tutorial::Port;

namespace {

constexpr int HandSortingOrder = 200; ///< Above the shops and their counters.
constexpr float HandSize = 280.0f;
constexpr float PokeSeconds = 0.9f;
// How far the fingertip stays from the middle of its target, whose words it should not cover.
constexpr float NearestPoke = 36.0f;
constexpr float FarthestPoke = 110.0f;
constexpr float PressingReach = 0.2f; ///< Of the way back, within which the finger is shown pressing.
/// Over the quest panel, which the veil dims anyway: below it the words would cover the upper slots of some ships.
constexpr float CaptionTop = 232.0f;
constexpr Vector2 CaptionSize{1440.0f, 184.0f};

// The pivot lies at 0.92 of the picture's height, by the fingertip, and not in its middle. Both
// poses share it, so the tip stays in place when they are swapped, and moving the finger's box
// moves the tip.
Ref<GameObject> AddPose(Kit::Parent finger, std::string name, std::string_view sprite) {
    const auto pose = Kit::Icon(finger, std::move(name), sprite, HandSize);
    pose.Rect().SetPivot({0.42f, 0.92f});
    return pose;
}

Hand::TutorialHand& AddHand(Kit::Parent container) {
    const auto root = Kit::Box(container, "TutorialHand").Size(0.0f).Hidden();
    auto& layer = root.Add<Canvas>();
    // Sorts the hand by its own order, not by its place among its siblings.
    layer.overrideSorting = true;
    layer.sortingOrder = HandSortingOrder;

    auto& hand = root.Add<Hand::TutorialHand>();
    const Ref<RectTransform> finger = Kit::Box(root, "Finger").Size(0.0f);
    hand.fingerUpSprite = AddPose(finger, "Up", "Tutorial/HandUp");
    hand.fingerDownSprite = AddPose(finger, "Down", "Tutorial/HandDown");

    // One loop goes out and back: the sine is 0 at progress 0, 1 at 0.5 and 0 again at 1, so the
    // tip moves from 36 below the target to 110 and returns. At progress 0.05 the reach is about
    // 0.16, under PressingReach, and the finger presses; at 0.1 it is about 0.31 and the finger is
    // up. The references are captured by value, as the clip keeps this function after AddHand
    // returns.
    const auto poke = [finger, hand = Ref<Hand::TutorialHand>(hand)](float progress) {
        const float reach = std::sin(progress * Math::Pi);
        finger->SetAnchoredPosition({0.0f, -Math::Lerp(NearestPoke, FarthestPoke, reach)});
        hand->ToggleSprite(reach > PressingReach);
    };
    hand.animator = root.Add<Animator>();
    hand.animator->clips.push_back({.name = "Point", .length = PokeSeconds, .pose = poke, .loops = true});
    hand.animator->defaultClip = "Point";
    // Unscaled time keeps the finger moving even while the game's time is stopped.
    hand.animator->usesUnscaledTime = true;
    hand.animator->SetEnabled(false);
    return hand;
}

/// Under the copies, which are added later and so drawn over it.
void AddCaption(Kit::Parent container) {
    const auto card = Kit::Panel(container, "Caption", Kit::Skin::Parchment)
                          .Size(CaptionSize.x, CaptionSize.y)
                          .At(Anchor::Top, 0.0f, -CaptionTop);
    auto& caption = card.Add<PortLessonCaption>();
    // Both labels fill the same area of the card, so their words would overlap if they were shown
    // together.
    const auto words = [&](std::string name, std::string_view key) -> Ref<GameObject> {
        return Localize(Kit::Label(card, std::move(name)).FontSize(50.0f), key)
            .Fill({56.0f, 16.0f, 56.0f, 16.0f})
            .Object();
    };
    caption.equipmentWords = words("Equipment", "port_lesson_equipment");
    caption.upgradeWords = words("Upgrade", "port_lesson_upgrade");
}

} // namespace

void AddPortTutorial(Kit::Parent canvas, const Corvane::UI::Screens::PortScreen& screen) {
    const auto root = Kit::Box(canvas, "PortTutorial").Fill();
    auto& dialog = root.Add<PortTutorialDialog>();
    dialog.canvasGroup = root.Add<CanvasGroup>();
    // Added before the copies, so that it is drawn beneath them and dims only what lies behind.
    dialog.backgroundGO = Kit::Backdrop(root, "Veil", Kit::Palette::Shade.WithAlpha(0.55f));
    dialog.dialogGO = Kit::Box(root, "Copies").Fill();
    AddCaption(dialog.dialogGO);

    auto& manager = GameObject::Create("PortTutorialManager").AddComponent<PortTutorialManager>();
    manager.tutorialUpgradeConfig = PerRun<TutorialCatalogue>().firstUpgrade;
    manager.hand = AddHand(dialog.dialogGO);
    manager.armoryButton = screen.armoryButton;
    manager.upgradesButton = screen.upgradeButton;
    manager.goButton = screen.goButton;
    manager.shopButton = screen.shopButton;
}

} // namespace Content
