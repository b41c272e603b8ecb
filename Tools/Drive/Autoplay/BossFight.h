#pragma once

#include "Tools/Drive/Autoplay/FortDetour.h"

#include <string>

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace Drive::Autoplay {

class Helm;

/// The fight with a sea's boss, which outguns any ship of its stage at close quarters. It is kept off our quarter as it
/// comes on, where every gun of a broadside reaches it and, when all of ours outrange its own, where its balls fall
/// short, or else beyond its ram; a broadside is fired when the whole side is loaded and enough of its balls, which
/// carry our own way, would strike it. It is sought out round the forts and fought away from them, whose guns fight for
/// it.
class BossFight {
public:
    explicit BossFight(Helm& helm) : _helm(&helm) {}

    /// Acts once on it, and says what it is about.
    std::string Act(const Corvane::Units::Enemies::EnemyController& boss);

private:
    Helm* _helm;
    FortDetour _fortDetour;
};

} // namespace Drive::Autoplay
