#pragma once

#include <gtest/gtest.h>

#include "battle/assembly/units_loader.h"
#include "battle/register.h"
#include "core/types/page.h"
#include "drive/driver.h"
#include "engine/physics3d/physics.h"
#include "support/core_fixture.h"

namespace Qavo {

// The test arena, played through real input. It opens in the hangar.
class UnitsArena : public testing::Test {
 protected:
  UnitsArena() {
    game.Frames(3);
    Hub(Message::RequestPage, {Page::Base});
    game.Frames(2);
  }

  static void Hub(Message message, const Parameters& parameters = {}) {
    Registry::Reaction(StaticType::UI, message, parameters);
  }
  static UnitsLoader& Loader() { return *Instance<UnitsLoader>(); }

  // The yard, with nobody in it.
  void EnterYard() {
    Registry::Reaction(StaticType::SceneManager, Message::LoadLevelRequest, {"yard"});
    Loader().LeaveBattle();
    game.Frames(4);
  }
  // The yard, with the hangar's soldier as the player's unit.
  SceneObject* EnterBattle() {
    Hub(Message::ToBattle);
    game.Frames(6);
    return Loader().currentUnit;
  }

  // `changes` are fields of a template that extends the one at `path`.
  static SceneObject* Place(std::string_view path, Vec3 position = Vec3(0), std::string_view changes = "") {
    return Testing::FromJson(fmt::format(R"({{"extends": "{}", "position": [{}, {}, {}]{}{}}})", path,
                                         position.x, position.y, position.z, changes.empty() ? "" : ", ",
                                         changes));
  }

  // How far the object goes while the keys are held.
  Vec3 Travel(const SceneObject* object, const std::vector<std::string>& keys, double seconds) {
    const Vec3 from = object->Position();
    for (const std::string& key : keys) game.Run(fmt::format("keydown \"{}\"", key));
    game.Wait(seconds);
    const Vec3 way = object->Position() - from;
    for (const std::string& key : keys) game.Run(fmt::format("keyup \"{}\"", key));
    return way;
  }

  template <class Condition>
  [[nodiscard]] bool Until(Condition condition, double seconds) {
    for (const double end = Time::Now() + seconds; !condition() && Time::Now() < end;) game.Frames();
    return condition();
  }

  Drive::Driver game{{"arena", &RegisterBattle}};
};

// For what needs neither a scene nor services.
class UnitsTest : public Testing::CoreTest {
 protected:
  UnitsTest() { RegisterBattle(); }
};

// Degrees to the right of +z, in -180..180.
inline float Heading(Vec3 way) { return std::atan2(way.x, way.z) * kRadToDeg; }

}  // namespace Qavo
