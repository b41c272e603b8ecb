/*
 * Records which attachable stands on which spot of one side, keyed by spot id. Both ways of
 * attaching end in Mount, which records, places and announces the newcomer. Detaching only drops
 * the record and hands back the reference, so the caller decides what becomes of the object.
 */
#include "Scripts/Attachments/ShipSideAttachments.h"

#include "Engine/Scene/Transform.h"
#include "Scripts/Weapon/Cannon.h"

namespace Corvane::Attachments {

using namespace Engine;

void ShipSideAttachments::Attach(IAttachable& attachable, std::string_view id) {
    const auto spot = std::ranges::find(spots, id, &AttachmentSpot::id);
    // A taken spot is not refused while another is free: Mount then overwrites its entry. Callers
    // that need the old occupant back must detach it first.
    if (!IsFull() && spot != spots.end()) {
        Mount(attachable, *spot);
    }
}

void ShipSideAttachments::AttachToFirstFree(IAttachable& attachable) {
    // On a full side every spot id is already in the record, so this is null and nothing is
    // mounted.
    if (const AttachmentSpot* const spot = GetFirstFreeSpot()) {
        Mount(attachable, *spot);
    }
}

const AttachmentSpot* ShipSideAttachments::GetFirstFreeSpot() const {
    const auto spot = std::ranges::find_if(
        spots, [this](const AttachmentSpot& candidate) { return !_attachments.Contains(candidate.id); });
    return spot != spots.end() ? &*spot : nullptr;
}

Ref<Weapon::Cannon> ShipSideAttachments::GetCannonByGUID(std::string_view guid) const {
    for (const auto& [id, attachable] : _attachments) {
        if (const Ref<Weapon::Cannon> cannon = attachable.As<Weapon::Cannon>(); cannon && cannon->GUID() == guid) {
            return cannon;
        }
    }
    return nullptr;
}

Ref<IAttachable> ShipSideAttachments::Detach(const std::string& spotId) {
    // The reference is taken before the entry goes, since afterwards the record could no longer
    // answer it.
    const Ref<IAttachable> removed = GetAttached(spotId);
    _attachments.Remove(spotId);
    return removed;
}

std::vector<Ref<IAttachable>> ShipSideAttachments::DetachAll() {
    std::vector<Ref<IAttachable>> removed;
    removed.reserve(_attachments.Size());
    for (const auto& [id, attachable] : _attachments) {
        removed.push_back(attachable);
    }
    _attachments.Clear();
    return removed;
}

// The entry is written before the event is raised, so a listener that calls GetAttached already
// finds the newcomer, placed under this side's transform.
void ShipSideAttachments::Mount(IAttachable& attachable, const AttachmentSpot& spot) {
    _attachments[spot.id] = attachable;
    attachable.Attach(GetTransform(), spot.position, spot.rotation);
    OnAttached.Raise(attachable);
}

} // namespace Corvane::Attachments
