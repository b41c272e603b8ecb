/*
 * Turns the rows from BuildLevels into widgets and animates the change from one tree to the next.
 * BuildTree starts a routine that fades out unwanted rows, reuses or creates the others, announces
 * them a frame later, slides them into place and then fades in the new ones. The map of active
 * rows carries those that are kept from one build to the next, and a new build or ClearTree stops
 * the routine under way.
 */
#include "Scripts/UI/WeaponEvolution/EvolutionTreeView.h"

#include "Engine/Scene/Time.h"
#include "Scripts/Weapon/Data/CannonModel.h"

namespace Corvane::UI::WeaponEvolution {

using namespace Engine;

namespace {
constexpr float CenterOffset = 225.0f; ///< Canvas units above the middle of the viewport.
constexpr float SlideSeconds = 0.3f;
constexpr float FadeSeconds = 0.2f;
} // namespace

void EvolutionTreeView::BuildTree(const CannonModel& focus, const CannonModel& owned) {
    _routine.Stop();
    // The routine holds plain pointers to both weapons across frames, so they must outlive it.
    _routine = StartRoutine(AnimateTree(&focus, &owned));
}

void EvolutionTreeView::ClearTree() {
    _routine.Stop();
    for (const Transform* row : treeContainer->Children()) { // Also those that are fading out.
        row->GetGameObject().Destroy();
    }
    _activeContainers.Clear();
}

std::vector<Ref<WeaponEvolutionItem>> EvolutionTreeView::Cells() const {
    std::vector<Ref<WeaponEvolutionItem>> cells;
    for (const auto& [key, row] : _activeContainers) {
        cells.insert(cells.end(), row->slots.begin(), row->slots.end());
    }
    return cells;
}

Routine EvolutionTreeView::AnimateTree(const CannonModel* focus, const CannonModel* owned) {
    const std::vector<Level> levels = BuildLevels(*focus, *owned);
    // Has to come before ArrangeRows, which replaces the map and so forgets the rows that are to
    // go.
    FadeOutRowsNotIn(levels);
    const std::vector<Move> moves = ArrangeRows(levels, *focus);
    // Counts the gaps and not the rows: four rows take 3 x 300 = 900 units.
    treeContainer->SetHeight(static_cast<float>(levels.size() - 1) * LevelSpacing);
    co_await NextFrame();

    OnRowsReady.Raise(*focus);
    co_await Slide(moves);
    for (const Ref<WeaponEvolutionItem>& cell : Cells()) {
        // Init makes every filled cell interactable again, so this is repeated on each build.
        if (IsParentOfItem(cell->Model(), *owned)) {
            cell->SetInteractable(false);
        }
    }
    co_await NextFrame();

    for (const Move& move : moves) {
        if (move.isNewlyShown) {
            move.row->FadeIn(FadeSeconds);
        }
    }
}

Routine EvolutionTreeView::Slide(std::vector<Move> moves) {
    for (float elapsed = 0.0f; elapsed < SlideSeconds;) {
        // Time is added before the move, so the last pass has a ratio of at least 1 and does not
        // stop short of the target.
        elapsed += Time::DeltaTime();
        for (const Move& move : moves) {
            move.row->GetRectTransform().SetAnchoredPosition(
                {0.0f, Math::SmoothStep(move.from, move.to, elapsed / SlideSeconds)});
        }
        co_await NextFrame();
    }
}

void EvolutionTreeView::FadeOutRowsNotIn(const std::vector<Level>& levels) {
    for (const auto& [key, row] : _activeContainers) {
        if (std::ranges::find(levels, key, LevelKey) == levels.end()) {
            row->FadeOut(FadeSeconds, {&row->GetGameObject(), &GameObject::Destroy});
        }
    }
}

std::vector<EvolutionTreeView::Move> EvolutionTreeView::ArrangeRows(const std::vector<Level>& levels,
                                                                    const CannonModel& focus) {
    // Say the centre comes out at 225. A focus with evolutions stays there, and they go to 525. A
    // focus with no branches is itself the top row at 525, which leaves the row below it at 225.
    const float focusY = GetViewportCenterInContent() + (IsLeaf(focus) ? LevelSpacing : 0.0f);
    const float topY = focusY + (focus.evolutionBranches.empty() ? 0.0f : LevelSpacing);
    const WeaponEvolutionItem::ClickHandler onClick(this,
                                                    [this](WeaponEvolutionItem& cell) { OnCellClicked.Raise(cell); });

    OrderedMap<std::string, Ref<WeaponBranchContainer>> rows;
    std::vector<Move> moves;
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string key = LevelKey(levels[i]);
        const float y = topY - static_cast<float>(i) * LevelSpacing;
        const Ref<WeaponBranchContainer> row = RowFor(key, y);
        // The level before this one is the row above, where the lines lead. The top row gets an
        // empty level and so draws none.
        row->Init(levels[i], i > 0 ? levels[i - 1] : Level{}, focus, onClick);
        row->GetTransform().SetSiblingIndex(static_cast<int>(i));
        row->SetPreviousContainer(nullptr);
        if (i > 0) {
            // The last move is still the row above. It needs this link because its own fade also
            // drives the lines that lead up to it.
            moves.back().row->SetPreviousContainer(row);
            if (moves.back().isNewlyShown) {
                row->SetLinesAlpha(0.0f); // They lead to a row that is not there yet.
            }
        }
        rows[key] = row;
        moves.push_back(
            {row, row->IsVisible() ? row->GetRectTransform().AnchoredPosition().y : y, y, !row->IsVisible()});
    }
    // Replaced only after the loop, since RowFor looks for rows to keep in the old map.
    _activeContainers = std::move(rows);
    return moves;
}

Ref<WeaponBranchContainer> EvolutionTreeView::RowFor(const std::string& key, float y) const {
    if (const auto* const kept = _activeContainers.Find(key)) {
        return *kept;
    }
    WeaponBranchContainer& row = rowTemplate.Instantiate(treeContainer);
    row.SetAlpha(0.0f);
    row.GetRectTransform().SetAnchoredPosition({0.0f, y});
    return row;
}

float EvolutionTreeView::GetViewportCenterInContent() const {
    const Vector2 center = viewport->LocalRect().Center();
    return treeContainer->InverseTransformPoint(viewport->TransformPoint({center.x, center.y, 0.0f})).y + CenterOffset;
}

} // namespace Corvane::UI::WeaponEvolution
