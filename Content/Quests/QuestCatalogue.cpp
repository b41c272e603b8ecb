/*
 * Turns the entries of the questline data into questline objects, which the catalogue owns, and
 * puts the registered ones into the registry that its coordinator works from. The constructor
 * hands each entry in file order to Add, which reads the gate, the fields, the conditions and the
 * quest table, validates the result and stores it last. References between questlines are looked
 * up among those already stored, so file order matters. They are kept as plain pointers, which
 * stay good while the list grows because each questline has its own allocation.
 */
#include "Content/Quests/QuestCatalogue.h"

#include "Content/Quests/QuestTable.h"
#include "Engine/Core/CsvTable.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/JsonReader.h"
#include "Scripts/Questlines/Core/Conditions/PreviousQuestlineCompletedConditionSO.h"
#include "Scripts/Questlines/Core/Conditions/SimpleStartConditions.h"
#include "Scripts/Questlines/Core/Conditions/TimeWindowConditions.h"
#include "Scripts/Questlines/Core/QuestlinesCoordinator.h"
#include "Scripts/Questlines/Corvane/EndConditions/MapTransitionEndConditionSO.h"
#include "Scripts/Questlines/Corvane/MapTransition/MapTransitionQuestlineSO.h"
#include "Scripts/Questlines/Corvane/StartConditions/TutorialCompletedConditionSO.h"

