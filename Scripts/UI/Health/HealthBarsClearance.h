#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Rect.h"
#include "Engine/Scene/Component.h"

#include <optional>
#include <vector>

namespace Engine {
class CanvasGroup;
class Collider;
class RectTransform;
} // namespace Engine

namespace Corvane::UI::Health {

class AttachedHealthBar;

/// Fades out the bars over the ships while they run under the HUD's own controls or the markers at the screen's
/// edge, or off the screen, where half a bar and a number would show, while a bar nearer the middle of the screen
/// covers them, and while their ships are far up the sea from ours. Its children are the bars it keeps clear. The bar
/// of a ship or a fort that lies alongside ours on the screen, where it would lie across our masts and sails in a ram
/// or a boarding, moves clear of them and stays by its own ship: over our masthead for one abeam or ahead of us, under
/// our hull for one below us on the screen. It stands past the bars that rest there, rather than hiding one or being
/// hidden, so that both foes keep theirs. The bar of a ship that can be boarded stands over the label that calls for
/// it. A foe's bar that would lie on another ship, up the screen from her own, moves under her own hull where that is
/// clear, so that it neither hides that ship nor reads as hers, and otherwise waits until the two part, as a bar that
/// another covers does; ours, under our hull, goes on under a ship alongside that reaches lower. Each of these choices
/// leans towards the one made at the look before, by a margin: the masts of ships lying still sway as they roll, or
/// rub against a shore or one another, and would otherwise tip a bar in and out of view, or two nearly equal bars take
/// turns.
class HealthBarsClearance final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::RectTransform>> keepClearOf;
    /// Whose bottom edge, with the clearance, bounds the band across the top of the screen that the HUD keeps: a bar
    /// in a gap between its counters and buttons reads as one of them.
    Engine::Ref<Engine::RectTransform> topBand;
    /// Whose shown children are the markers at the edge.
    Engine::Ref<Engine::Transform> edgeMarkers;
    float clearance = 16.0f; ///< Canvas units kept free around each control and marker.
    float fadeRate = 8.0f;   ///< Of alpha per second as a bar comes back, in real time: the same in a slowed battle.
    /// As it goes: quicker, for a bar half faded over a control or another bar reads as a ghost of itself.
    float fadeOutRate = 30.0f;
    /// Seconds of real time between looks at what covers the bars, which walks every picture of the HUD; the fades
    /// run every frame, towards what the last look found.
    float lookInterval = 0.1f;
    /// World units over a ship that can be boarded to the top of the label that says so, which her bar stands over.
    float boardingLabelTop = 24.0f;
    /// World units from our ship beyond which a bar waits: a tall screen sees far up the sea, where a bar of full size
    /// over a speck of a ship reads as clutter, far from the fight.
    float farthest = 100.0f;
    /// Canvas units by which a bar and the ships, or a bar's distance from the middle of the screen, must change before
    /// a bar that waits comes back, one that shows goes for a ship or a nearer bar, or one moves to or from its place:
    /// more than a hull's rigging sways while she lies still. One that shows still goes as soon as it would touch a
    /// control, another bar or the screen's edge, which stand still.
    float steadiness = 32.0f;

    /// Our own ship, whose bar stays under her.
    void SetPlayer(Engine::Ref<Engine::Transform> player) { _player = player; }

private:
    void LateUpdate() override;

