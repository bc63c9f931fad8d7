#pragma once

#include "engine/prelude.h"
