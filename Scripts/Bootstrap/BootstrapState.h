#pragma once

namespace Corvane::Bootstrap {

/// Whether start-up has begun. A scene that is opened before that neither restores nor saves anything.
struct BootstrapState {
    bool initialized = false;
};

} // namespace Corvane::Bootstrap
