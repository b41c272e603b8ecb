#pragma once

#include "Engine/Scene/Component.h"

namespace Corvane::UI::Shop {

/// The badge on a shop's button, which says that something there can be afforded.
class ShopNotification final : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> badge; ///< May be absent.

    void Toggle(bool available) const {
        if (badge) {
            badge->SetActive(available);
        }
    }
};

} // namespace Corvane::UI::Shop
