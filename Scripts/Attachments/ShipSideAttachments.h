#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Attachments/AttachmentSpot.h"
#include "Scripts/Attachments/IAttachable.h"

namespace Corvane::Weapon {
class Cannon;
}

namespace Corvane::Attachments {

/// The mount spots of one side of a ship or a turret, and what stands on them. Its object is their parent.
class ShipSideAttachments final : public Engine::Component {
public:
    Engine::Event<IAttachable&> OnAttached;

    Ship::ShipSideType type = Ship::ShipSideType::Left;
    std::vector<AttachmentSpot> spots;

    bool IsFull() const { return _attachments.Size() >= spots.size(); }
    /// Both do nothing on a full side, and the first nothing for an unknown spot.
    void Attach(IAttachable& attachable, std::string_view id);
    void AttachToFirstFree(IAttachable& attachable);
    /// Null when there is none.
    const AttachmentSpot* GetFirstFreeSpot() const;
    Engine::Ref<IAttachable> GetAttached(const std::string& spotId) const { return _attachments.GetOr(spotId); }
    Engine::Ref<Weapon::Cannon> GetCannonByGUID(std::string_view guid) const;
    /// These only forget what they answer; its object stays where it is.
    Engine::Ref<IAttachable> Detach(const std::string& spotId);
    std::vector<Engine::Ref<IAttachable>> DetachAll();

private:
    void Mount(IAttachable& attachable, const AttachmentSpot& spot);

    Engine::OrderedMap<std::string, Engine::Ref<IAttachable>> _attachments;
};

} // namespace Corvane::Attachments
