/*
 * Routes the breaking of props by id, so that in a match a prop breaks on the dispatcher's answer
 * and not on the request. A request checks that the id is known and sends a message; the matching
 * receive message then looks the object up again and breaks it. Objects must add themselves before
 * either step can find them. Both containers hold handles only, so an entry may outlive its
 * object.
 */
#include "battle/combat/crashable_containers.h"

#include "core/interfaces/entity.h"

namespace Qavo {

namespace {

// The map is read from the parameters only for LevelLoaded, as other messages carry other things.
bool IsHangarLoaded(Message message, const Parameters& parameters) {
  const auto* map = message == Message::LevelLoaded ? parameters.Get<IMapEntity>() : nullptr;
  return map && map->GetMapType() == MapType::Hangar;
}

// Null for an id that was never added and for an object destroyed since.
template <class T>
T* Lookup(const std::map<int, Handle<T>>& objects, int id) {
  const auto found = objects.find(id);
  return found == objects.end() ? nullptr : found->second.Get();
}

void WarnOfUnknown(int id) {
  Log::Warning("Crashable Container does not contain crashable object id '{0}'", id);
}

}  // namespace

void CrashableContainerSingle::Start() { Registry::AddSubscriber(StaticType::UI, this); }

void CrashableContainerSingle::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::DestroyObjectReceive) DestroyReceive(Int(parameters));
  if (message == Message::ToHangar) Restore();
  // Forgetting comes with the hangar's own load, after ToHangar has had its chance to restore the
  // props.
  if (IsHangarLoaded(message, parameters)) objects.clear();
}

// The id -1 marks a prop without an id and is refused. A second object with the same id replaces
// the first.
void CrashableContainerSingle::AddCrashableObject(ICrashable* object) {
  if (object->Id() == -1)
    return Log::Error("Crashable object '{0}' has '-1' id!!! Recalculate id!", object->Name());
  objects[object->Id()] = object;
}

ICrashable* CrashableContainerSingle::Find(int id) const {
  ICrashable* object = Lookup(objects, id);
  if (!object) WarnOfUnknown(id);
  return object;
}

void CrashableContainerSingle::DestroyReceive(int id) {
  if (ICrashable* object = Find(id)) object->Death();
}

void CrashableContainerSingle::Restore() {
  for (const auto& [id, object] : objects)
    if (object) object->Restore();
}

// The links run both ways: the first lets this container's requests reach the dispatcher, the
// second brings the dispatcher's answers to Reaction. The base class adds the UI messages.
void CrashableContainer::Start() {
  AddSubscriber(Instance(StaticType::NetEventsDispatcher));
  Registry::AddSubscriber(StaticType::NetEventsDispatcher, this);
  CrashableContainerSingle::Start();
}

// Nothing breaks here; Death follows when DestroyObjectReceive arrives with the id.
bool CrashableContainer::DestroyRequest(int id) {
  if (!Find(id)) return false;
  Log::Info("Crashable Container contains crashable object id '{0}'", id);
  Event(Message::DestroyObjectRequest, {id});
  return true;
}

void FracturedContainer::Start() {
  if (IStatic* dispatcher = Instance(StaticType::NetEventsDispatcher)) {
    AddSubscriber(dispatcher);
    dispatcher->AddSubscriber(this);
  }
}

void FracturedContainer::Reaction(Message message, const Parameters& parameters) {
  // The point is fetched by type, but force and radius are both floats and are told apart by
  // order, so force must come before radius, as in ExplosionRequest.
  if (message == Message::FracturedReceive)
    ExplosionReceive(Int(parameters), parameters.Get<Vec3>(), parameters.Get<float>(0),
                     parameters.Get<float>(1));
  if (IsHangarLoaded(message, parameters)) objects.clear();
}

void FracturedContainer::AddFracturedObject(IFractured* object) {
  if (object->Id() == -1)
    return Log::Error("Fractured object '{0}' has '-1' id!!! Recalculate id!", object->Name());
  objects[object->Id()] = object;
}

bool FracturedContainer::ExplosionRequest(int id, Vec3 point, float force, float radius) {
  if (!Lookup(objects, id)) {
    Log::Warning("Fractured Container does not contain Fractured object id '{0}'", id);
    return false;
  }
  Log::Info("Fractured Container contains Fractured object id '{0}'", id);
  Event(Message::FracturedRequest, {id, point, force, radius});
  return true;
}

void FracturedContainer::ExplosionReceive(int id, Vec3 point, float force, float radius) {
  IFractured* object = Lookup(objects, id);
  if (!object) return WarnOfUnknown(id);
  object->Explode(point, force, radius, /*sound=*/false, /*explosionPrefabs=*/true, /*alsoFree=*/false,
                  /*checkStructure=*/true);
}

}  // namespace Qavo
