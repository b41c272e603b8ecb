#pragma once

#include "Content/Kit/Kit.h"

namespace Corvane::UI::Weapon {
class WeaponStatsView;
class WeaponView;
} // namespace Corvane::UI::Weapon

namespace Content {

// What the shops' dialogs have in common.

/// Lowers a dialog's frame, so that it stays clear of the counters on the shortest screen.
void KeepBelowCounters(Kit::Parent frame);

/// The same for a frame that should also grow with the screen.
void StretchBelowCounters(Kit::Parent frame);

/// How far above the foot of the screen a cannon's sheet in the dock rests.
inline constexpr float SheetBottom = 16.0f;

/// The same as StretchBelowCounters for a dialog opened from a cannon's sheet: its frame reaches down over the sheet,
/// rather than leave a strip of it showing below as if it were a part of the dialog.
void StretchOverSheet(Kit::Parent frame);

/// For a dialog that is not stacked, and yet has to cover those that are.
void DrawAboveShops(Engine::GameObject& dialog);

/// A button's colour and shape behind a price, for a row or cell that is itself the button.
Kit::Piece<Engine::Image> AddPricePlate(Engine::Button& button);

/// The same shape in gold, to cover a plate when there is nothing more to buy. It starts hidden.
Kit::Piece<Engine::Image> AddMaxPlate(Kit::Parent plate);

/// The flat top of a plate.
inline constexpr Engine::Insets PlateFace{16.0f, 8.0f, 16.0f, 24.0f};

/// Keeps a price, or a stat, readable when the game turns it red.
Kit::Piece<Engine::Text> MayTurnRed(Kit::Piece<Engine::Text> text);

struct WeaponPictureParts {
    Kit::Piece<Engine::Image> background;
    Kit::Piece<Engine::Image> icon;
    Kit::Piece<Engine::Image> frame;
};

/// A weapon in its frame, for the game's code to fill in and tint.
Kit::Piece<Engine::RectTransform, WeaponPictureParts> AddWeaponPicture(Kit::Parent parent, float size);

/// The same as a button that opens the preview.
Kit::Piece<Corvane::UI::Weapon::WeaponView> AddWeaponView(Kit::Parent parent, float size);

struct WeaponFacts {
    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Image> titleBand; ///< To be tinted.
    Engine::Ref<Corvane::UI::Weapon::WeaponStatsView> stats;
};

inline constexpr float WeaponFactsHeight = 410.0f;

/// A weapon's name over the table of its stats.
Kit::Piece<Engine::RectTransform, WeaponFacts> AddWeaponFacts(Kit::Parent parent);

struct WeaponCard : WeaponFacts {
    Engine::Ref<Corvane::UI::Weapon::WeaponView> view;
    Engine::Ref<Engine::Text> description;
};

/// Picture and facts side by side, over a description.
WeaponCard AddWeaponCard(Kit::Parent column);

} // namespace Content
