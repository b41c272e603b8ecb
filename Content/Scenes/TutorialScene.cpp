/*
 * Sets up the little that the tutorial scene holds itself, namely the bootstrap guard, a camera
 * with a plain blue background, and a canvas with the settings button and its dialogs; the
 * container is not used.
 */
#include "Content/Scenes/TutorialScene.h"

#include "Content/Dialogs/SettingsDialogs.h"
#include "Content/Kit/Containers.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Bootstrap/SceneBootstrapGuard.h"

namespace Content {

using namespace Engine;

void BuildTutorialScene(Container&) {
    GameObject::Create("BootstrapGuard").AddComponent<Corvane::Bootstrap::SceneBootstrapGuard>();
    GameObject::Create("Camera").AddComponent<Camera>().backgroundColor = Kit::Palette::Blue;

    const auto canvas = Kit::Canvas(GameObject::Create("Canvas"));
    AddSettingsButton(canvas).At(Anchor::TopRight, -Kit::Margin, -Kit::Margin);
    AddSettingsDialogs(canvas);
}

} // namespace Content
