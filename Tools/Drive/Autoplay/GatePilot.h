#pragma once

#include "Tools/Drive/Autoplay/FortDetour.h"

#include <optional>
#include <string>

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

class Helm;

/// The crossing to the next sea. Once the questline asks for it, the ship sails into the gate's berth and lets go for
/// the gate to take it in; the gate's list then says whether it opens, and its Go button crosses. A gate that is still
/// shut is left for a while, for its list's other tasks to be done. The way there goes round the forts that stand by
/// it. Once the last questline is done, the last gate is
/// sailed for too, and its list, which says what lies beyond, is read and left open.
class GatePilot {
public:
    GatePilot(Driver& driver, Helm& helm) : _driver(&driver), _helm(&helm) {}

    /// Answers the gate's list when it shows; anything else that shows is not its business.
    std::optional<std::string> AnswerDialog();
    /// Sails for the gate when the quest on the panel asks for the crossing.
    std::optional<std::string> Act();

    /// Whether the quest on the panel asks for the crossing, or the campaign's end for its gate to be read.
    static bool IsCrossingWanted();

private:
    Driver* _driver;
    Helm* _helm;
    FortDetour _fortDetour;
    double _shutAt = -1.0e9; ///< When the list last said that the gate is still shut.
};

} // namespace Drive::Autoplay
