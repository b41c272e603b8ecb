#pragma once

#include "Engine/Render/Sprite.h"
#include "Scripts/Interfaces/IMarkerTarget.h"
#include "Scripts/PoolingSystem/PoolableObject.h"
#include "Scripts/Structures/ZoneOffer.h"

namespace Corvane::Structures::RewardCamps {

class CampSpawnPoint;

/// A pedlar's raft, which lies on a spawn point for a while and has one offer for a ship inside its trigger.
class RewardCamp : public PoolingSystem::PoolableObject, public Interfaces::IMarkerTarget {
public:
    Engine::Sprite marketIcon;

    Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    Markers::MarkerType GetMarkerType() const override { return Markers::MarkerType::World; }
    Engine::Sprite GetMarkerIcon() const override { return marketIcon; }

    void OnSpawn() override;
    void OnDespawn() override;

    /// The action sends away every camp of this kind. Answers false when it has nothing to offer.
    virtual bool Init(const Engine::Callback<>& onDespawn);
    void SetPoint(CampSpawnPoint& point);
    Engine::Ref<CampSpawnPoint> Point() const { return _point; }

protected:
    virtual bool CanOffer() const = 0;
    virtual void OpenOffer() = 0;
    virtual void Leave() { _onDespawn(); }

    ZoneOffer _offer;

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override { _offer.Exit(other); }

    Engine::Ref<CampSpawnPoint> _point;
    Engine::Callback<> _onDespawn;
};

} // namespace Corvane::Structures::RewardCamps