    void Look();
    bool IsCovered(Engine::Rect shown) const;
    /// Screen points by which to grow a bar's box before asking whether it overlaps something, where an overlap would
    /// keep the bar as `wasSo` says it was at the look before: grown by the margin if it was, shrunk by it if not, so
    /// that only a clear change turns the answer; as it is for a bar just come into view.
    float Leaning(std::optional<bool> wasSo, float margin) const;
    bool WasShown(const Engine::Transform& bar) const;
    /// Whether a bar is in view that the last look did not see.
    /// Whether `visit`(child, bar) says so of any of the bars that are not idle in the pool, asked in order.
    template <class Visit>
    bool AnyActiveBar(const Visit& visit) const;
    bool HasNewcomer() const;
    /// Where our ship, with its rigging, stands on the screen, in pixels.
    std::optional<Engine::Rect> OurShipShown();
    bool IsOurs(const AttachedHealthBar& bar) const;
    bool IsFar(const AttachedHealthBar& bar) const;
    /// Moves a bar that would lie across our ship clear of it: up over our masthead, or for a ship below ours on the
    /// screen down under our hull, so that it stays by her own; and the bar of a ship that can be boarded over the
    /// label that says so. The shown box moves with it. Returns the lift, in screen points: negative is down.
    float MoveClear(std::optional<Engine::Rect> ours, AttachedHealthBar& bar, Engine::Rect& shown, float pointsPerUnit,
                    float gap, float leaning) const;
    /// Moves the bar of a ship that would rest on another ship's box under its own hull, where that spot lies on no
    /// ship; the shown box, given at rest or where it is, moves with it. Returns the lift, in screen points, which is 0
    /// or negative. `leaning` grows the boxes judged, as Leaning gives it for whether the bar stood there.
    float MoveOffOtherShips(AttachedHealthBar& bar, Engine::Rect& shown, bool isAtRest,
                            std::optional<Engine::Rect> ours, float pointsPerUnit, float gap, float leaning) const;
    /// Moves our bar, which hangs under our hull, on down under a ship whose box it would lie on, as one alongside in a
    /// boarding that reaches lower on the screen than ours, where that is clear; the shown box moves with it. Returns
    /// the lift, in screen points, which is 0 or negative.
    float MoveUnderShipsAlongside(AttachedHealthBar& bar, Engine::Rect& shown, float pointsPerUnit, float gap) const;
    /// Where the ships with bars stand on the screen, rigging included, for this look.
    void FindShipBoxes();
    /// Adds the ships, other than the bar's own, whose boxes the shown bar lies on to those of this look.
    void AddShipsUnder(const AttachedHealthBar& bar, Engine::Rect shown);
    /// Whether the bar's ship lies lower on the screen than ours.
    bool IsBelowUs(const AttachedHealthBar& bar) const;
    /// The height on the screen, in pixels, of the top of the boarding label over the bar's ship, if it has one.
    std::optional<float> BoardingLabelTop(const AttachedHealthBar& bar) const;
    /// How much further a moved bar has to go, on the way it was moved, to clear the bars already kept, stacked over
    /// or under them; nothing if it would run under a control or off the screen first. In screen points, signed as the
    /// lift.
    std::optional<float> Stacked(Engine::Rect shown, bool downwards) const;
    /// Which of the candidates that lie on another ship wait for it, and their ships.
    void FindWaitingOff();

    /// Where a bar stands, away from its rest or not.
    enum class Place { AtRest, ClearOfOurs, UnderOwnHull };
    /// What a look chose for a bar in view, which the next look leans towards.
    struct Choice {
        int id = 0; ///< The bar's instance id.
        bool isShown = false;
        Place place = Place::AtRest;
    };
    const Choice* LastChoice(const Engine::Transform& bar) const;

    struct Candidate {
        Engine::Ref<AttachedHealthBar> bar;
        Engine::Ref<Engine::CanvasGroup> group;
        std::optional<Engine::Rect> shown;
        float fromMiddle = 0.0f; ///< Screen points from the middle of the screen.
        float lift = 0.0f;       ///< Screen points over where it rests, to clear our rigging; negative is under.
        int order = 0;           ///< Among the children.
        float leaning = 0.0f;    ///< Screen points by which the box is grown to judge it; see Leaning.
        Place place = Place::AtRest;
        bool isVisible = false;
        bool isNew = false; ///< In view now, and not at the look before.
        bool isFar = false; ///< Further from our ship than the farthest a bar is shown.
        int liesOnFirst =
            0; ///< Where the other ships that the bar, at rest, would lie on begin among those of the look.
        int liesOnCount = 0;
        bool waitsOff = false; ///< Whether it waits for lying on one of them.
    };
    // Of the last look; kept to spare allocations.
    std::vector<Candidate> _candidates;
    std::vector<Engine::Rect> _kept;    ///< The bars shown, with the clearance about them.
    std::vector<Engine::Rect> _covered; ///< In screen points, at the last look.
    std::vector<std::pair<const Engine::Transform*, Engine::Rect>> _shipBoxes; ///< By each bar's ship, at this look.
    std::vector<std::pair<Engine::Ref<Engine::CanvasGroup>, float>> _wanted; ///< Each bar's alpha, from the last look.
    std::vector<Choice> _chosen;                                             ///< For each bar in view at the last look.
    std::vector<Choice> _lastChosen;                   ///< Of the look before, while this one chooses.
    std::vector<const Engine::Transform*> _waitingOff; ///< Ships whose bars wait, at this look, off another ship.
    std::vector<const Engine::Transform*> _liesOn;     ///< The ships that the candidates would lie on, in turn.
    Engine::Ref<Engine::Transform> _player;
    Engine::Ref<Engine::Collider> _playerHull; ///< Looked for again when the ship is changed.
    float _sinceLook = Engine::Math::Infinity; ///< So that the first frame looks.
};

} // namespace Corvane::UI::Health
