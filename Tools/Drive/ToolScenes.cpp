/*
 * Lists the scenes that belong to the tools, each a name paired with a function that fills the
 * scene. Making the list builds nothing: a scene's objects appear only when its builder is called.
 * Most builders ignore the container and hand over to the gallery's functions, while the speed
 * readout builds a real sea inside it and then adds a label to that sea's screen.
 */
#include "Tools/Drive/ToolScenes.h"

#include "Content/Kit/Kit.h"
#include "Content/Maps/SeaScene.h"
#include "Engine/Scene/Container.h"
#include "Scripts/DevTools/BoardingAutomationTest.h"
#include "Scripts/DevTools/RigidbodySpeedDisplay.h"
#include "Scripts/Ship/Components/ShipPhysicsComponent.h"
#include "Scripts/UI/Screens/GameScreen.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Tools/Drive/Gallery/GalleryFleet.h"
#include "Tools/Drive/Gallery/GalleryInterface.h"
#include "Tools/Drive/Gallery/GallerySea.h"

namespace Drive {

namespace {

using namespace Engine;

/// Sets the boarding lesson playing itself as soon as the scene has started.
class AutomationStart final : public Component {
    // The lookup is on this component's own object, so the test has to sit beside it.
    void Start() override { GetComponent<BoardingAutomationTest>()->StartAutomation(); }
};

void AddBoardingAutomation() {
    GameObject& object = GameObject::Create("BoardingAutomationTest");
    object.AddComponent<BoardingAutomationTest>();
    object.AddComponent<AutomationStart>();
}

/// The first sea, with the player's speeds in the corner.
void AddSpeedReadout(Container& container) {
    Content::BuildSeaScene(container, "Map_1");
    const Ref<Corvane::Units::Player::PlayerController> player =
        FindInScene<Corvane::Units::Player::PlayerController>();
    const Ref<Corvane::UI::Screens::GameScreen> screen = FindInScene<Corvane::UI::Screens::GameScreen>();
    // Without either one, the sea stays as built and merely lacks the readout.
    if (!player || !screen) {
        return; // The first start goes through the bootstrap, and comes back here.
    }
    const auto label = Content::Kit::Label(*screen, "SpeedReadout")
                           .FontSize(Content::Kit::LargeText)
                           .Size(360.0f, 140.0f)
                           .At(Anchor::BottomRight, -Content::Kit::Margin, 520.0f);
    auto& readout = label.Add<RigidbodySpeedDisplay>();
    readout.rb = player->physicsComponent->root;
}

} // namespace

// The tour loads several of these by name, "Fleet" and "MistySea" among them, so a renamed entry
// must be renamed there too.
std::vector<ToolScene> ToolScenes() {
    std::vector<ToolScene> scenes;
    scenes.push_back({"Empty", [](Engine::Container&) {}});
    scenes.push_back({"Fleet", [](Engine::Container&) { AddFleet(); }});
    scenes.push_back({"ShipStates", [](Engine::Container&) { AddShipStates(); }});
    scenes.push_back({"Arsenal", [](Engine::Container&) { AddArsenal(); }});
    scenes.push_back({"Gallery", [](Engine::Container&) {
                          AddGallerySea("Tropical");
                          AddGalleryInterface();
                      }});
    for (const std::string biome : {"Tropical", "Misty", "Volcanic"}) {
        // The biome is captured by value because the builder outlives this loop's variable;
        // "Misty" gives "MistySea".
        scenes.push_back({biome + "Sea", [biome](Engine::Container&) { AddGallerySea(biome); }});
    }
    scenes.push_back({"BoardingAutotest", [](Engine::Container&) { AddBoardingAutomation(); }});
    scenes.push_back({"SpeedReadout", AddSpeedReadout});
    return scenes;
}

} // namespace Drive
