#pragma once

namespace Drive {

// Line-ups for judging the models. They are laid out for a wide picture: `corvane-drive --size 1600x1200`.

/// Every kind of ship, fully armed, from the game's own angle: a column for each class and a row for each family.
void AddFleet();

/// One ship close up in each of its states: under sail, furled, for sale, shot through, burning and wrecked.
void AddShipStates();

/// Every cannon by family and tier, and beside them the things that fly and float.
void AddArsenal();

} // namespace Drive
