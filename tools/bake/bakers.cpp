#include "baker.h"
#include "bundle_baker.h"
#include "sound/sound_baker.h"

namespace Bake {

std::span<const Baker> Bakers() {
  static constexpr Baker kBakers[] = {
      {"bundle", &BakeBundle},
      {"sound", &BakeSound},
  };
  return kBakers;
}

}  // namespace Bake
