#pragma once

#include "Engine/UI/UiListing.h"

#include <optional>
#include <string_view>

/// Finds things in the interface by the names that scripts use: an object's name ("CloseButton"), after any of the
/// objects above it where that is not enough ("SettingsPopup/CloseButton"), and for one of several its number in
/// drawing order ("Slot#2").
namespace Drive::Widgets {

/// The visible controls, texts and images of this name, back to front.
std::vector<Engine::UiEntry> Named(std::string_view name);

/// Whether anything is visible on or below an object of this name.
bool IsVisible(std::string_view name);

/// A screen point where a finger would reach one of this name; for one that takes no touches, where nothing covers it.
std::optional<Engine::Vector2> TapPoint(std::string_view name);

/// The same for one thing that is listed as visible; none while all of it is covered.
std::optional<Engine::Vector2> ReachPoint(const Engine::UiEntry& entry);

/// Where a touch lands on no control, text or picture; none when the screen is covered.
std::optional<Engine::Vector2> EmptyPoint();

} // namespace Drive::Widgets
