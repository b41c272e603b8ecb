/*
 * Starts the game behind a driver at its first use and steers it with text commands. Play, Ask,
 * Restart and AutoplayFor all pass through Game(), so whichever comes first fixes the options the
 * game starts with. ClearTheSea works on the loaded scene instead and must be called again after
 * another map is loaded.
 */
#include "Tests/EndToEnd/GameTest.h"

#include "Engine/Scene/ComponentLookups.h"
#include "Scripts/Structures/RewardCamps/CampSpawnPoint.h"
#include "Scripts/Structures/RewardCamps/RewardCamp.h"
#include "Tools/Drive/Autoplay/Autoplay.h"
#include "Tools/Drive/Script.h"

#include <sstream>

namespace Tests {

using namespace Engine;

Drive::Driver& GameTest::Game() {
    if (!_driver) {
        // Takes the options back from the driver, so that a later Restart passes on what it holds
        // along with the test's own changes.
        options = _driver.emplace(options).Options();
    }
    return *_driver;
}

void GameTest::Play(const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream answers;
    Drive::RunScript(Game(), lines, answers);
}

void GameTest::Restart() {
    Drive::Driver& driver = Game();
    driver.Options() = options;
    driver.Restart();
}

void GameTest::ClearTheSea() {
    for (const Ref<Transform>& object : FindAllInScene<Transform>()) {
        // Only a root object of this name counts; one nested under another object stays active.
        if (!object->Parent() && object->GetGameObject().Name() == "Enemies") {
            object->GetGameObject().SetActive(false);
        }
    }
    for (const Ref<Corvane::Structures::RewardCamps::RewardCamp>& camp :
         FindAllInScene<Corvane::Structures::RewardCamps::RewardCamp>()) {
        camp->GetGameObject().SetActive(false);
    }
    // Nor may a camp that opens later put its dialog over the stick.
    for (const Ref<Corvane::Structures::RewardCamps::CampSpawnPoint>& point :
         FindAllInScene<Corvane::Structures::RewardCamps::CampSpawnPoint>()) {
        point->GetGameObject().Destroy();
    }
}

JsonReader GameTest::Ask(const std::string& command) {
    return {Json::Parse(Drive::RunCommand(Game(), command), command), command};
}

void GameTest::AutoplayFor(double seconds) {
    std::ostringstream printed;
    EXPECT_THROW(Drive::Autoplay::Autoplay(Game(), printed).Play(Drive::Autoplay::Goal::Map_2, seconds),
                 std::runtime_error);
}

} // namespace Tests
