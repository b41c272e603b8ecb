#include "Content/Game/Curtain.h"

#include "Content/Game/SortingOrders.h"
#include "Content/Localization/Localize.h"
#include "Scripts/Services/Scene/LoadingCurtain.h"
#include "Scripts/UI/GivesWayToDialogs.h"
#include "Scripts/UI/Tip.h"
#include "Scripts/UISystem/SafeArea/TopSafeAreaOffset.h"

namespace Content {

using namespace Engine;
using Corvane::Services::Scene::LoadingCurtain;

Kit::Piece<RectTransform> AddPoster(Kit::Parent parent) {
    constexpr float SeascapeHeight = 1536.0f;
    const auto poster = Kit::Box(parent, "Poster").Fill();
    Kit::Backdrop(poster, "Night", Color::Hex(0x12306A));
    Kit::Icon(poster, "Seascape", "Brand/Seascape", SeascapeHeight).Across(Anchor::Bottom)->preserveAspect = false;

    const auto brand = Kit::Box(Kit::Box(poster, "Sky").Fill({0.0f, 0.0f, 0.0f, 1150.0f}), "Brand");
    Kit::Icon(brand, "Glow", "Kit/Glow", 1500.0f).Tint(Color::Hex(0x5FA8E8, 0.45f));
    Kit::Icon(brand, "Emblem", "Brand/Emblem", 480.0f).At(Anchor::Center, 0.0f, 130.0f);
    Kit::Title(brand, "Name", "Corvane")
        .FontSize(270.0f)
        .Size(1400.0f, 340.0f)
        .At(Anchor::Center, 0.0f, -210.0f)
        .Tint(Kit::Palette::Gold)
        ->style.outlineWidth = 0.04f;
    return poster;
}

namespace {

/// Canvas units from the foot of the screen, where the painting stands on every shape: the plate's top stays under
/// the painted waterline, some 516 units up.
constexpr float TipPlateBottom = 348.0f;
constexpr float TipPlateHeight = 150.0f;

} // namespace

LoadingCurtain& BuildLoadingCurtain(GameObject& object) {
    const auto canvas = Kit::Canvas(object, SortingOrders::Curtain);
    AddPoster(canvas);
    auto& curtain = canvas.Add<LoadingCurtain>();
    curtain.canvasGroup = canvas.Add<CanvasGroup>();

    // What is written on the curtain keeps clear of a notch, and the version of the home bar below it.
    const auto writing = Kit::Box(canvas, "SafeArea").Fill();
    const auto version = Kit::Label(writing, "Version")
                             .FontSize(Kit::SmallestText)
                             .Tint(Kit::Palette::Muted)
                             .At(Anchor::Bottom, 0.0f, Kit::Margin);
    curtain.versionText = version;
    writing.Add<UISystem::SafeArea::TopSafeAreaOffset>().safeAreaOffsetTransform = version.Rect();

    // The tip is written over the painted sea, which would swallow its letters without a plate, and below the ship,
    // whose hull meets the water a third of the painting up. It clears the way for a dialog that stands over the
    // curtain, such as a call to update.
    const auto advice = Kit::Box(writing, "Advice").Fill();
    canvas.Add<Corvane::UI::GivesWayToDialogs>().yielding = {advice.Rect().GetGameObject()};
    Kit::Panel(advice, "TipPlate", Kit::Skin::Pill)
        .Size(1460.0f, TipPlateHeight)
        .At(Anchor::Bottom, 0.0f, TipPlateBottom);
    const auto bar =
        Kit::Bar(writing, "Progress", Kit::Tone::Gold, 84.0f).Width(1160.0f).At(Anchor::Bottom, 0.0f, 180.0f);
    Localize(Kit::Label(bar, "Loading"), "loading").At(Anchor::Top, 0.0f, 80.0f);
    canvas.Add<Corvane::UI::Tip>().tipText = Kit::Label(advice, "Tip")
                                                 .Size(1400.0f, TipPlateHeight - 20.0f)
                                                 .At(Anchor::Bottom, 0.0f, TipPlateBottom + 10.0f);
    curtain.progressBar = bar.Add<Slider>();
    curtain.progressBar->greysWhenLocked = false;
    curtain.progressBar->SetInteractable(false);
    curtain.progressBar->OnValueChanged.Add(&*bar.fill, &Image::SetFillAmount);
    bar.fill->SetFillAmount(0.0f);
    return curtain;
}

} // namespace Content
