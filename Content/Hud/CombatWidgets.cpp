/*
 * Supplies the widgets that appear in battle. Damage numbers, the captured text and the crew icon
 * go to the UI pool, while the arrows and the boarding text go to the VFX pool and stand in the
 * world. For both pools a build lambda is registered that makes the widget and gives it a pointer
 * back to its pool. The release hint is not pooled and is built straight under its parent.
 */
#include "Content/Hud/CombatWidgets.h"

#include "Content/Kit/Kit.h"
#include "Content/Localization/Localize.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/WorldText.h"
#include "Scripts/PoolingSystem/MappedPools/VFXPool.h"
#include "Scripts/PoolingSystem/PoolController.h"
#include "Scripts/VFX/ArrowPointer.h"
#include "Scripts/VFX/Bobbing.h"
#include "Scripts/VFX/PoolableBoardingText.h"
#include "Scripts/VFX/PoolableCapturedText.h"
#include "Scripts/VFX/PoolableDamageNumber.h"
#include "Scripts/VFX/PoolableNoCrewIcon.h"
#include "Scripts/VFX/ReleaseHintView.h"

namespace Content {

using namespace Engine;
using namespace Corvane::VFX;
using PoolingSystem::PoolController;
using PoolingSystem::VFXPool;

namespace {

/// Pools a widget that fades as a whole. The function gives it its look.
template <class Widget>
void AddWidget(PoolController& pool, std::string name, int count, void (*dress)(Widget&)) {
    // The pool is captured by reference and its address is kept in every widget, so the pool must
    // stay at one address and outlive them. The dress function is a plain pointer and is copied.
    const auto build = [&pool, dress](GameObject& object) -> Widget& {
        const auto root = Kit::Root(object);
        auto& widget = root.Add<Widget>();
        widget.pool = &pool;
        widget.canvasGroup = root.Add<CanvasGroup>();
        // Dressing comes last, when the widget and its group exist. The parts it adds are children
        // of the root, so the group fades them together.
        dress(widget);
        return widget;
    };
    pool.pools.emplace_back(Template<Widget>(std::move(name), build), count);
}

void DressDamageNumber(PoolableDamageNumber& number) {
    number.textMesh = Kit::Label(number, "Amount").FontSize(Kit::LargeText).Size(260.0f, 90.0f);
}

void DressCapturedText(PoolableCapturedText& label) {
    label.textMesh = Localize(Kit::Title(label, "Words"), "ship_captured")
                         .FontSize(130.0f)
                         .Size(1000.0f, 170.0f)
                         .Tint(Kit::Palette::Gold);
}

void DressNoCrewIcon(PoolableNoCrewIcon& icon) {
    Kit::Icon(icon, "Icon", "Hud/NoCrew", 150.0f).CenterAt(Anchor::Center, 0.0f, 60.0f);
}

/// For what stands over a ship in the world. In a crowd, or lashed alongside in a boarding, another ship lies nearer
/// the eye, and her sails would hide half of it; the pointers around our ship still lie over it.
MaterialPtr OverTheShips(std::string_view shader) {
    const MaterialPtr material = Material::Create(shader);
    // Without the depth test the mark is drawn even where a nearer sail covers it. It writes no
    // depth either, so it cannot hide what is drawn after it.
    material->state.testsDepth = false;
    material->state.writesDepth = false;
    // Lower queues are drawn first, so anything at OnTop itself comes later and lies over these
    // marks.
    material->state.queue = RenderQueue::OnTop - 200;
    return material;
}

void AddArrow(VFXPool& pool, VFXType type, float height, Color color) {
    const auto build = [&pool, type, height, color](GameObject& object) -> ArrowPointer& {
        // The picture is a child so that its bobbing moves it relative to the arrow's own object,
        // which stays free to be placed by ArrowPointer.
        auto& picture = object.CreateChild("Arrow").AddComponent<SpriteRenderer>();
        picture.SetMaterial(OverTheShips("Sprite"));
        picture.sprite = Sprite("Markers/Pointer");
        picture.color = color;
        // The negative height flips the sprite; it still covers 4.5 by 4.5 units.
        picture.size = {4.5f, -4.5f}; // Upside down.
        picture.facing = SpriteRenderer::Facing::Camera;
        picture.GetGameObject().AddComponent<Bobbing>().swing = Vector3::Down * 2.0f;

        auto& arrow = object.AddComponent<ArrowPointer>();
        arrow.type = type;
        arrow.pool = &pool;
        arrow.pointerHeight = height;
        return arrow;
    };
    // Prefabs are keyed by type, so each kind of arrow needs a VFXType of its own.
    pool.pool.SetPrefab(type, Template<ArrowPointer>(ToString(type), build));
}

void AddBoardingText(VFXPool& pool) {
    const auto build = [&pool](GameObject& object) -> PoolableBoardingText& {
        auto& words = object.CreateChild("Words").AddComponent<WorldText>();
        words.SetMaterial(OverTheShips("WorldText"));
        // The rise is measured from the text's own object, which has an offset of
        // BoardingMarkHeight. The words therefore stand at the mark's height plus the rise, above
        // the level given to the boarding arrow.
        words.GetTransform().SetLocalPosition(Vector3::Up * BoardingLabelRise);
        words.style = {.font = &Kit::TitleFont(),
                       .size = BoardingLabelSize,
                       .outlineWidth = 0.12f,
                       .outlineColor = Kit::Palette::Outline};
        words.color = Kit::Palette::Cream;

        auto& text = object.AddComponent<PoolableBoardingText>();
        text.pool = &pool;
        text.label = words;
        text.offset = Vector3::Up * BoardingMarkHeight;
        // This is a localization key and not the text itself; the label is left without words
        // here.
        text.textKey = "ship_boardable";
        return text;
    };
    pool.pool.SetPrefab(VFXType::BoardingText, Template<PoolableBoardingText>("BoardingText", build));
}

} // namespace

void AddCombatWidgets(PoolController& uiPool) {
    AddWidget(uiPool, "DamageNumber", 12, DressDamageNumber);
    AddWidget(uiPool, "CapturedText", 1, DressCapturedText);
    AddWidget(uiPool, "NoCrewIcon", 1, DressNoCrewIcon);
}

void AddPointers(VFXPool& vfxPool) {
    AddArrow(vfxPool, VFXType::ArrowPointer, 9.0f, Kit::Palette::Gold);
    // Uses the same height as the offset in AddBoardingText; change them together to keep the
    // arrow and its words in step.
    AddArrow(vfxPool, VFXType::ArrowPointerBoarding, BoardingMarkHeight, Kit::Palette::Green);
    AddBoardingText(vfxPool);
}

Kit::Piece<ReleaseHintView> AddReleaseHint(Kit::Parent parent) {
    const auto hint = Kit::Box(parent, "ReleaseHint").Size(900.0f, 330.0f);
    // The spot's centre is 170 units up and its half height is 55, so its lower edge is at 115.
    // That leaves 11 units above the plate, which is 104 high.
    const auto spot =
        Kit::Icon(hint, "Spot", "Kit/Ring", 110.0f).CenterAt(Anchor::Bottom, 0.0f, 170.0f).Tint(Kit::Palette::Cream);
    // The finger is a child of the spot, so it follows the spot when that is moved, and bobs by 60
    // units on top of it.
    Kit::Icon(spot, "Finger", "Tutorial/HandDown", 170.0f).CenterAt(Anchor::Center, 20.0f, 56.0f).Add<Bobbing>().swing =
        Vector3::Up * 60.0f;

    const auto plate = Kit::Panel(hint, "Words", Kit::Skin::Pill).Size(860.0f, 104.0f).At(Anchor::Bottom);
    Localize(Kit::Label(plate, "Text"), "release_hint").Fill({36.0f, 0.0f, 36.0f, 0.0f});

    auto& view = hint.Add<ReleaseHintView>();
    // Only the plate is given as the text's root; the spot and the finger lie outside it.
    view.textRoot = plate;
    return view;
}

} // namespace Content
