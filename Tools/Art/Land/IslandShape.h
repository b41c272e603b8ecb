#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Core/Vector3.h"
#include "Tools/Art/Land/IslandPlan.h"

#include <functional>
#include <vector>

namespace Art {

/// A quantity that varies over the chart.
using Field = std::function<float(Engine::Vector2)>;

/// The lie of an island's land, as functions of a point on the chart. The land is a stack of levels: the beach, the
/// meadow, and terraces ringed by cliffs.
class IslandShape {
public:
    static constexpr int Beach = 0;
    static constexpr int Meadow = 1;
    static constexpr int FirstTerrace = 2;

    /// The height of the meadow on a site, on which every structure is modelled.
    static constexpr float GroundHeight = 1.5f;

    struct Site {
        Engine::Vector2 shore;
        Engine::Vector2 seaward;
        float radius = 0.0f;
    };

    explicit IslandShape(const IslandPlan& plan);

    const IslandPlan& Plan() const { return _plan; }
    const std::vector<Site>& Sites() const { return _sites; }
    int TopLevel() const { return Meadow + _terraceCount; }

    /// Holds all of the land.
    Engine::Rect Extent() const { return _extent; }

    /// Roughly the distance to the waterline; negative at sea.
    float Inland(Engine::Vector2 point) const;

    /// Roughly the distance to a level's edge; negative outside it, and everywhere above the top level.
    float Within(int level, Engine::Vector2 point) const;

    /// The level direction in which a level's edge faces.
    Engine::Vector2 Outward(int level, Engine::Vector2 point) const;

    float Height(int level, Engine::Vector2 point) const;

    /// The highest level that covers the point.
    int LevelAt(Engine::Vector2 point) const;

    /// The distance to the nearest site's clearing; negative inside one.
    float FromSites(Engine::Vector2 point) const;

    /// This island's own noise in about -1..1. Different channels are unrelated.
    float Noise(int channel, Engine::Vector2 point, float wavelength) const;

private:
    float NaturalInland(Engine::Vector2 point) const;
    float WithinMeadow(Engine::Vector2 point) const;
    float WithinTerrace(int terrace, Engine::Vector2 point) const;
    Site FindSite(const IslandPlan::Site& site) const;

    IslandPlan _plan;
    Engine::Rect _extent;
    std::vector<Site> _sites;
    int _terraceCount = 0;
    float _girth = 0.0f; ///< The radius of the largest lobe.
};

} // namespace Art
