#pragma once

#include "Content/Kit/Piece.h"
#include "Scripts/UI/HoldProgress.h"
#include "Scripts/UI/SpeedSliderController.h"
#include "Scripts/UI/StatusEffects/StatusEffectsHolder.h"
#include "Scripts/UI/WindView.h"

namespace Content {

// The widgets that tell the state of the player's ship. Whoever adds one places it.

Kit::Piece<Corvane::UI::StatusEffects::StatusEffectsHolder> AddStatusStrip(Kit::Parent parent);
Kit::Piece<Corvane::UI::HoldProgress> AddCargoBar(Kit::Parent parent);
Kit::Piece<Corvane::UI::SpeedSliderController> AddSpeedSlider(Kit::Parent parent);
Kit::Piece<Corvane::UI::WindView> AddWindView(Kit::Parent parent);

Corvane::UI::StatusEffects::StatusEffectCooldown& BuildStatusEffectIcon(Engine::GameObject& object);

} // namespace Content
