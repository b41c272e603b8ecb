/*
 * Rigs a whole ship in the constructor, turning the masts, sails and jibs of its design into three
 * meshes: spars with ropes, yards, and sails. Each mast gets its pole and shrouds, then square
 * sails, then a gaff or lateen sail if it has one, and the headgear follows once for the ship.
 * Nearly every position comes from OnMast or from the deck and rail of the hull form, so the rig
 * follows the hull's shape. Sail corners are worked out here, while Sail::Build makes the cloth.
 * The bow lies towards +z.
 */
#include "Tools/Art/Ships/Rig.h"

#include "Tools/Art/Kit/Shapes.h"
#include "Tools/Art/Ships/Palette.h"
#include "Tools/Art/Ships/Sail.h"

namespace Art {
namespace {

using namespace Shapes;

// No sail is square to the keel or in line with it, so that some canvas shows from above on every heading.
constexpr float BraceAngle = 17.0f;
constexpr float BoomAngle = 34.0f;
constexpr float LateenAngle = 48.0f;

// Units aft for each unit of height.
constexpr float MastRake = 0.015f;
constexpr float YardTruss = 0.12f; // How far a yard stands off its mast.
constexpr float RopeRadius = 0.04f;
// Multiplied by the ship's detail scale where it is used, unlike the rope radius.
constexpr float RollRadius = 0.3f;
constexpr float Headroom = 1.7f; // Between a deck and the canvas over it.
constexpr float TopYard = 0.9f;  // These two are fractions of a mast's height.
constexpr float ShroudHead = 0.6f;

} // namespace

// The form and livery are held by reference and must outlive the rig. The scale has to be set
// before any part is added, because MastRadius depends on it.
Rig::Rig(const HullForm& form, const Livery& livery)
    : _form(form), _livery(livery), _scale(form.Design().DetailScale()) {
    const Mast* ahead = nullptr;
    for (const Mast& mast : form.Design().masts) {
        AddMast(mast);
        AddShrouds(mast);
        AddSquareSails(mast);
        if (mast.aftSail == AftSail::Gaff) {
            AddGaffSail(mast);
        } else if (mast.aftSail == AftSail::Lateen) {
            AddLateenSail(mast);
        }
        // A stay runs from high on this mast down to the one before it in the list, so masts must
        // be listed from bow to stern.
        if (ahead != nullptr) {
            AddRope(OnMast(mast, 0.96f), OnMast(*ahead, 0.72f));
        }
        ahead = &mast;
    }
    AddHeadgear();
}

Vector3 Rig::Masthead() const {
    // Heights count from y = 0 and not from the deck, so they compare directly even between masts
    // on different decks. The list must not be empty.
    return OnMast(std::ranges::max(_form.Design().masts, {}, &Mast::height), 1.0f);
}

Vector3 Rig::OnMast(const Mast& mast, float fraction) const {
    const Vector3 foot = _form.OnDeck(0, mast.z);
    // The fraction covers only the part above the deck. With the deck at y = 2 and a height of 12,
    // 0.5 gives y = 7, and the rake moves the point 0.075 aft.
    return foot + Vector3{0, 1, -MastRake} * ((mast.height - foot.y) * fraction);
}

void Rig::AddMast(const Mast& mast) {
    const float radius = MastRadius();
    _spars += Spar(OnMast(mast, 0), OnMast(mast, 1), radius, radius * 0.45f, 6, _livery.spars).Smoothed();
    _spars += Cone(radius * 1.9f, radius * 1.3f, 0.3f, 6, _livery.wale).Moved(OnMast(mast, 0));
    _spars += Sphere(radius * 0.9f, 4, _livery.trim).Moved(OnMast(mast, 1));
    if (mast.squareSails > 1 || mast.aftSail == AftSail::Gaff) {
        // Five profile points make four bands, matching the four colours picked by row.
        const Mesh top =
            Lathe({{0.1f, -0.25f}, {0.52f, 0}, {0.6f, 0.3f}, {0.48f, 0.3f}, {0, 0.05f}}, 7, [&](int row, int) {
                return std::array{_livery.wale, _livery.strake, _livery.trim, _livery.deck.Shaded(0.7f)}[row];
            });
        _spars += top.Scaled(_scale).Moved(OnMast(mast, ShroudHead) + Vector3::Back * (0.2f * _scale));
    }
}

void Rig::AddShrouds(const Mast& mast) {
    constexpr int Ratlines = 5;
    const Vector3 head = OnMast(mast, ShroudHead);
    // For a mast at z = 3, the ropes meet the rail at 2.4 and 1.75, or at 3.2 and 2.55 when there
    // is an aft sail.
    const float lead = mast.aftSail == AftSail::None ? 0.6f : -0.2f; // An aft sail needs the room behind its mast.
    const Vector3 fore = _form.Rail(mast.z - lead);
    const Vector3 aft = _form.Rail(mast.z - lead - 0.65f);
    Mesh side = Rope(fore, head, RopeRadius, Palette::Cordage) + Rope(aft, head, RopeRadius, Palette::Cordage);
    for (int rung = 1; rung <= Ratlines; ++rung) {
        // Rungs stop at 5/7 of the way up, short of the point where both ropes meet.
        const float climb = rung / (Ratlines + 2.0f);
        side += Rope(Vector3::Lerp(fore, head, climb), Vector3::Lerp(aft, head, climb), RopeRadius * 0.8f,
                     Palette::Cordage);
    }
    _spars += side.Mirrored();
}

void Rig::AddSquareSails(const Mast& mast) {
    constexpr float Taper = 0.78f; // Each tier against the one below it.
    const Vector3 leeward = Vector3::FromYaw(BraceAngle);
    // Half a unit long, so that adding and subtracting it times a span gives the two ends of that
    // span.
    const Vector3 arm = Vector3::FromYaw(BraceAngle + 90.0f) * 0.5f;
    const auto slung = [&](float fraction) { return OnMast(mast, fraction) + leeward * (MastRadius() * 1.4f); };

    // Over an aft sail there are only topsails, spread by a bare yard.
    const bool hasCourse = mast.aftSail == AftSail::None;
    // A course starts at a fixed headroom above the deck, turned into a fraction of the mast.
    // Topsails start lower the more there are: 0.54 for one, 0.42 for two.
    float bottom = hasCourse ? Headroom / (mast.height - OnMast(mast, 0).y) : 0.66f - 0.12f * mast.squareSails;
    float footSpan = mast.span * (hasCourse ? 1.04f : 1.0f);
    if (!hasCourse && mast.squareSails > 0) {
        AddYard(slung(bottom) - arm * footSpan, slung(bottom) + arm * footSpan);
    }
    // The first term of a geometric series that ends at TopYard. Two topsails from 0.42 take about
    // 0.27 and 0.21 of the mast, 0.48 together. With no square sails the divisor is 0, but the
    // loop does not run and the value goes unused.
    float share = (TopYard - bottom) * (1.0f - Taper) / (1.0f - std::pow(Taper, mast.squareSails));
    for (int tier = 0; tier < mast.squareSails; ++tier) {
        const bool isCourse = hasCourse && tier == 0;
        const float span = isCourse ? mast.span * 0.95f : footSpan * Taper;
        const Vector3 head = slung(bottom + share) + leeward * YardTruss;
        // The course's foot is drawn aft, while an upper sail's foot is lifted just clear of the
        // yard below.
        const Vector3 foot = slung(bottom) + (isCourse ? leeward * -0.5f : Vector3::Up * 0.1f);
        // The belly is capped at 1.9, reached at a foot 10 wide, because Sail::Build stores depth
        // in alpha as a fraction of 2 units.
        const Sail sail{.headFrom = head - arm * span,
                        .headTo = head + arm * span,
                        .footFrom = foot - arm * footSpan,
                        .footTo = foot + arm * footSpan,
                        .leeward = leeward,
                        .belly = std::min(1.9f, footSpan * 0.19f),
                        .rollRadius = RollRadius * _scale,
                        .hasLooseFoot = true};
        _sails += sail.Build(_livery.sails);
        AddYard(sail.headFrom, sail.headTo);
        bottom += share;
        share *= Taper;
        // The head of this sail sets the foot width of the next, so the tiers join in one outline.
        footSpan = span;
    }
}

void Rig::AddGaffSail(const Mast& mast) {
    const Vector3 aft = Vector3::FromYaw(180.0f - BoomAngle);
    const float clearance = _form.OnDeck(0, mast.z - mast.boom).y + Headroom * 0.75f;
    // OnMast takes a fraction, so the wanted height of the boom is first converted into one. That
    // height is measured over the deck where the boom would end if it lay along the keel.
    const Vector3 tack = OnMast(mast, Math::InverseLerp(OnMast(mast, 0).y, mast.height, clearance));
    const Vector3 clew = tack + aft * mast.boom + Vector3::Up * 0.3f;
    const Vector3 throat = OnMast(mast, mast.squareSails > 0 ? 0.56f : 0.7f);
    const Vector3 peak = throat + (aft * 0.66f + Vector3::Up * 0.42f) * mast.boom;
    // The boom is passed as the head and the gaff as the foot, so the furled sail rolls up along
    // the boom. Leeward is at right angles to the boom.
    const Sail sail{
        tack, clew, throat, peak, Vector3::FromYaw(90.0f - BoomAngle), mast.boom * 0.17f, RollRadius * _scale};
    _sails += sail.Build(_livery.sails);
    AddYard(tack, clew);
    AddYard(throat, peak);
    AddRope(peak, OnMast(mast, 0.95f));
    AddRope(clew, _form.Rail(_form.Stern()));
}

void Rig::AddLateenSail(const Mast& mast) {
    const Vector3 aft = Vector3::FromYaw(180.0f - LateenAngle);
    const Vector3 leeward = Vector3::FromYaw(90.0f - LateenAngle);
    const Vector3 sling = OnMast(mast, 0.68f) + leeward * (MastRadius() * 1.4f);
    const Vector3 slope = (aft + Vector3::Up * 0.72f) * mast.boom;
    const Vector3 tack = sling - slope * 0.72f;
    const Vector3 peak = sling + slope * 0.85f;
    // The clew is one boom length out from the sling, but its height comes from the deck below.
    const Vector3 clew = (sling + aft * mast.boom).WithY(_form.OnDeck(0, mast.z - mast.boom).y + Headroom * 0.7f);
    // Giving the clew twice makes a three-cornered sail, and Sail::Build drops the triangles that
    // collapse there.
    _sails += Sail{tack, peak, clew, clew, leeward, mast.boom * 0.24f, RollRadius * _scale}.Build(_livery.sails);
    AddYard(tack, peak);
    // The yard hangs from the masthead, and the sail is sheeted to the stern. A rope from the high peak down to the
    // stern would cross open water in the view from above, where it reads as a stray line beside the boat.
    AddRope(sling, OnMast(mast, 0.98f));
    AddRope(clew, _form.Rail(_form.Stern()));
}

/// The bowsprit, the stays that run from it to the foremast, and the jibs set on them.
void Rig::AddHeadgear() {
    const ShipDesign& design = _form.Design();
    const Mast& foremast = design.masts.front();
    const Vector3 heel = _form.OnDeck(0, _form.Bow()) + Vector3{0, 0.15f, -0.3f};
    // The extra 0.3 makes up for the heel being set 0.3 inside the bow, so the design's length is
    // what reaches beyond it.
    const Vector3 tip = heel + Vector3{0, 0.3f, 1} * (design.bowsprit + 0.3f);
    _spars += Spar(heel, tip, MastRadius() * 0.9f, MastRadius() * 0.45f, 6, _livery.spars).Smoothed();

    // A ship without jibs still gets one bare stay. The second stay starts 0.54 of the way from
    // tip to heel and meets the mast at 0.75.
    for (int stay = 0; stay < std::max(1, design.jibs); ++stay) {
        const Vector3 foot = Vector3::Lerp(tip, heel, 0.04f + 0.5f * stay);
        const Vector3 head = OnMast(foremast, 0.97f - 0.22f * stay);
        AddRope(foot, head);
        if (stay < design.jibs) {
            const float reach = foot.z - head.z;
            // The clew is placed by the stay's fore-and-aft reach: at a reach of 5 it lies 2.9 aft
            // of the stay's foot and 1 to the side.
            const Vector3 clew{reach * 0.2f, heel.y + Headroom * 0.9f, foot.z - reach * 0.58f};
            const Sail jib{Vector3::Lerp(foot, head, 0.04f),
                           Vector3::Lerp(foot, head, 0.74f),
                           clew,
                           clew,
                           Vector3::FromYaw(72.0f),
                           reach * 0.1f,
                           RollRadius * 0.55f * _scale};
            _sails += jib.Build(SailPattern::Plain);
        }
    }
}

void Rig::AddYard(Vector3 from, Vector3 to) {
    // The ends must differ, since the overhang takes its direction from them.
    const Vector3 overhang = (to - from).Normalized() * 0.25f;
    const float radius = MastRadius() * 0.5f;
    _yards += Spar(from - overhang, to + overhang, radius, radius, 4, _livery.spars).Smoothed(100.0f);
}

void Rig::AddRope(Vector3 from, Vector3 to) {
    _spars += Rope(from, to, RopeRadius, Palette::Cordage);
}

} // namespace Art
