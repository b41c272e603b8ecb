#pragma once

#include "Tools/Art/Ships/HullForm.h"

namespace Art {

/// Everything aloft: masts, yards, booms and ropes, and the canvas that they carry.
class Rig {
public:
    Rig(const HullForm& form, const Livery& livery);

    const Mesh& Spars() const { return _spars; }
    /// The yards, booms and gaffs, apart from the masts: a ship lashed alongside another draws them in.
    const Mesh& Yards() const { return _yards; }
    const Mesh& Sails() const { return _sails; }

    /// The top of the tallest mast, where the flag flies.
    Vector3 Masthead() const;

    float MastRadius() const { return 0.2f * _scale; }

private:
    /// The point of a mast at a fraction of its height above the deck.
    Vector3 OnMast(const Mast& mast, float fraction) const;

    void AddMast(const Mast& mast);
    void AddShrouds(const Mast& mast);
    void AddSquareSails(const Mast& mast);
    void AddGaffSail(const Mast& mast);
    void AddLateenSail(const Mast& mast);
    void AddHeadgear();
    void AddYard(Vector3 from, Vector3 to);
    void AddRope(Vector3 from, Vector3 to);

    const HullForm& _form;
    const Livery& _livery;
    float _scale;
    Mesh _spars;
    Mesh _yards;
    Mesh _sails;
};

} // namespace Art
