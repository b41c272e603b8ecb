#pragma once

namespace Engine {
class GameObject;
}

namespace Corvane::UI {
class SaveFailureNotice;
}

namespace Content {

/// A word at the top of the screen, over every scene, when the saves fail.
Corvane::UI::SaveFailureNotice& BuildSaveFailureNotice(Engine::GameObject& object);

} // namespace Content
