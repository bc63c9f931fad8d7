/*
 * Measures the physics step for a crowded town and the baking of its navigation mesh. Both
 * benchmarks build the same town of boxes first and reset the scene at the end. The crowd
 * benchmark steers its walkers towards moving goals with the timer paused, so that only the scene
 * step counts, and reports how many trigger contacts began per step.
 */
#include "engine/physics3d/physics.h"

#include <benchmark/benchmark.h>

#include "engine/install.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/prelude.h"

namespace {

using namespace Engine;

constexpr int kTeams = 10;
constexpr float kTownSize = 300;

struct Attacker : Component, IContactListener {
  void OnTriggerEnter(Collider&) override { ++enters; }
  // Shared by all attackers, so it must be set to zero before each measured run.
  static inline int64_t enters = 0;
};

void BuildTown() {
  Install();
  Scene::Reset();
  auto addBox = [](Vec3 center, Vec3 size) {
    auto* box = SceneObject::Create("Box")->AddComponent<BoxCollider>();
    box->center = center;
    box->size = size;
  };
  // The top of the ground lies at y = 0, where the houses and props stand.
  addBox({0, -0.5f, 0}, {kTownSize, 1, kTownSize});
  // 64 blocks, 36 apart, with centres from -126 to 126. Each has a house and a ring of eight
  // props, which with the ground makes 577 boxes.
  for (int x = -4; x < 4; ++x) {
    for (int z = -4; z < 4; ++z) {
      const Vec3 block = Vec3(x + 0.5f, 0, z + 0.5f) * 36.f;
      addBox(block + Vec3(0, 4, 0), {12, 8, 12});
      for (int prop = 0; prop < 8; ++prop)
        addBox(block + Euler(0, prop * 45, 0) * Vec3(0, 0.5f, 10), Vec3(1));
    }
  }
}

// One physics step of a town where half the walkers roam alone and half run in ten crowds, which cross.
void PhysicsCrowd(benchmark::State& state) {
  BuildTown();
  Resources::Mount(MemorySource({{"Physics.json", R"({"class": "PhysicsSettings",
      "only": {"Neutral": ["Default"], "Team_*": ["Neutral", "Team_*"]}})"}}));
  std::vector<std::string> layers{"Default", "Neutral", "Unit"};
  for (int team = 0; team < kTeams; ++team) layers.push_back(fmt::format("Team_{}", team));
  Layers::Declare(layers);

  const int count = static_cast<int>(state.range(0));
  // Where walker i should be at the current scene time. The first half are crowd members: of 1500
  // walkers, 0 to 749 form ten crowds of 75.
  auto goal = [&](int i) {
    const bool alone = i >= count / 2;
    const auto turn = static_cast<float>(Time::Now()) * 5;
    // The place within the crowd, a sunflower spiral that fills a disc evenly. Member 74 stands
    // sqrt(37), about 6.1, from the middle.
    const Vec3 spiral =
        Euler(0, static_cast<float>(i / kTeams) * 137.5f, 0) * kForward * std::sqrt(i / kTeams * 0.5f);
    // Crowds circle at radius 80, odd ones against even ones, so they meet. Using the parity of i
    // for this works because kTeams is even; otherwise one crowd would split in two directions.
    if (!alone) return Euler(0, i % kTeams * 36.f + (i % 2 ? turn : -turn), 0) * kForward * 80.f + spiral;
    // A fixed home within 140 of the centre on each axis. With the circle of 7 around it, the goal
    // stays on the ground, which ends at 150.
    const Vec3 home(Repeat(i * 0.7549f, 1) - 0.5f, 0, Repeat(i * 0.5698f, 1) - 0.5f);
    return home * (kTownSize - 20) + Euler(0, turn * 4 + i, 0) * kForward * 7.f;
  };
  std::vector<Rigidbody*> walkers;
  for (int i = 0; i < count; ++i) {
    SceneObject *unit = SceneObject::Create("Unit"), *reach = SceneObject::Create("Reach", unit);
    unit->SetPosition(goal(i));
    unit->SetLayer(i < count / 2 ? "Unit" : "Neutral");
    // Team_0 is entry 3 of `layers`, after the three fixed names.
    reach->SetLayer(i < count / 2 ? layers[3 + i % kTeams] : "Neutral");
    unit->AddComponent<CapsuleCollider>()->center = kUp;
    walkers.push_back(unit->AddComponent<Rigidbody>([](Rigidbody& body) { body.isWalker = true; }));
    auto* sphere = reach->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 2;
    reach->AddComponent<Attacker>();
  }

  Attacker::enters = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < count; ++i) {
      // Speed is five times the distance left, without height: 1 unit away gives 5, and from 2
      // units on the limit of 10 holds.
      const Vec3 way = (goal(i) - walkers[i]->Owner()->Position()) * Vec3(5, 0, 5);
      walkers[i]->velocity = ClampLength(way, 10);
    }
    state.ResumeTiming();
    Scene::Step(Time::PhysicsDelta());
  }
  state.counters["enters"] = benchmark::Counter(Attacker::enters, benchmark::Counter::kAvgIterations);
  // Scene, mounted settings and layers are global, so they are cleared for the next size.
  Scene::Reset();
  Resources::UnmountAll();
  Layers::Declare({});
}
BENCHMARK(PhysicsCrowd)->Arg(1500)->Arg(6000)->Iterations(1000)->Unit(benchmark::kMillisecond);

void NavigationBake(benchmark::State& state) {
  BuildTown();
  auto* surface = SceneObject::Create("Navigation")->AddComponent<NavMeshSurface>();
  for (auto _ : state) {
    surface->Bake();
    benchmark::DoNotOptimize(surface->Ground());
  }
  Scene::Reset();
}
// Counts processor time of the whole process, so work on other threads is included.
BENCHMARK(NavigationBake)->Iterations(3)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
