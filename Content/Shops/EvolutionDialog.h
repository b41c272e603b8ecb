/*
 * Declares the function that builds the weapon evolution dialog on a given object.
 */
#pragma once

namespace Engine {
class GameObject;
}

namespace Corvane::UI::Dialogs {
class WeaponEvolutionDialog;
}

namespace Content {

Corvane::UI::Dialogs::WeaponEvolutionDialog& BuildEvolutionDialog(Engine::GameObject& object);

} // namespace Content
