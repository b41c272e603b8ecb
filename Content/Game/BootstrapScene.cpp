/*
 * Builds a scene with nothing but a camera, which paints a plain background, and a canvas with a
 * single button that asks the runtime to quit.
 */
#include "Content/Game/BootstrapScene.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Runtime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Image.h"

namespace Content {

using namespace Engine;

void BuildBootstrapScene(Container&) {
    GameObject::Create("Camera").AddComponent<Camera>().backgroundColor = Color::Hex(0x0E3A5C);

    RectTransform& canvas = GameObject::Create("Canvas").UseTransform<RectTransform>();
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>();

    RectTransform& quit = canvas.CreateChild("QuitButton");
    // Both anchors are the same point, so the button does not stretch with the canvas and the size
    // below is its full size.
    quit.SetAnchors({0.5f, 0.25f}, {0.5f, 0.25f});
    quit.SetSize({300.0f, 300.0f});
    Image& icon = quit.Add<Image>();
    icon.SetSprite(Sprite("Interface/Close"));
    // The image is what the pointer hits, so the button needs this to receive clicks.
    icon.raycastTarget = true;
    quit.Add<Button>().OnClick.Add(&quit, [] { Runtime::RequestQuit(); });
}

} // namespace Content
