/*
 * Maps each kind of recipe to its function in a table whose static storage keeps the returned span
 * valid.
 */
#include "art_baker.h"
#include "baker.h"
#include "bundle_baker.h"
#include "maze_baker.h"
#include "model_baker.h"
#include "sound/sound_baker.h"

namespace Bake {
namespace {

// Adapts BakeModel, which takes separate paths and returns its inputs, to the signature the table
// needs.
void BakeModelJob(Job& job) {
  std::filesystem::create_directories(std::filesystem::absolute(job.output).parent_path());
  job.inputs.merge(BakeModel(job.recipe, job.output, job.roots));
}

}  // namespace

std::span<const Baker> Bakers() {
  static constexpr Baker kBakers[] = {
      {"art", &BakeArt},        {"bundle", &BakeBundle}, {"maze", &BakeMazes},
      {"model", &BakeModelJob}, {"sound", &BakeSound},
  };
  return kBakers;
}

}  // namespace Bake
