/*
 * Runs the bars over a unit: a WorldFollower places them, materials on the fillers draw the tick
 * lines, and PopScale animates appearing and vanishing. Construct comes first, since Init,
 * SetParams and Show use the follower it creates. The crew bar's filler and holder may be absent,
 * and the methods for them then do nothing.
 */
#include "Scripts/UI/Health/AttachedHealthBar.h"

#include "Engine/Render/Material.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/Effects/GoldShineFrame.h"
#include "Scripts/UI/PopScale.h"
#include "Scripts/UISystem/Screens/ScreenManager.h"

namespace Corvane::UI::Health {

using namespace Engine;

namespace {

constexpr ShaderProperty LinesCountId = "_LinesCount";
constexpr ShaderProperty LinesColor0Id = "_Color0";
constexpr ShaderProperty LinesColor1Id = "_Color1";

// A bar that would need this many lines counts in a larger unit instead.
constexpr float MaxLines = 25.0f;
constexpr float FirstLineWorth = 100.0f;
constexpr float LineWorthFactor = 5.0f;

} // namespace

void AttachedHealthBar::Construct(UISystem::Screens::ScreenManager& screenManager) {
    // A repeated call keeps the existing follower, and with it the target and offset.
    if (!_follower) {
        _follower.emplace(GetRectTransform(), screenManager);
    }
}

void AttachedHealthBar::Init(Ref<Transform> target, float maxHP) {
    SetTickLines(*barFiller, maxHP);
    _follower->SetTarget(target, _followOffset);
    UpdateMovement();
}

void AttachedHealthBar::InitCrewBar(float maxCrew) {
    if (crewBarFiller) {
        SetTickLines(*crewBarFiller, maxCrew);
    }
}

void AttachedHealthBar::SetTickLines(Image& filler, float maximum) const {
    size_t band = 1;
    float lineWorth = FirstLineWorth;
    // A line is worth 100 up to a maximum of 2499. At 2500 it is worth 500, which leaves 5 lines
    // and takes the colour at index 2; the next step is at 12500. The size test stops the band at
    // the last colour, however large the maximum.
    while (band + 1 < linesColors.size() && maximum > lineWorth * MaxLines - 1.0f) {
        ++band;
        lineWorth *= LineWorthFactor;
    }
    // Other images may draw with the same material, so this bar's count and colours go into a
    // copy.
    const MaterialPtr material = filler.GetMaterial()->Copy();
    material->SetFloat(LinesCountId, maximum / lineWorth);
    material->SetColor(LinesColor0Id, linesColors[0]);
    material->SetColor(LinesColor1Id, linesColors[band]);
    filler.SetMaterial(material);
}

void AttachedHealthBar::SetParams(Vector3 offset, float scale) {
    // Stored as well as passed on, because Init and Show give the follower this field again.
    // SetParams may therefore come before or after Init.
    _followOffset = {offset.x, offset.y};
    _follower->SetOffset(_followOffset);
    container->SetLocalScale(Vector3::One * scale);
}

void AttachedHealthBar::Show(bool immediately) {
    // A repeated call does not restart the animation. The flag starts out true, so Show does
    // nothing until the bar has been hidden once.
    if (std::exchange(_isVisible, true)) {
        return;
    }
    SetDrawn(true);
    // A hidden bar is not moved, so it would slide in from wherever it was last seen.
    _follower->SetTarget(_follower->Target(), _followOffset);
    if (immediately) {
        PopScale::Settle(GetTransform());
    } else {
        PopScale::In(GetTransform());
    }
}

void AttachedHealthBar::Hide(bool immediately) {
    if (!std::exchange(_isVisible, false)) {
        return;
    }
    if (immediately) {
        PopScale::Settle(GetTransform());
        SetDrawn(false);
    } else {
        // The bar stays drawn until the animation ends, although IsVisible is already false.
        PopScale::Out(GetTransform(), {this, [this] { SetDrawn(false); }});
    }
}

void AttachedHealthBar::SetDrawn(bool isDrawn) {
    // With a canvas, drawing stops but the object stays active; without one, the whole object is
    // switched off.
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) {
        canvas->SetEnabled(isDrawn);
    } else {
        GetGameObject().SetActive(isDrawn);
    }
}

void AttachedHealthBar::UpdateSecondaryBar(float fillAmount, bool showRedIndicator) {
    if (!crewBarFiller) {
        return;
    }
    // Taken once, before the first tint; read later, it could be the red of the indicator.
    if (!_originalCrewBarColor) {
        _originalCrewBarColor = crewBarFiller->GetColor();
    }
    crewBarFiller->SetFillAmount(fillAmount);
    crewBarFiller->SetColor(showRedIndicator ? Color::Red : *_originalCrewBarColor);
}

void AttachedHealthBar::ShowMainBarLayer(bool show) {
    mainBarHolder->SetActive(show);
}

void AttachedHealthBar::ShowSecondaryBarLayer(bool show) {
    if (crewBarHolder) {
        crewBarHolder->SetActive(show);
    }
}

void AttachedHealthBar::SetCrewEliteState(bool isElite) {
    // The frame is made the first time a crew is elite and then only toggled, as each Attach would
    // add another child.
    if (isElite && !_crewEliteFrame && crewBarHolder) {
        _crewEliteFrame = Effects::GoldShineFrame::Attach(RectTransform::Of(*crewBarHolder), "GoldShineFrame");
    }
    if (_crewEliteFrame) {
        _crewEliteFrame->SetVisible(isElite);
    }
}

} // namespace Corvane::UI::Health
