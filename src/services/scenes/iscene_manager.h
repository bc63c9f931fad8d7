#pragma once

#include <string>
#include <vector>

#include "core/interfaces/entity.h"
#include "core/registry/static_type.h"
#include "engine/prelude.h"

namespace Qavo {

// Knows the game's maps. Ask for one with Message::LoadLevelRequest [scene name, asynchronous].
class ISceneManager {
 public:
  static constexpr StaticType kKey = StaticType::SceneManager;
  virtual ~ISceneManager() = default;

  virtual bool InBattle() = 0;
  // Of the scene loaded last; the first map until then.
  virtual IMapEntity* CurrentMap() = 0;
  virtual std::vector<IMapEntity*> Maps() = 0;
  // The path of an available battle map; empty when there is none.
  virtual std::string GetRandomMap() = 0;
  virtual std::vector<IMapEntity*> GetMapsByType(MapType type) = 0;
};

}  // namespace Qavo
