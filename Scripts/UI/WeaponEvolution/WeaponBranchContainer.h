#pragma once

#include "Scripts/UI/WeaponEvolution/WeaponEvolutionItem.h"

namespace Corvane::UI::WeaponEvolution {

/// The lines from one cell to each cell of the row above.
using LineRow = std::array<Engine::Ref<Engine::GameObject>, SlotsPerLevel>;

/// One row of the evolution tree, with the lines that lead up from it. Those fade with the row they lead to.
class WeaponBranchContainer final : public Engine::Widget {
public:
    std::array<Engine::Ref<WeaponEvolutionItem>, SlotsPerLevel> slots;
    std::array<LineRow, SlotsPerLevel> lines;
    std::array<LineRow, SlotsPerLevel> progressLines; ///< Take their place on the way to the selected weapon.
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::CanvasGroup> linesCanvasGroup;
    Engine::Ref<Engine::GameObject> rootBackground; ///< Marks the row of the weapon that the player owns.

    void Init(const Level& models, const Level& nextModels, const CannonModel& selectedModel,
              const WeaponEvolutionItem::ClickHandler& onClick) const;

    bool IsVisible() const { return _isVisible; }
    void FadeIn(float duration);
    void FadeOut(float duration, const Engine::Callback<>& onComplete);
    void SetAlpha(float alpha);
    void SetLinesAlpha(float alpha) const;
    void SetRootBackground() const { rootBackground->SetActive(true); }

    /// The row below, if any.
    void SetPreviousContainer(Engine::Ref<WeaponBranchContainer> container) { _previousContainer = container; }

private:
    Engine::Routine Fade(bool isIn, float duration, Engine::Callback<> onComplete);

    Engine::Ref<WeaponBranchContainer> _previousContainer;
    bool _isVisible = false;
};

} // namespace Corvane::UI::WeaponEvolution
