#pragma once

#include "engine/base/enum.h"

namespace Engine {

// Localization files store these numbers, so they never change; a new language takes the next free one.
NAMED_ENUM(SystemLanguage, Afrikaans = 0, English = 10, French = 14, German = 15, Italian = 21, Japanese = 22,
           Korean = 23, Portuguese = 28, Russian = 30, Spanish = 34, Thai = 36, Turkish = 37,
           ChineseSimplified = 40, Unknown = 50, Arabic = 51, Bulgarian = 52, ChineseTraditional = 53,
           Czech = 54, Danish = 55, Dutch = 56, Finnish = 57, Greek = 58, Hebrew = 59, Hindi = 60,
           Hungarian = 61, Indonesian = 62, Norwegian = 63, Polish = 64, Romanian = 65, Swedish = 66,
           Ukrainian = 67, Vietnamese = 68);

}  // namespace Engine