namespace Content {

using namespace Engine;
using namespace Questlines::Core;
using Questlines::Corvane::EndConditions::MapTransitionEndConditionSO;
using Questlines::Corvane::MapTransition::MapTransitionQuestlineSO;
using Questlines::Corvane::StartConditions::TutorialCompletedConditionSO;
using Questlines::Corvane::StartConditions::TutorialConditionType;

namespace {

enum class StartKind { Immediate, DailyReset, Manual, PreviousQuestlineCompleted, TimeWindow, TutorialCompleted };
enum class EndKind { TimeWindow, MapTransition };

/// Empty when it is absent.
std::string ReadDate(const JsonReader& condition, std::string_view key) {
    // The text itself is returned and the parsed date is dropped. Parsing here serves only to make
    // a malformed date fail at its place in the data.
    std::string date = condition.GetOr<std::string>(key, "");
    if (!date.empty() && !DateTime::Parse(date)) {
        condition[key].Fail("expected a date such as \"2026-01-31\"");
    }
    return date;
}

std::shared_ptr<const QuestlineStartConditionSO> ReadStart(const JsonReader& start, const QuestCatalogue& catalogue) {
    switch (start.Get<StartKind>("kind")) {
    case StartKind::Immediate:
        return std::make_shared<ImmediateStartConditionSO>();
    case StartKind::DailyReset:
        return std::make_shared<DailyResetStartConditionSO>();
    case StartKind::Manual:
        return std::make_shared<ManualStartConditionSO>();
    case StartKind::PreviousQuestlineCompleted: {
        const auto condition = std::make_shared<PreviousQuestlineCompletedConditionSO>();
        // The entry being read is not stored yet, so a questline that names itself fails here just
        // like one that names an unknown id.
        condition->previous = &catalogue.Require(start["previous"]);
        return condition;
    }
    case StartKind::TimeWindow: {
        const auto condition = std::make_shared<TimeWindowStartConditionSO>();
        condition->startDateUtc = ReadDate(start, "startDateUtc");
        condition->endDateUtc = ReadDate(start, "endDateUtc");
        return condition;
    }
    case StartKind::TutorialCompleted: {
        const auto condition = std::make_shared<TutorialCompletedConditionSO>();
        condition->condition = start.Get<TutorialConditionType>("condition");
        return condition;
    }
    }
    // Each kind returns from its own case, so this is reached only by a value outside the
    // enumeration.
    return nullptr;
}

// Whatever is not a time window is read as a map transition. A third EndKind would need its own
// branch here, or it would be asked for a targetSceneName.
std::shared_ptr<const QuestlineEndConditionSO> ReadEnd(const JsonReader& end) {
    if (end.Get<EndKind>("kind") == EndKind::TimeWindow) {
        const auto condition = std::make_shared<TimeWindowEndConditionSO>();
        condition->endDateUtc = ReadDate(end, "endDateUtc");
        return condition;
    }
    const auto condition = std::make_shared<MapTransitionEndConditionSO>();
    condition->targetSceneName = end.Get<std::string>("targetSceneName");
    return condition;
}

std::unique_ptr<QuestlineSO> ReadGate(const JsonReader& gate, const QuestCatalogue& catalogue) {
    auto questline = std::make_unique<MapTransitionQuestlineSO>();
    gate.Read("destinationSceneName", questline->destinationSceneName);
    for (const JsonReader& id : gate.OptionalItems("supersededQuestlines")) {
        questline->supersededQuestlines.push_back(&catalogue.Require(id));
    }
    for (const JsonReader& item : gate.OptionalItems("announcements")) {
        const auto icon = item.Get<std::string>("icon");
        // The name is tested before a Sprite is made from it, so the error points at the icon of
        // this very announcement.
        if (!Sprite::Exists(icon)) {
            item["icon"].Fail("there is no such picture");
        }
        questline->announcements.push_back(
            {item.Get<std::string>("title"), item.Get<std::string>("description"), Sprite(icon)});
    }
    return questline;
}

} // namespace

// The temporary reader lasts until the delegated constructor is done, and no longer.
QuestCatalogue::QuestCatalogue() : QuestCatalogue(JsonReader::Load("Data/Questlines.json")) {}

QuestCatalogue::QuestCatalogue(const JsonReader& questlines) {
    for (const JsonReader& entry : questlines.Items()) {
        Add(entry);
    }
    // The function captures this and hands out the address of registry, so the catalogue must stay
    // where it is for as long as coordinators are made from the template or use it.
    coordinator = {"QuestlinesCoordinator", [this](GameObject& object) -> QuestlinesCoordinator& {
                       auto& component = object.AddComponent<QuestlinesCoordinator>();
                       component.registry = &registry;
                       return component;
                   }};
}

void QuestCatalogue::Add(const JsonReader& entry) {
    // Both branches give a pointer to the base class, so the rest of the method treats a gate as
    // it does a plain questline.
    auto questline = entry.Has("gate") ? ReadGate(entry["gate"], *this) : std::make_unique<QuestlineSO>();
    questline->name = questline->questlineId = entry.Get<std::string>("id");
    // This runs before the questline is stored; afterwards it would find itself and every id would
    // look taken.
    if (Find(questline->questlineId) != nullptr) {
        entry["id"].Fail("another questline has this id");
    }
    entry.Read("type", questline->type);
    entry.Read("priority", questline->priority);
    entry.Read("hideFromHUD", questline->hideFromHUD);
    questline->startCondition = entry.Has("start") ? ReadStart(entry["start"], *this) : nullptr;
    questline->endCondition = entry.Has("end") ? ReadEnd(entry["end"]) : nullptr;
    if (entry.Has("quests")) {
        questline->quests = ReadQuests(CsvTable::Load(entry.Get<std::string>("quests")));
    }
    // Validation comes after all fields, conditions and quests are set and before anything is
    // registered, so a questline that it refuses by throwing reaches neither the registry nor the
    // list.
    questline->Validate();
    // An entry without the key counts as registered. One set to false is still stored below, so
    // other entries can refer to it.
    if (entry.GetOr("registered", true)) {
        registry.Register(*questline);
    }
    // Moving the pointer leaves the questline itself in place, so the reference just given to the
    // registry still holds.
    _questlines.push_back(std::move(questline));
}

const QuestlineSO* QuestCatalogue::Find(std::string_view id) const {
    const auto found = std::ranges::find(_questlines, id, &QuestlineSO::questlineId);
    return found != _questlines.end() ? found->get() : nullptr;
}

const QuestlineSO& QuestCatalogue::Require(const JsonReader& id) const {
    const QuestlineSO* const questline = Find(id.As<std::string>());
    if (questline == nullptr) {
        // Fail throws, so the dereference below never meets a null.
        id.Fail(fmt::format("there is no questline \"{}\"", id.As<std::string>()));
    }
    return *questline;
}

} // namespace Content
