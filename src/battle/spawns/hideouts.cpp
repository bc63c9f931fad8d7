/*
 * Places random cover on a map. At start the container sorts the hideouts that suit the map's
 * themes by size, while the spawners join their groups. On a Spawn message a spawner rolls its
 * chance and asks the container, which checks the group's limit, draws a size and creates a random
 * hideout of that size.
 */
#include "battle/spawns/hideouts.h"

#include "core/helpers/random_helpers.h"
#include "services/scenes/iscene_manager.h"

namespace Qavo {

void Hideouts::Describe(Fields<Hideouts>& fields) {
  fields.Base<ResourcesContainer>()
      .Optional("hideouts", &Hideouts::hideouts)
      .Optional("groups", &Hideouts::groups);
}

// Not on creation: the scenes service learns of a new map only once that map's objects exist.
void Hideouts::Start() {
  auto* scenes = Instance<ISceneManager>();
  const IMapEntity* map = scenes ? scenes->CurrentMap() : nullptr;
  // Without a scenes service or a current map the list is empty, and only Common hideouts are
  // kept.
  const std::vector<MapTheme> themes = map ? map->Themes() : std::vector<MapTheme>();
  for (const Hideout& hideout : hideouts) {
    if (hideout.theme == MapTheme::Common || std::ranges::count(themes, hideout.theme) > 0)
      sortedHideouts[hideout.size].push_back(hideout.id);
  }
}

HideoutsGroup& Hideouts::GroupAt(int number) {
  // Grows the list on demand: with two groups, number 4 makes it five. Growing can move the groups
  // in memory, so a reference returned earlier must not be kept across calls.
  if (number >= std::ssize(groups)) groups.resize(number + 1);
  return groups[number];
}

void Hideouts::AddSpawnerToGroup(IHideoutSpawner* spawner) {
  // A negative number means no group.
  if (spawner->Group() >= 0) GroupAt(spawner->Group()).AddSpawner(spawner);
}

SceneObject* Hideouts::Instantiate(const IHideoutSpawner& spawner) {
  // Group 0 takes members like the others but is not limited: the CanSpawn check starts at 1.
  if (spawner.Group() > 0 && !GroupAt(spawner.Group()).CanSpawn()) return nullptr;
  const auto sized = sortedHideouts.find(spawner.RandomSize());
  // A size gets an entry only along with its first hideout, so a list that is found is not empty
  // and the random pick has something to choose from. For a size with none, nothing is placed.
  if (sized == sortedHideouts.end()) return nullptr;
  return InstantiateResource(RandomElement(sized->second), spawner.Position(), spawner.Rotation());
}

void HideoutSpawner::Describe(Fields<HideoutSpawner>& fields) {
  fields.Optional("group", &HideoutSpawner::group)
      .Optional("sizes", &HideoutSpawner::sizes)
      .Optional("probability", &HideoutSpawner::probability);
}

void HideoutSpawner::Start() {
  if (auto* hideouts = Instance<IHideouts>()) hideouts->AddSpawnerToGroup(this);
}

void HideoutSpawner::Reaction(Message message, const Parameters&) {
  if (message == Message::Spawn) Spawn();
}

HideoutSize HideoutSpawner::RandomSize() const { return RandomElement(sizes); }

void HideoutSpawner::Spawn() {
  auto* hideouts = Instance<IHideouts>();
  // The draw is made on each Spawn message. With a probability of 0.25, a draw of 0.2 goes on and
  // 0.3 stops.
  if (Random::Fraction() > probability || !hideouts) return;
  // The cover becomes a sibling of the spawner, not its child. A null result, from a full group or
  // a size without hideouts, is passed over.
  if (SceneObject* cover = hideouts->Instantiate(*this)) cover->SetParent(Owner()->Parent());
}

}  // namespace Qavo
