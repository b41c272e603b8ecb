#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Template.h"
#include "Scripts/UI/WeaponEvolution/WeaponBranchContainer.h"

namespace Corvane::UI::WeaponEvolution {

/// Draws the evolution tree around one weapon. When that changes, the rows that are still wanted slide to their new
/// places, and the others fade out and in.
class EvolutionTreeView final : public Engine::Widget {
public:
    static constexpr float LevelSpacing = 300.0f; ///< Canvas units.

    Engine::Ref<Engine::RectTransform> viewport;
    Engine::Ref<Engine::RectTransform>
        treeContainer; ///< Holds the rows and nothing else. They are anchored to its pivot.
    Engine::Template<WeaponBranchContainer> rowTemplate;

    Engine::Event<WeaponEvolutionItem&> OnCellClicked;

    /// Raised with the focused weapon, a frame after BuildTree.
    Engine::Event<const CannonModel&> OnRowsReady;

    void BuildTree(const CannonModel& focus, const CannonModel& owned);
    void ClearTree();

    /// From the top left, empty ones included.
    std::vector<Engine::Ref<WeaponEvolutionItem>> Cells() const;

private:
    struct Move {
        Engine::Ref<WeaponBranchContainer> row;
        float from = 0.0f;
        float to = 0.0f;
        bool isNewlyShown = false;
    };

    Engine::Routine AnimateTree(const CannonModel* focus, const CannonModel* owned);
    static Engine::Routine Slide(std::vector<Move> moves);
    void FadeOutRowsNotIn(const std::vector<Level>& levels);
    std::vector<Move> ArrangeRows(const std::vector<Level>& levels, const CannonModel& focus);
    Engine::Ref<WeaponBranchContainer> RowFor(const std::string& key, float y) const;
    float GetViewportCenterInContent() const;

    Engine::OrderedMap<std::string, Engine::Ref<WeaponBranchContainer>>
        _activeContainers; ///< By level key, top row first.
    Engine::RoutineHandle _routine;
};

} // namespace Corvane::UI::WeaponEvolution
