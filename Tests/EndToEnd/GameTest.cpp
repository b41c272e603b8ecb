#include "Tests/EndToEnd/GameTest.h"

#include "Tools/Drive/Script.h"

#include <sstream>

namespace Tests {

using namespace Engine;

Drive::Driver& GameTest::Game() {
    if (!_driver) {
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

JsonReader GameTest::Ask(const std::string& command) {
    return {Json::Parse(Drive::RunCommand(Game(), command), command), command};
}

} // namespace Tests
