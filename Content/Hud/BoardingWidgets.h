/*
 * Declares the builders of the two boarding widgets, each returning the component it adds to the
 * object.
 */
#pragma once

#include "Scripts/UI/Boarding/AttachedBoardingCooldown.h"
#include "Scripts/UI/Buttons/BoardingAttachedButton.h"

namespace Content {

Corvane::UI::Buttons::BoardingAttachedButton& BuildBoardingButton(Engine::GameObject& object);
Corvane::UI::Boarding::AttachedBoardingCooldown& BuildBoardingRing(Engine::GameObject& object);

} // namespace Content
