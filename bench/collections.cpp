// Saving and loading a collection, file included.

#include <benchmark/benchmark.h>

#include "core/data/data_values.h"
#include "core/files/files.h"
#include "core/references/references_container.h"
#include "core/registry/register.h"

namespace Qavo {
namespace {

// The two services that a collection needs, with `count` resources as design data.
void SetUpServices(int64_t count) {
  // Runs on each call, and the library may call a benchmark several times while it looks for an
  // iteration count.
  RegisterCore();
  auto design = std::make_shared<ReferenceResources>();
  for (int64_t i = 0; i < count; ++i) {
    const auto& resource = design->items.emplace_back(std::make_shared<ReferenceResource>());
    resource->id = fmt::format("resources.item{}", i);
    resource->defaultValue = i;
  }
  SceneObject* services = SceneObject::Create("Services");
  services->AddComponent<ReferencesContainer>()->collections.push_back(design);
  // The file entry takes its reference type from the design data, so the two cannot drift apart.
  services->AddComponent<Files>()->settings.push_back(
      {.path = "Resources.json", .referenceType = design->type});
}

void SaveOnce(DataResources& resources) {
  // Marked again before each save, since the loop saves the same untouched resources over and
  // over.
  resources.changed = true;
  resources.Save();
}

void SaveCollection(benchmark::State& state) {
  SetUpServices(state.range(0));
  DataResources resources;
  resources.Init();
  for (auto _ : state) SaveOnce(resources);
  state.SetComplexityN(state.range(0));
  // Takes the services away, so that the next call starts with only its own.
  Scene::Reset();
}

void LoadCollection(benchmark::State& state) {
  SetUpServices(state.range(0));
  DataResources saved;
  saved.Init();
  SaveOnce(saved);
  // A fresh object for each pass, so building and destroying it is timed too.
  for (auto _ : state) DataResources().LoadFile();
  state.SetComplexityN(state.range(0));
  Scene::Reset();
}

void Sizes(benchmark::internal::Benchmark* run) {
  // Sizes double, so linear work doubles its time from row to row and quadratic work takes four
  // times as long.
  run->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
}

BENCHMARK(SaveCollection)->Apply(Sizes);
BENCHMARK(LoadCollection)->Apply(Sizes);

}  // namespace
}  // namespace Qavo
