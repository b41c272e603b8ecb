#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Units::Enemies {
class EnemyController;
}

namespace Corvane::Units::Enemies::Buildings {
class BuildingEnemyController;
}

namespace Drive {
class Driver;
}

namespace Drive::Autoplay {

class Helm;

/// The taking of a fort. A fort falls with its keep, so that is what is fired on, from open water that none of its
/// guns reach and ours do: the ship lies to in the middle of an arc of that water with the keep abeam. Guards still
/// under the walls are first drawn out, to be fought away from the guns.
class Siege {
public:
    /// Says whether an enemy ship is one that the captain would take on.
    using Judge = std::function<bool(const Corvane::Units::Enemies::EnemyController&)>;

    Siege(Driver& driver, Helm& helm) : _driver(&driver), _helm(&helm) {}

    /// Works at the fort that the building belongs to; nothing when enemies near by come first, or when the fort has
    /// no water to be bombarded from and has to be fought under its guns, which the caller does.
    std::optional<std::string> Act(Engine::Vector3 building, const Judge& isWorthFighting);
    /// Whether the ship was last let lie still off a keep, which is not running aground.
    bool IsLyingTo() const;
    /// Whether the keep under fire has less than this share of its hull left.
    bool IsKeepBelow(float share) const;

private:
    /// A standing gun, and how far it carries.
    struct Gun {
        Engine::Vector3 at;
        float reach;
    };

    void ChooseFort(Engine::Vector3 building);
    std::vector<Gun> Guns() const;
    /// Out of the reach of every gun, by a margin.
    static bool IsOutOfReach(Engine::Vector3 place, const std::vector<Gun>& guns);
    /// Water round the keep, at this distance, that no gun reaches: the bearings, in whole steps, of one stretch.
    void ChooseArc(Engine::Vector3 keep, float ring, const std::vector<Gun>& guns);
    Engine::Vector3 OnRing(int step) const;
    std::optional<std::string> DrawOffGuards(float fortReach, const Judge& isWorthFighting);

    Driver* _driver;
    Helm* _helm;
    Engine::Ref<Corvane::Units::Enemies::Buildings::BuildingEnemyController> _fort;
    Engine::Vector3 _keep;
    float _ring = 0.0f;
    int _arcFrom = 0;
    int _arcTo = 0;
    bool _hasArc = false;
    double _arcChosenAt = -1.0;
    double _lyingToAt = -1.0e9;
    std::vector<std::pair<const Corvane::Units::Enemies::EnemyController*, double>> _luredSince;
};

} // namespace Drive::Autoplay
