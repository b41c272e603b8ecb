/*
 * Turns the rows of the building table into kinds and finds them again by id with a plain search
 * from the front. The kinds sit in a deque, so a reference from Require stays good while rows are
 * added. Fort parts keep pointers to a kind's two models, so the catalogue must outlive the forts.
 */
#include "Content/Forts/BuildingCatalogue.h"

#include "Content/Weapons/WeaponCatalogue.h"
#include "Engine/Core/CsvTable.h"
#include "Engine/Core/JsonReader.h"

namespace Content {

using namespace Engine;

namespace {

/// A fort's guns reach to its very foot.
constexpr float MinRange = 0.0f;

} // namespace

BuildingCatalogue::BuildingCatalogue() {
    for (const CsvRow& row : CsvTable::Load("Tables/Buildings.csv")) {
        Load(row);
    }
}

const BuildingKind* BuildingCatalogue::Find(std::string_view id) const {
    const auto kind =
        std::ranges::find_if(_kinds, [id](const BuildingKind& other) { return other.building.name == id; });
    return kind != _kinds.end() ? &*kind : nullptr;
}

const BuildingKind& BuildingCatalogue::Require(const JsonReader& id) const {
    const BuildingKind* const kind = Find(id.As<std::string>());
    if (kind == nullptr) {
        // Fail throws, so a null kind is never dereferenced.
        id.Fail(fmt::format("there is no building called \"{}\"", id.As<std::string>()));
    }
    return *kind;
}

void BuildingCatalogue::Load(const CsvRow& row) {
    if (Find(row.Get<std::string>("id")) != nullptr) {
        row.Fail("id", "an earlier row has the same id");
    }
    BuildingKind& kind = _kinds.emplace_back();
    kind.shape = row.Get<std::string>("shape");
    row.Read("cannon levels", kind.weaponsLevel);

    auto& building = kind.building;
    building.name = row.Get<std::string>("id");
    building.icon = Sprite("Quests/DestroyBuilding");
    building.powerLevel = row.Get<int>("level");
    row.Read("health", building.baseHealth);
    row.Read("armor", building.armor);
    row.Read("detection radius", building.detectionRadius);
    row.Read("fire prediction", building.firePrediction);

    row.Read("destruction effect", kind.part.destructionVFX);
    // A kind without guns needs neither "range" nor "half angle". AddFortPart goes by the empty
    // weapon list and gives such a part no turret.
    if (row.Has("guns")) {
        kind.part.defaultWeapons = PerRun<WeaponCatalogue>().RequireList(row, "guns");
        // The curve is constant, so the half angle is the same at every distance. A value of 40
        // lets the guns cover 80 degrees in all.
        kind.part.attackSector = {MinRange, row.Get<float>("range"), Curve::Constant(row.Get<float>("half angle"))};
    }
}

} // namespace Content
