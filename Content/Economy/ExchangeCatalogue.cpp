/*
 * Loads the exchange rates, the icons of the packs and the free rewards from one JSON file during
 * construction. Small readers turn each level of the matrix into values, from scale and cells up
 * to rows, and the whole is validated before the catalogue takes it.
 */
#include "Content/Economy/ExchangeCatalogue.h"

#include "Engine/Core/JsonReader.h"
#include "Scripts/Economy/Exchange/ExchangeMatrixValidator.h"

namespace Content {

using namespace Engine;
using namespace Corvane::Economy;

namespace {

ExchangeScale ReadScale(const JsonReader& scale) {
    std::vector<ExchangeScalePoint> points;
    // The scopes are the keys found in the file and not a fixed list, so a new one needs no change
    // here.
    for (const std::string& scope : scale["points"].Keys()) {
        points.emplace_back(scope, scale["points"].Get<float>(scope));
    }
    return {scale.Get<std::string>("axis"), scale.Get<ExchangeScaleTarget>("target"), scale.Get<float>("step"),
            scale.GetOr("roundTo", 0), points};
}

ExchangeRow ReadRow(const JsonReader& row) {
    std::vector<ExchangeCell> cells;
    for (const JsonReader& cell : row["cells"].Items()) {
        cells.push_back({cell.Get<int>("amount"), cell.Get<int>("price")});
    }
    return {row.Get<std::string>("get"),
            row.Get<std::string>("pay"),
            row.GetOr<std::string>("scope", ""),
            row.Get<ExchangePricing>("pricing"),
            cells,
            row.Has("scale") ? ReadScale(row["scale"]) : ExchangeScale()};
}

std::vector<ExchangeRow> ReadMatrix(const JsonReader& matrix) {
    std::vector<ExchangeRow> rows;
    for (const JsonReader& row : matrix.Items()) {
        rows.push_back(ReadRow(row));
    }
    // Validation waits until all the rows are read, since the validator judges them as a set. Only
    // an issue marked as an error refuses the matrix; others are passed over.
    for (const ExchangeMatrixValidator::Issue& issue : ExchangeMatrixValidator::Validate(rows)) {
        if (issue.isError) {
            matrix.Fail(issue.ToString());
        }
    }
    return rows;
}

} // namespace

ExchangeCatalogue::ExchangeCatalogue() {
    const JsonReader data = JsonReader::Load("Data/Exchange.json");
    matrix.SetRows(ReadMatrix(data["matrix"]));
    for (const JsonReader& pack : data["packIcons"].Items()) {
        packIcons.packs.push_back({pack.Get<ExchangePack>("type"), Sprite(pack.Get<std::string>("coins")),
                                   Sprite(pack.Get<std::string>("gems"))});
    }
    // A reward without an "amount" counts as one blueprint.
    for (const JsonReader& reward : data["freeBlueprints"].Items()) {
        freeTier.freeRewards.push_back({reward.Get<Corvane::Ship::Data::ShipType>("ship"),
                                        reward.Get<WeaponBlueprintType>("blueprint"), reward.GetOr("amount", 1)});
    }
}

} // namespace Content
