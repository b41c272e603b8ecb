#pragma once

namespace Drive {

// Line-ups for judging the models. They are laid out for a 3:4 picture: `corvane-drive --size 1200x1600`.

/// Every kind of ship, fully armed: a row for each class and a column for each family.
void AddFleet();

/// One ship close up in each of its states: under sail, furled, for sale, shot through, burning and wrecked.
void AddShipStates();

/// Every cannon by family and tier, and beside them the things that fly and float.
void AddArsenal();

} // namespace Drive
