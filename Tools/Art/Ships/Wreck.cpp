/*
 * Cuts the finished body across at two places, closes each cut with a dark, splintered end, plants
 * broken masts on the pieces and darkens the result. One random stream with a fixed seed passes
 * through all the helpers, so an added or moved draw changes the splinters and stumps that come
 * after it. Painting comes last, because the new ends and stumps must be scorched along with the
 * old planking.
 */
#include "Tools/Art/Ships/Wreck.h"

#include "Engine/Core/RandomStream.h"
#include "Tools/Art/Kit/Shapes.h"
#include "Tools/Art/Ships/Hull.h"
#include "Tools/Art/Ships/Palette.h"

namespace Art {
namespace {

using namespace Shapes;

constexpr float ScorchReach = 1.8f; // From a break.

/// The dark inside of the hull at a break, ringed with snapped planks that point along direction (1 or -1 in z).
Mesh BrokenEnd(const HullForm& form, const Livery& livery, float z, float direction, Engine::RandomStream& random) {
    constexpr float SplinterWidth = 0.5f;
    const Points outline = HullSection(form, z, form.DeckLevel(z));
    Mesh end;
    end.AddPolygon(outline, Palette::Hollow);
    for (size_t index = 1; index < outline.size(); ++index) {
        const Vector3 from = outline[index - 1];
        const Vector3 to = outline[index];
        // An edge whose two points have exactly the same height is taken for the deck.
        const Color wood = from.y == to.y ? livery.deck : livery.planks;
        // Rounds up, so no plank is wider than SplinterWidth: an edge of 1.2 gives three of 0.4.
        // An edge without length gives none, and the divisions below are never reached.
        const int planks = Math::CeilToInt(Vector3::Distance(from, to) / SplinterWidth);
        for (int plank = 0; plank < planks; ++plank) {
            const Vector3 a = Vector3::Lerp(from, to, static_cast<float>(plank) / planks);
            const Vector3 b = Vector3::Lerp(from, to, (plank + 1.0f) / planks);
            const Vector3 reach{0, random.Range(0.0f, 0.25f), direction * random.Range(0.2f, 1.1f)};
            // One corner reaches only part as far as the other, which leaves a slanting, snapped
            // tip.
            end.AddQuad(a, b, b + reach * random.Range(0.4f, 1.0f), a + reach, wood.Shaded(random.Range(0.7f, 1.1f)));
        }
    }
    // The planks are single quads and can be seen from either side.
    return end.TwoSided();
}

Mesh Stump(const HullForm& form, const Livery& livery, const Mast& mast, float radius, Engine::RandomStream& random) {
    // A mast of 10 leaves a stump of 1.2 to 2.2.
    const float height = mast.height * random.Range(0.12f, 0.22f);
    const Mesh stump = Lathe({{radius, 0}, {radius, height}, {0, height}}, 6,
                             [&](int row, int) { return row == 0 ? livery.spars : Palette::Pine; });
    // Raises the top by up to a quarter towards the sides, leaving a notch in the middle. This
    // relies on x being measured from the mast's axis, so it precedes the turn and the move.
    return stump
        .Deformed(
            [radius](Vector3 point) { return point.WithY(point.y * (1.0f + 0.25f * std::abs(point.x) / radius)); })
        .Rotated(random.Range(-14.0f, 14.0f), 0, random.Range(-14.0f, 14.0f))
        .Moved(form.OnDeck(0, mast.z));
}

} // namespace

std::array<Mesh, 3> BuildWreck(const Mesh& body, const HullForm& form, const Livery& livery, float mastRadius) {
    Engine::RandomStream random(3);
    // A hull of 30 breaks at z = -5 and 5, which leaves a waist of 10.
    const float cut = form.Design().length / 6.0f;
    const Vector3 aftBreak{0, 0, -cut};
    const Vector3 foreBreak{0, 0, cut};
    // Clipped drops the side that its direction points to. Each break gets two ends, one per
    // piece, with their planks pointing at each other across it.
    std::array pieces{body.Clipped(aftBreak, Vector3::Forward) + BrokenEnd(form, livery, -cut, 1, random),
                      body.Clipped(aftBreak, Vector3::Back).Clipped(foreBreak, Vector3::Forward) +
                          BrokenEnd(form, livery, -cut, -1, random) + BrokenEnd(form, livery, cut, 1, random),
                      body.Clipped(foreBreak, Vector3::Back) + BrokenEnd(form, livery, cut, -1, random)};
    for (const Mast& mast : form.Design().masts) {
        // Counts the breaks that lie aft of the mast: with a cut of 5, z = -8 gives 0, 0 gives 1
        // and 8 gives 2. A mast exactly on a break goes to the piece aft of it.
        pieces[(mast.z > -cut) + (mast.z > cut)] += Stump(form, livery, mast, mastRadius, random);
    }
    for (Mesh& piece : pieces) {
        piece = piece.Painted([cut](const Vertex& corner) {
            // The breaks lie symmetrically about midships, so one formula serves both: with a cut
            // of 5, z = 7 and z = -7 are both 2 away.
            const float fromBreak = std::abs(std::abs(corner.position.z) - cut);
            const bool wasLit = corner.color.a < 1.0f;
            // An alpha below 1 marks a lit surface, which goes dark in a wreck. Other colours are
            // multiplied by 0.45 at the break and by 0.65 at 0.9 from it.
            return wasLit ? Palette::Hollow : corner.color.Shaded(Math::Lerp(0.45f, 0.85f, fromBreak / ScorchReach));
        });
    }
    return pieces;
}

} // namespace Art
