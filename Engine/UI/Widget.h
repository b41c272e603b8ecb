#pragma once

#include "Engine/UI/RectTransform.h"

namespace Engine {

/// A component that lives on a rectangle of the interface.
class Widget : public Component {
public:
    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }
};

} // namespace Engine
