#include "Content/Loot/RewardButtons.h"

#include "Content/Kit/Kit.h"
#include "Content/Localization/Localize.h"
#include "Scripts/UI/Ads/AdGemsButton.h"
#include "Scripts/UI/Buttons/X2RewardButton.h"

namespace Content {

using namespace Engine;
using Corvane::UI::Ads::AdGemsButton;
using Corvane::UI::Buttons::X2RewardButton;

namespace {

constexpr float MinimumPillHeight = 96.0f;

struct OfferParts {
    Kit::Piece<Button> button;
    Kit::Piece<Image> timeLeft;
    Kit::Piece<Text> label;
};

/// A prize inside a ring that runs down, with the sign of an ad and a few words.
OfferParts AddOffer(Kit::Parent box, std::string_view name, std::string_view prize) {
    const float size = box->Size().x;
    Kit::Icon(box, "Rays", "Kit/Rays", size * 1.6f).Tint(Kit::Palette::Gold.WithAlpha(0.8f));
    const auto ring = Kit::ProgressRing(box, std::string(name), Kit::Tone::Gold, size);
    ring->raycastTarget = true;
    Kit::Icon(ring, "Prize", prize, size * 0.62f);
    Kit::Icon(ring, "Ad", "Interface/Ad", size * 0.4f).CenterAt(Anchor::TopRight, size * -0.12f, size * -0.12f);
    // The words lie on a plate of their own across the foot of the ring, so that they read over its gold.
    const Vector2 labelSize{size * 1.3f, size * 0.4f};
    const float labelRise = size * 0.07f; // Clear of the row of buttons below the port's offer.
    Kit::Panel(ring, "Plate", Kit::Skin::Pill)
        .Size(labelSize.x - 2.0f * Kit::Gap, std::max(labelSize.y, MinimumPillHeight))
        .CenterAt(Anchor::Bottom, 0.0f, labelRise);
    const auto label = FollowLanguageFont(Kit::Label(ring, "Label"))
                           .Size(labelSize.x, labelSize.y)
                           .CenterAt(Anchor::Bottom, 0.0f, labelRise);
    return {Kit::AddButton(ring), ring.fill, label};
}

} // namespace

Kit::Piece<X2RewardButton> AddX2RewardButton(Kit::Parent parent) {
    const auto box = Kit::Box(parent, "X2Reward").Size(340.0f);
    const OfferParts parts = AddOffer(box, "DoubleSale", "Packs/CoinsPack2");
    parts.label.FontSize(120.0f).Tint(Kit::Palette::Gold)->SetText("×2");

    auto& offer = box.Add<X2RewardButton>();
    offer.button = parts.button;
    offer.progressImage = parts.timeLeft;
    offer.duration = 4.0f;
    return offer;
}

Kit::Piece<AdGemsButton> AddAdGemsButton(Kit::Parent parent) {
    constexpr float Size = 220.0f;
    const auto box = Kit::Box(parent, "AdGems").Size(Size);
    const auto visual = Kit::Box(box, "Visual").Size(Size).Hidden();
    const OfferParts parts = AddOffer(visual, "FreeGems", "Packs/GemsPack1");

    auto& offer = box.Add<AdGemsButton>();
    offer.visual = visual;
    offer.button = parts.button;
    offer.progressImage = parts.timeLeft;
    offer.amountText = parts.label;
    return offer;
}

} // namespace Content
