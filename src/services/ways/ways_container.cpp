/*
 * Keeps the list of the scene's ways and rebuilds it whenever a message says that they may have
 * changed. An index is therefore good only until the next Collect.
 */
#include "services/ways/ways_container.h"

#include "core/helpers/random_helpers.h"
#include "core/types/page.h"

namespace Qavo {

void WaysContainer::Start() {
  Registry::AddSubscriber(StaticType::SceneManager, this);
  Collect();
}

void WaysContainer::OnDestroyed() {
  StaticBehaviour::OnDestroyed();
  Registry::RemoveSubscriber(StaticType::SceneManager, this);
}

void WaysContainer::Reaction(Message message, const Parameters& parameters) {
  // The page is read only for SetPage, the message that carries one.
  if (message == Message::LevelLoaded ||
      (message == Message::SetPage && parameters.Get<Page>() == Page::Battle))
    Collect();
}

Way* WaysContainer::GetRandom() { return RandomElement(ways); }

Way* WaysContainer::GetByIndex(int index) {
  return index >= 0 && index < std::ssize(ways) ? ways[index].Get() : nullptr;
}

void WaysContainer::Collect() {
  ways.clear();
  // A tagged object without a Way gets one with the default mode.
  for (SceneObject* object : Scene::FindAllWithTag("Way")) ways.push_back(object->GetOrAddComponent<Way>());
}

}  // namespace Qavo
