#pragma once

#include "Content/Hud/SeaHud.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Tests/EndToEnd/PortTest.h"

namespace Tests {

/// The HUD over an empty sea, seen straight down with +z up the screen, at ten canvas units to the world unit.
class HudTest : public PortTest {
protected:
    void SetUp() override {
        PortTest::SetUp();
        Engine::SceneManager::Register("Hud", [this](Engine::Container&) {
            camera = Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>();
            camera->isOrthographic = true;
            camera->orthographicSize = 76.8f / camera->Aspect();
            camera->GetTransform().SetPositionAndRotation({0.0f, 100.0f, 0.0f},
                                                          Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
            hud = Content::BuildSeaHud();
        });
        Game().Load("Hud");
        Game().Step(2);
    }

    static Engine::Transform& PlaceAt(Engine::Vector3 position) {
        Engine::Transform& transform = Engine::GameObject::Create("Thing").GetTransform();
        transform.SetPosition(position);
        return transform;
    }

    Engine::Ref<Engine::Camera> camera;
    Content::SeaHud hud;
};

} // namespace Tests
