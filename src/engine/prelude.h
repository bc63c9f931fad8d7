#pragma once

// What nearly every file needs. It is precompiled, so an addition here rebuilds everything.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/parameters.h"
#include "engine/base/random.h"
#include "engine/base/signal.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

// The framework and the games use the engine's names freely, and hide those they define themselves.
namespace Qavo {
using namespace Engine;
}
