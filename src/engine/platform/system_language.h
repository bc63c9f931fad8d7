#pragma once

#include "engine/base/enum.h"

namespace Engine {

NAMED_ENUM(SystemLanguage, Arabic, Bulgarian, Chinese, ChineseSimplified, ChineseTraditional, Czech, Danish,
           Dutch, English, Finnish, French, German, Greek, Hebrew, Hindi, Hungarian, Indonesian, Italian,
           Japanese, Korean, Norwegian, Polish, Portuguese, Romanian, Russian, Spanish, Swedish, Thai,
           Turkish, Ukrainian, Vietnamese, Unknown)

}  // namespace Engine
