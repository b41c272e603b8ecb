#pragma once

#include <string>

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace Drive::Autoplay {

class Helm;

/// The fight with a sea's boss, which outguns any ship of its stage at close quarters. Where our longest guns outrange
/// its own, it is kept at a distance between the two and fired on with those; otherwise it is fought broadside to
/// broadside, in turns, mending in port between.
class BossFight {
public:
    explicit BossFight(Helm& helm) : _helm(&helm) {}

    /// Acts once on it, and says what it is about.
    std::string Act(const Corvane::Units::Enemies::EnemyController& boss);

private:
    Helm* _helm;
};

} // namespace Drive::Autoplay
