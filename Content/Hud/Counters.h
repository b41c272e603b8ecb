#pragma once

#include "Content/Kit/Piece.h"
#include "Scripts/Economy/Core/CurrencyType.h"
#include "Scripts/Economy/Core/WeaponBlueprintType.h"
#include "Scripts/UI/Counters/Counter.h"
#include "Scripts/UI/Counters/CountersHandler.h"
#include "Scripts/UI/FlyCurrencyAnimation.h"

namespace Corvane::UI {
class FlyCoin;
}

namespace Content {

/// How far the row of currencies reaches down from the top of the screen, with a gap below it.
inline constexpr float CountersBottom = 220.0f;

/// Single counters, for a row or column of one's own.
Kit::Piece<Corvane::UI::Counters::Counter> AddCounter(Kit::Parent parent, Corvane::Economy::CurrencyType type);
Kit::Piece<Corvane::UI::Counters::Counter> AddCounter(Kit::Parent parent, Corvane::Economy::WeaponBlueprintType type);

enum class BlueprintCounters {
    OnChange,  ///< In a column at the right, each for a moment after it has changed.
    OnRequest, ///< In the place of the coins, for a dialog that hides those.
};

/// Coins, gems and steel along the top of a screen, leaving its right corner free, and the blueprints.
Corvane::UI::Counters::CountersHandler& AddCounters(Kit::Parent screen, BlueprintCounters blueprints);

/// The layer on which coins fly, above the dialogs. It belongs on the canvas: a screen that hides would end its
/// flights. The scene's PoolManager must list HudCatalogue::uiPool.
Corvane::UI::FlyCurrencyAnimation& AddCoinFlight(Kit::Parent canvas);

Corvane::UI::FlyCoin& BuildFlyCoin(Engine::GameObject& object);

} // namespace Content
