#pragma once

#include "Content/Kit/Piece.h"
#include "Scripts/Markers/DirectionalMarker.h"
#include "Scripts/Markers/FlagMarker.h"
#include "Scripts/Markers/MarkersController.h"

namespace Content {

/// The layer on which the markers at the screen's edge stand.
Corvane::Markers::MarkersController& AddMarkers(Kit::Parent screen);

Corvane::Markers::FlagMarker& BuildFlagMarker(Engine::GameObject& object);
Corvane::Markers::UIMarker& BuildIconMarker(Engine::GameObject& object);
Corvane::Markers::WorldMarker& BuildWorldMarker(Engine::GameObject& object);
Corvane::Markers::DirectionalMarker& BuildDirectionalMarker(Engine::GameObject& object);

} // namespace Content
