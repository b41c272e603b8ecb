/*
 * Formats spot ids from a side and a zero-based index, and places a point beside a spot.
 */
#include "Scripts/Attachments/AttachmentSpot.h"

using namespace Engine;

std::string AttachmentSpot::MakeID(Corvane::Ship::ShipSideType side, int index) {
    return fmt::format("{0}_spot_{1}", side, index);
}

// The offset turns with the spot; unrotated, (2, 0, 0) gives (2, 1, -1).
Vector3 AttachmentSpot::TargetPosition() const {
    return position + Quaternion::Euler(rotation) * Vector3{0.0f, 1.0f, -1.0f};
}
