#pragma once

#include "Engine/Core/Quaternion.h"
#include "Scripts/Attachments/DeckType.h"
#include "Scripts/Ship/ShipSideType.h"

#include <string>

/// A place for one weapon, in the space of its side.
struct AttachmentSpot {
    Engine::Vector3 position;
    Engine::Vector3 rotation; ///< Euler angles, which turn +z outboard.
    std::string id;           ///< Saves store it.
    Corvane::Attachments::DeckType deck = Corvane::Attachments::DeckType::Upper;

    /// "Left_spot_2" for the third spot on the left.
    static std::string MakeID(Corvane::Ship::ShipSideType side, int index);

    /// Just above and behind the weapon, where the port shows its slot.
    Engine::Vector3 TargetPosition() const;
};
