/*
 * Runs the captain in a loop until a goal is reached, and throws when the run goes wrong. Each
 * round of Play lets the captain act, narrates, looks for milestones and then checks for errors
 * and stalls. Two listeners feed that loop between rounds: one keeps the first error that the log
 * brings, the other sums up the damage to the hull until the next narration prints it.
 */
#include "Tools/Drive/Autoplay/Autoplay.h"

#include "Engine/Core/Enum.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/UiListing.h"
#include "Scripts/Components/Hurtbox.h"
#include "Scripts/Crew/ICrewDamageSource.h"
#include "Scripts/Units/Data/AIUnitModel.h"
#include "Scripts/Units/Player/PlayerController.h"
#include "Scripts/Units/UnitEntity.h"
#include "Tools/Drive/Autoplay/Lookout.h"
#include "Tools/Drive/Driver.h"

namespace Drive::Autoplay {

using namespace Engine;

namespace {

/// Seconds between the lines of a narration that says the same.
constexpr double NarrationSeconds = 15.0;

/// The scene and the controls that a finger could use, for a message.
std::string DescribeScreen() {
    std::string controls;
    for (const UiEntry& entry : ListVisibleUi()) {
        if (entry.isInteractable && entry.kind != UiKind::Text && entry.kind != UiKind::Image) {
            controls += (controls.empty() ? "" : ", ") + entry.name;
        }
    }
    return fmt::format("in the scene \"{}\", with the controls: {}", SceneManager::ActiveSceneName(),
                       controls.empty() ? "none" : controls);
}

} // namespace

Autoplay::Autoplay(Driver& driver, std::ostream& out, double patience)
    : _driver(&driver), _captain(driver), _milestones(driver, out), _patience(patience) {
    // Listens from construction on, so an error logged before Play starts also ends the run, at
    // its first check.
    Log::OnLine().Add(this, &Autoplay::HandleLogLine);
}

void Autoplay::Play(Goal goal, double seconds) {
    const VirtualClock& clock = _driver->GetClock();
    const double end = clock.Elapsed() + seconds;
    double lastProgressTime = clock.Elapsed();
    // The result is dropped: what already stands at the start is no progress of this run.
    _milestones.Look();
    // The goal is tested before the deadline, so a last action that runs past the end but reaches
    // the goal still counts.
    while (!IsReached(goal)) {
        if (clock.Elapsed() >= end) {
            throw std::runtime_error(fmt::format("{} was not reached in {} s; it was {}, {}", EnumName(goal), seconds,
                                                 _captain.Intent(), DescribeScreen()));
        }
        _captain.Act();
        Narrate();
        if (_milestones.Look()) {
            lastProgressTime = clock.Elapsed();
        }
        // Comes after the action and before the goal is tested again, so an error logged in the
        // very step that reaches the goal still throws.
        Check(lastProgressTime);
    }
    _driver->Touch().Release();
}

void Autoplay::Narrate() {
    WatchOurHull();
    // What it is about, without the figures that change at every moment.
    const std::string& intent = _captain.Intent();
    // An intent such as "closing in, 120 m" is cut to "closing in, ", so a changing distance does
    // not bring a new line each round. Without a digit or a bracket the whole text is kept.
    std::string gist = intent.substr(0, intent.find_first_of("0123456789("));
    // And now and then while it stays the same, with the hull that is left.
    const double now = _driver->GetClock().Elapsed();
    // The exchange stands first so that it runs on every call; behind the time test it could be
    // skipped and leave an old gist stored.
    if (std::exchange(_gist, gist) != gist || now - _narratedAt > NarrationSeconds) {
        _narratedAt = now;
        const Vector3 position = Lookout::PlayerPosition();
        Log::Info(fmt::format("autoplay: {} at {} {}, hull {:.0f}%, crew {:.0f}%: {}", Milestones::FormatTime(now),
                              Math::RoundToInt(position.x), Math::RoundToInt(position.z),
                              Lookout::PlayerHealthShare() * 100.0f, Lookout::PlayerCrewShare() * 100.0f, intent));
        if (!_hits.empty()) {
            Log::Info(fmt::format("autoplay: hit by {}", DescribeDamage()));
        }
    }
}

void Autoplay::WatchOurHull() {
    const auto player = Lookout::Player();
    const Ref<Corvane::Units::UnitEntity> hull = player ? player->unitEntity : nullptr;
    // Also returns when there was no hull and still is none.
    if (hull == _watched) {
        return;
    }
    for (const Ref<Corvane::Hurtbox>& hurtbox : _watchedHurtboxes) {
        // The reference may have become empty since it was stored, as hulls change with the scene.
        if (hurtbox) {
            hurtbox->OnDamaged.RemoveAll(this);
        }
    }
    _watchedHurtboxes.clear();
    _watched = hull;
    if (_watched) {
        // Its own and that of the ship it sails: what reaches either reaches the hull.
        for (const auto& hurtbox : player->GetGameObject().GetComponentsInChildren<Corvane::Hurtbox>()) {
            // Registered under this object, the same key that RemoveAll uses above when the hull
            // changes.
            hurtbox->OnDamaged.Add(this, &Autoplay::HandleDamage);
            _watchedHurtboxes.emplace_back(hurtbox);
        }
    }
}

void Autoplay::HandleDamage(const Corvane::Interfaces::IDamageSource& source, float damage) {
    const Ref<Corvane::Units::UnitEntity> attacker = source.Attacker();
    const Corvane::Units::Data::AIUnitModel* model = attacker ? attacker->GetAIUnitModel() : nullptr;
    const std::string who = attacker ? (model ? model->id : attacker->GetGameObject().Name()) : "nobody";
    const float apart =
        attacker ? (attacker->GetTransform().Position() - Lookout::PlayerPosition()).Horizontal().Magnitude() : 0.0f;
    // The kind of damage is part of the key, so one attacker with two kinds gets two entries. A
    // new entry starts with all figures at zero.
    Hits& hits = _hits[fmt::format("{} ({})", who, EnumName(source.GetDamageType()))];
    // The first hit sets the nearest distance outright, or the initial zero would always win. Hits
    // from 30 m and then 12 m give 12 as the nearest and 30 as the farthest. A hit without an
    // attacker counts as 0 m.
    hits.nearest = hits.count == 0 ? apart : std::min(hits.nearest, apart);
    hits.farthest = std::max(hits.farthest, apart);
    hits.count += 1;
    hits.damage += damage;
    if (const auto* crew = dynamic_cast<const Corvane::Crew::ICrewDamageSource*>(&source)) {
        hits.crew += crew->CrewDamage();
    }
}

// Empties the tally as it reports it, so each hit is told once; call it only when the text is
// going to be printed.
std::string Autoplay::DescribeDamage() {
    std::string text;
    for (const auto& [who, hits] : _hits) {
        text += fmt::format("{}{} {}x for {:.0f} (crew {:.0f}) at {:.0f}-{:.0f} m", text.empty() ? "" : ", ", who,
                            hits.count, hits.damage, hits.crew, hits.nearest, hits.farthest);
    }
    _hits.clear();
    return text;
}

void Autoplay::HandleLogLine(Severity severity, std::string_view line) {
    // Only stores the line: Check throws later, from the loop, and not from inside whatever was
    // logging. Later errors are ignored, so the message names the one that came first.
    if (severity == Severity::Error && _firstError.empty()) {
        _firstError = line;
    }
}

void Autoplay::Check(double lastProgressTime) const {
    // An error is reported before a stall, as it is the more telling of the two when both hold.
    if (!_firstError.empty()) {
        throw std::runtime_error(fmt::format("the game logged an error while {}: {}", _captain.Intent(), _firstError));
    }
    if (_driver->GetClock().Elapsed() - lastProgressTime > _patience) {
        throw std::runtime_error(
            fmt::format("no progress for {} s while {}, {}", _patience, _captain.Intent(), DescribeScreen()));
    }
}

} // namespace Drive::Autoplay
