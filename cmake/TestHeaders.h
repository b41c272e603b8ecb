#pragma once

#include "cmake/EngineHeaders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
