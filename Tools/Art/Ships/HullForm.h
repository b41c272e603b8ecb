#pragma once

#include "Tools/Art/Ships/ShipDesign.h"

namespace Art {

/// The curved shape of a hull, which everything aboard is fitted to. A place on it is given by z and a level: the
/// height it would have amidships, before sheer lifts the ends and rake leans them out. Points are on the right side.
class HullForm {
public:
    /// Low, so that cannons fire over it and show from above.
    static constexpr float BulwarkHeight = 0.46f;
    static constexpr float BulwarkThickness = 0.18f;

    explicit HullForm(const ShipDesign& design) : _design(design) {}

    const ShipDesign& Design() const { return _design; }
    float Bow() const { return _design.length * 0.5f; }
    float Stern() const { return -Bow(); }
    float Draught() const { return _design.halfBeam * 0.5f; }
    float Sheer(float z) const;

    /// The level of the open deck at z.
    float DeckLevel(float z) const;

    Vector3 Skin(float z, float level) const;
    Vector3 OnDeck(float x, float z) const;
    Vector3 Rail(float z) const { return Skin(z, DeckLevel(z) + BulwarkHeight); }

    /// Lays a mesh that faces +z against the skin.
    Mesh OnSkin(const Mesh& mesh, float z, float level) const;

    /// Lays a mesh that faces +z against the stern.
    Mesh OnTransom(const Mesh& mesh, float x, float level) const;

    /// Where to cut cross-sections between two places, foremost first; they crowd where the bow curves.
    std::vector<float> Stations(float from, float to) const;

private:
    float PlanWidth(float z) const;
    float SectionWidth(float level) const;

    const ShipDesign& _design;
};

} // namespace Art
