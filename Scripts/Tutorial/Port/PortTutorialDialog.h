#pragma once

#include "Engine/UI/RectTransform.h"
#include "Scripts/UISystem/Dialogs/FadeDialog.h"

namespace Corvane::Tutorial::Port {

/// The veil over the port's screen while a tutorial runs. It stops every touch but those on the copies that lie on it.
class PortTutorialDialog final : public UISystem::Dialogs::FadeDialog {
public:
    /// The parent of the copies and of the hand.
    Engine::RectTransform& Container() const { return Engine::RectTransform::Of(*dialogGO); }
};

} // namespace Corvane::Tutorial::Port
