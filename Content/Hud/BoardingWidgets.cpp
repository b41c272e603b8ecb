/*
 * Builds the boarding button and the cooldown ring. Each function lays the parts under a root,
 * adds the component to that root and hands it the parts to drive. The button and its two icons
 * start hidden, so nothing of that widget shows until its component acts.
 */
#include "Content/Hud/BoardingWidgets.h"

#include "Content/Kit/Kit.h"
#include "Scripts/UI/AngularShakeTween.h"

namespace Content {

using namespace Engine;
using Corvane::UI::Boarding::AttachedBoardingCooldown;
using Corvane::UI::Buttons::BoardingAttachedButton;

BoardingAttachedButton& BuildBoardingButton(GameObject& object) {
    const auto root = Kit::Root(object);
    const auto container = Kit::Box(root, "Container");
    const auto button = Kit::IconButton(container, "Board", "Hud/Boarding", Kit::Tone::Green, 200.0f).Hidden();
    // The shake is on the icon alone, so the button's face keeps still under the finger.
    button.icon.Add<Corvane::UI::AngularShakeTween>();

    auto& boarding = root.Add<BoardingAttachedButton>();
    boarding.container = container;
    boarding.button = button;
    boarding.buttonView = button;
    boarding.iconView = Kit::Icon(container, "Boardable", "Hud/Grapple", 120.0f).Hidden();
    boarding.skirmishView = Kit::Icon(container, "Skirmish", "Hud/Boarding", 140.0f).Hidden();
    return boarding;
}

AttachedBoardingCooldown& BuildBoardingRing(GameObject& object) {
    const auto root = Kit::Root(object);
    const auto ring = Kit::ProgressRing(root, "Ring", Kit::Tone::Gold, 160.0f);
    Kit::Icon(ring, "Icon", "Hud/Boarding", 92.0f);

    auto& cooldown = root.Add<AttachedBoardingCooldown>();
    // The container is the ring itself, so the icon inside is shown and hidden with it.
    cooldown.container = ring;
    cooldown.progressFiller = ring.fill;
    return cooldown;
}

} // namespace Content
