#pragma once

#include "Engine/UI/Widget.h"
#include "Scripts/UI/WeaponEvolution/EvolutionLevels.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Material;
} // namespace Engine

namespace Corvane::UI {
class AngularShakeTween;
}

namespace Corvane::UI::WeaponEvolution {

/// One cell of the evolution tree. It is grey when its weapon is more than a step away.
class WeaponEvolutionItem final : public Engine::Widget {
public:
    using ClickHandler = Engine::Callback<WeaponEvolutionItem&>;

    Engine::Ref<Engine::Image> icon; ///< Its material is copied, for itself and bg.
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Image> frame;
    Engine::Ref<Engine::Image> typeIcon;
    Engine::Ref<Engine::Image> selected; ///< May be absent.
    Engine::Ref<Engine::GameObject> content;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<AngularShakeTween> shakeTween;

    void Init(const CannonModel& model, const ClickHandler& onClick);
    void SetEmpty();

    /// Null for an empty cell.
    const CannonModel* Model() const { return _model; }
    bool CanEvolve() const { return _canEvolve; }

    void SetSelected(bool isSelected) const;
    void SetInteractable(bool isInteractable) const;
    void SetCanEvolve(bool canEvolve);
    void SetShakeEnabled(bool isEnabled, float delay = 0.0f) const;

private:
    void Awake() override;

    void SetFilled(bool isFilled) const;

    const CannonModel* _model = nullptr;
    bool _canEvolve = false;
    ClickHandler _onClick;
    std::shared_ptr<Engine::Material> _contentMat;
};

} // namespace Corvane::UI::WeaponEvolution
