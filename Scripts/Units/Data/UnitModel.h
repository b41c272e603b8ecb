#pragma once

#include "Engine/Core/DataAsset.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Strategies/Input/InputType.h"

namespace Corvane::UI::Health {
class AttachedHealthBar;
}

namespace Corvane::Units::Data {

/// A model whose units take less from physical hits.
class IArmoredModel {
public:
    virtual ~IArmoredModel() = default;
    virtual float Armor() const = 0;
};

/// What every unit has, ship or building.
class UnitModel : public Engine::DataAsset {
public:
    Engine::Sprite icon;
    Strategies::Input::InputType inputType = Strategies::Input::InputType::Joystick;
    float detectionRadius = 0.0f;
    float firePrediction = 0.0f; ///< How well its cannons lead a moving target, 0..1.
    Engine::Template<UI::Health::AttachedHealthBar> healthBarPrefabOverride;
};

} // namespace Corvane::Units::Data
