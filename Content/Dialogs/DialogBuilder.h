#pragma once

#include "Content/Kit/Kit.h"
#include "Content/Localization/Localize.h"
#include "Scripts/UISystem/Dialogs/FadeDialog.h"
#include "Scripts/UISystem/Dialogs/SimpleDialog.h"

namespace Content {

// Each ties the fields of one base class to the kit's dialog.
void WireDialog(UISystem::Dialogs::FadeDialog& dialog, const Kit::DialogParts& parts);
void WireDialog(UISystem::Dialogs::SimpleDialogWithTransition& dialog, const Kit::DialogParts& parts);
void WireDialog(UISystem::Dialogs::SimpleDialog& dialog, const Kit::DialogParts& parts);

/// Makes a new, empty object into the kit's dialog with a T on it, which may derive from FadeDialog,
/// SimpleDialogWithTransition or SimpleDialog. `->` reaches the T, to give it the rest of its fields. Only a
/// SimpleDialog listens to `close` by itself: for the others, give it to a field of theirs or make it Hidden. Without a
/// key, the title is left to the game's code. Leave the object active: a dialog becomes known, and hides, by waking.
///
///     ShopDialog& BuildShopDialog(GameObject& object) {
///         const auto dialog = BuildDialog<ShopDialog>(object, "shop");
///         dialog->buyButton = Localize(Kit::Button(dialog.body, "Buy"), "buy");
///         return *dialog;
///     }
///     Instantiate("ShopDialog", BuildShopDialog, canvas.Rect());
template <class T>
Kit::Piece<T, Kit::DialogParts> BuildDialog(Engine::GameObject& object, std::string_view titleKey = {},
                                            std::optional<float> height = std::nullopt) {
    const Kit::DialogParts parts = Kit::Dialog(object, {}, height);
    if (!titleKey.empty()) {
        Localize(parts.title, titleKey);
    }
    T& dialog = object.AddComponent<T>();
    WireDialog(dialog, parts);
    return {dialog, parts};
}

} // namespace Content
