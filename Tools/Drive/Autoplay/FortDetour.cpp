#include "Tools/Drive/Autoplay/FortDetour.h"

#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Autoplay/Navigator.h"

#include <algorithm>
#include <vector>

namespace Drive::Autoplay {

using namespace Engine;

namespace {

/// Metres by which a fort's reach is kept clear.
constexpr float FortMargin = 8.0f;
/// Metres beyond a fort's reach at which it is passed, closely or widely.
constexpr float FortClearance = 15.0f;
constexpr float FortWideClearance = 90.0f;
/// Points round a fort that are weighed as a way past it, how many looks a choice stands for, and how far the goal
/// may move off before it is made again.
constexpr int DetourPoints = 24;
constexpr int DetourLooks = 12;
constexpr float DetourReplan = 30.0f;
/// Metres that a point of the way under a fort's guns is reckoned to be worth going round by.
constexpr float ExposedPointCost = 200.0f;

float Length(Vector3 from, const std::vector<Vector3>& way) {
    float length = 0.0f;
    for (const Vector3 step : way) {
        length += (step - from).Horizontal().Magnitude();
        from = step;
    }
    return length;
}

/// How many of a way's points lie closer to a circle's middle than a given distance.
int PointsWithin(const std::vector<Vector3>& way, Vector3 middle, float radius) {
    return static_cast<int>(
        std::ranges::count_if(way, [&](Vector3 step) { return (step - middle).Horizontal().Magnitude() < radius; }));
}

} // namespace

Vector3 Turned(Vector3 direction, float degrees) {
    const float radians = degrees * Math::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {direction.x * c + direction.z * s, 0.0f, direction.z * c - direction.x * s};
}

Vector3 FortDetour::WayTo(Vector3 goal, const std::vector<std::pair<Vector3, float>>& shunned) {
    // The ways are planned again now and then, and whenever the goal has moved off: he sails his rounds.
    if (_detourLooks-- > 0 && (goal - _detourGoal).Horizontal().Magnitude() < DetourReplan) {
        // A way that needed no detour leads to the goal where it is now: one that moves, a boss, is not sailed at
        // where he was a few looks ago, bow on, instead of being engaged.
        return _detour == _detourGoal ? goal : _detour;
    }
    _detourLooks = DetourLooks;
    _detourGoal = goal;
    _detour = goal;
    const Vector3 here = Lookout::PlayerPosition();
    const std::vector<Vector3> way = WayBetween(here, goal);
    auto circles = Lookout::FortCircles(FortMargin);
    circles.insert(circles.end(), shunned.begin(), shunned.end());
    // The first fort whose reach the way runs through, as the land leads it rather than as the crow flies.
    const auto crossed = std::ranges::find_if(way, [&](Vector3 step) {
        return std::ranges::any_of(circles, [&](const auto& circle) {
            return (step - circle.first).Horizontal().Magnitude() < circle.second;
        });
    });
    if (crossed == way.end()) {
        return _detour;
    }
    const auto [middle, radius] = *std::ranges::min_element(circles, {}, [&](const auto& circle) {
        return (*crossed - circle.first).Horizontal().Magnitude() - circle.second;
    });
    // Of the points round it, the one by which the way there and on from there is shortest and keeps out of its reach;
    // a ship inside it already only goes no deeper. Where every way runs under its guns, the one that runs the least.
    const float inside = std::min(radius, (here - middle).Horizontal().Magnitude());
    float best = Length(here, way) + ExposedPointCost * static_cast<float>(PointsWithin(way, middle, inside));
    for (int point = 0; point < DetourPoints * 2; ++point) {
        // On a near ring and a wide one: a way round it behind an island starts far out.
        const float out = point < DetourPoints ? FortClearance : FortWideClearance;
        const Vector3 round = middle + Turned({0.0f, 0.0f, radius + out},
                                              360.0f * static_cast<float>(point % DetourPoints) / DetourPoints);
        const std::vector<Vector3> there = WayBetween(here, round);
        const std::vector<Vector3> onwards = there.empty() ? there : WayBetween(round, goal);
        if (onwards.empty()) {
            continue;
        }
        const int exposed = PointsWithin(there, middle, inside) + PointsWithin(onwards, middle, radius);
        const float cost =
            Length(here, there) + Length(round, onwards) + ExposedPointCost * static_cast<float>(exposed);
        if (cost < best) {
            best = cost;
            _detour = round;
        }
    }
    return _detour;
}

} // namespace Drive::Autoplay
