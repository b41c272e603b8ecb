/*
 * Assembles the advertisement on a given object: a canvas at the sorting order for ads, a card
 * that fills it, and on the card a poster, texts and controls. The parts that the view has to
 * reach later are stored in its fields, and the view is returned. The poster is added before the
 * other parts of the card, which lie over it.
 */
#include "Content/Ads/HouseAd.h"

#include "Content/Game/Curtain.h"
#include "Content/Game/SortingOrders.h"
#include "Content/Localization/Localize.h"
#include "Scripts/Ads/HouseAdView.h"

namespace Content {

using namespace Engine;
using Corvane::Ads::HouseAdView;

namespace {

constexpr float TopBar = -150.0f; // Clear of any notch.

// Both notes get the same size and place, so they would cover each other if shown together.
Ref<GameObject> AddNote(Kit::Parent card, std::string name, std::string_view key, Color color) {
    const auto note =
        Kit::Panel(card, std::move(name), Kit::Skin::Pill).Size(1400.0f, 150.0f).At(Anchor::Bottom, 0.0f, 90.0f);
    Localize(Kit::Label(note, "Text"), key).Fill({Kit::Margin, 8.0f}).Tint(color);
    return note;
}

} // namespace

HouseAdView& BuildHouseAd(GameObject& object) {
    const auto card = Kit::Box(Kit::Canvas(object, SortingOrders::Ad), "Card").Fill();
    auto& view = object.AddComponent<HouseAdView>();
    view.card = card;
    const auto poster = AddPoster(card);
    view.cardButton = Kit::AddButton(poster);
    // A scale of 1 keeps the poster at full size while pressed; shrinking would bare the edges of
    // the card.
    view.cardButton->pressedScale = 1.0f;
    Localize(Kit::Label(card, "Slogan"), "house_ad_slogan")
        .FontSize(Kit::LargeText)
        .Size(1400.0f, 200.0f)
        .At(Anchor::Bottom, 0.0f, 260.0f);

    const auto tag =
        Kit::Panel(card, "Tag", Kit::Skin::Pill).Size(440.0f, 100.0f).At(Anchor::TopLeft, Kit::Margin, TopBar);
    Localize(Kit::Label(tag, "Text"), "house_ad_label").FontSize(Kit::SmallestText).Fill();

    // The ring and the cross share one spot, at -150 + 38 = -112 from the top, so one takes the
    // other's place. Move them together.
    const auto ring = Kit::ProgressRing(card, "Countdown").At(Anchor::TopRight, -Kit::Margin, TopBar + 38.0f);
    view.countdownRing = ring;
    view.countdownText = Kit::Label(ring, "Seconds").FontSize(Kit::LargeText).Fill();
    view.closeButton = Kit::IconButton(card, "CloseAd", "Kit/Cross", Kit::Tone::Red)
                           .At(Anchor::TopRight, -Kit::Margin, TopBar + 38.0f);
    view.rewardPendingNote = AddNote(card, "RewardPending", "house_ad_wait", Kit::Palette::Cream);
    view.rewardEarnedNote = AddNote(card, "RewardEarned", "house_ad_earned", Kit::Palette::Gold);
    return view;
}

} // namespace Content
