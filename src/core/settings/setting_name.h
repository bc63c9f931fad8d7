#pragma once

#include "engine/base/enum.h"

namespace Qavo {

// Names of the tunable numbers held by Settings.
NAMED_ENUM(SettingName, None = -1, HP = 0, Duration = 1, Damage = 2, RPM = 3, AttackAngle = 4,
           AttackLength = 5, Speed = 6, Accelerate = 7, Scope = 8, Cage = 9, Spending = 10, Reduction = 11,
           AngularSpeed = 12, Mass = 13, CriticalStrike = 14, Armor = 15, Count = 16, Fuel = 17,
           Cooldown = 18, Jump = 19, Radius = 20, Ammunition = 21, Scatter = 22, LifeTime = 23, Recoil = 24,
           Zoom = 25, FocalLength = 26, ScatterDegree = 27, ScatterTime = 28, Weight = 29, Turn = 30,
           Earning = 31, OfflineEarning = 32, Discount = 33, ExchangeCourse = 34);

}  // namespace Qavo
