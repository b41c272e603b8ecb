#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

/// Shows a hand on its target for as long as it is enabled.
class HandFollowTarget final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> hand;
    Engine::Ref<Engine::Transform> target;

private:
    void OnEnable() override { hand->GetGameObject().SetActive(true); }
    void OnDisable() override { hand->GetGameObject().SetActive(false); }
    void LateUpdate() override { hand->SetPosition(target->Position()); }
};
