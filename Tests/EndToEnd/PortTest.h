#pragma once

#include "Tests/EndToEnd/GameTest.h"

namespace Tests {

/// A game that has started without its tutorials, and stands in port with the curtain gone.
class PortTest : public GameTest {
protected:
    void SetUp() override {
        options.skipTutorial = true;
        AwaitPort();
    }

    void AwaitPort() { Play("until scene Port\nuntil hidden LoadingCurtain"); }

    void RestartInPort() {
        Restart();
        AwaitPort();
    }
};

} // namespace Tests
