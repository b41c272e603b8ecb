/*
 * Lays a copy of a button on the veil and passes its press on to the original.
 */
#include "Scripts/Tutorial/Port/Steps/GoButtonStep.h"

#include "Engine/UI/Button.h"

namespace Corvane::Tutorial::Port::Steps {

using namespace Engine;

void GoButtonStep::Begin() {
    if (_originalButton) {
        _buttonClone = CopyButton(*_originalButton, {this, &GoButtonStep::SetSail});
    } else {
        // With no button to copy, the step counts as done.
        Complete();
    }
}

void GoButtonStep::Cleanup() {
    Discard(std::exchange(_buttonClone, nullptr));
}

void GoButtonStep::SetSail() {
    _originalButton->OnClick.Raise();
    Complete();
}

} // namespace Corvane::Tutorial::Port::Steps
