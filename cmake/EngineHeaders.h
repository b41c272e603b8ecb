#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Enum.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Task.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scene/Time.h"
#include "Engine/Scene/Transform.h"
#include "cmake/StandardHeaders.h"
