/*
 * Dresses characters in two ways. Customization draws numbers and loads meshes and materials whose
 * paths are built from them. CustomizationToon sorts the children of its root into slots by name,
 * shows one part per slot and puts one texture on the matching materials. The player's own choices
 * are kept, parts in the profile and the skin in Saves, while other characters get random ones.
 * The slots go to the hub as shared pointers, so its listeners work on the same objects.
 */
#include "battle/models/customization.h"

#include "battle/entities/shooter_services.h"
#include "core/files/saves.h"
#include "core/formats/text_format.h"
#include "core/registry/registry.h"
#include "engine/render/mesh/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "ui/hub.h"

namespace Qavo {
namespace {

// Not a modulo: an overshoot of any size lands on the opposite end. With 4 items, 4 and 6 give 0,
// while -1 and -3 give 3.
int Wrapped(int index, size_t count) {
  const int last = static_cast<int>(count) - 1;
  return index > last ? 0 : index < 0 ? last : index;
}

}  // namespace

void CustomizeSkin::Describe(Fields<CustomizeSkin>& fields) {
  fields.Optional("resourceMesh", &CustomizeSkin::resourceMesh)
      .Optional("resourceMaterial", &CustomizeSkin::resourceMaterial)
      .Required("skin", &CustomizeSkin::skin)
      .Optional("meshVariants", &CustomizeSkin::meshVariants);
}

void CustomizeSkin::Apply(int material, const std::string& meshesPath,
                          const std::string& materialsPath) const {
  // The + 1 keeps the last variant in the draw. The same number goes into both names, which pairs
  // each mesh with its own materials.
  const int variant = Random::Range(1, meshVariants + 1);
  skin->mesh = Resources::Load<Mesh>(fmt::format("{}{}_{:02}", meshesPath, resourceMesh, variant));
  skin->SetMaterial(Resources::Load<Material>(
      fmt::format("{}{}{}_{}", materialsPath, resourceMaterial, variant, material)));
}

void Customization::Describe(Fields<Customization>& fields) {
  fields.Required("skin", &Customization::skin)
      .Optional("materialVariants", &Customization::materialVariants)
      .Optional("meshesPath", &Customization::meshesPath)
      .Optional("materialsPath", &Customization::materialsPath);
}

void Customization::Start() {
  const int material = Random::Range(1, materialVariants + 1);
  for (const CustomizeSkin& part : skin) part.Apply(material, meshesPath, materialsPath);
}

void CustomizationSlot::Add(CustomizationItem item, bool current) {
  // The size before the push is the index that the new item is about to get: 2 when two are
  // already in.
  if (current) currentIndex = static_cast<int>(items.size());
  items.push_back(std::move(item));
}

void CustomizationSlot::Load() {
  // Without a profile the id is -1 as well, so the slot stays as it is.
  auto* profile = Instance<IProfile>();
  // A slot that was never stored keeps the part that the model came with.
  if (const int stored = profile ? profile->GetItemIdInSlot(parameter) : -1; stored >= 0) Set(stored);
}

void CustomizationSlot::Set(int index) {
  if (items.empty()) return Log::Error("Items count with parameter {0} is 0!", parameter);
  if (index == currentIndex) return;
  // The old part goes off before the new one comes on. In a slot with one item, Next(1) wraps from
  // 1 back to 0, and this order leaves that item showing.
  if (CurrentItem()) CurrentItem()->Activate(false);
  currentIndex = Wrapped(index, items.size());
  CurrentItem()->Activate(true);
  Log::Info("{0} set item {1}", parameter, currentIndex);
  if (auto* profile = isMine ? Instance<IProfile>() : nullptr)
    profile->SetItemIdToSlot(parameter, currentIndex);
}

void CustomizationToon::Describe(Fields<CustomizationToon>& fields) {
  fields.Optional("root", &CustomizationToon::root)
      .Optional("customizationParameters", &CustomizationToon::customizationParameters)
      .Optional("skins", &CustomizationToon::skins)
      .Optional("skinMaterial", &CustomizationToon::skinMaterial)
      .Optional("isMine", &CustomizationToon::isMine);
}

void CustomizationToon::Start() {
  Registry::AddSubscriber(StaticType::UI, this);
  // Init may already have been called from outside; filled slots are the sign of it.
  if (!Inited()) Init();
}

void CustomizationToon::Init() {
  slots.clear();
  for (const CustomizeType kind : customizationParameters) {
    const auto slot = std::make_shared<CustomizationSlot>(kind, isMine);
    for (SceneObject* part : Root().Children()) {
      const std::string name = ToLower(part->name);
      // The match ignores case and may be anywhere in the name, so a child that names two kinds
      // joins both slots. A part that is already active becomes the slot's current one.
      if (name.find(ToLower(NameOf(kind))) != std::string::npos) slot->Add({name, part}, part->ActiveSelf());
    }
    // Kinds without parts get no slot, so Load and Randomize below always have items to choose
    // from.
    if (!slot->Items().empty()) slots.push_back(slot);
  }
  for (const auto& slot : slots) isMine ? slot->Load() : slot->Randomize();
  if (!isMine) SetSkin(Random::Range(0, static_cast<int>(skins.size())));
  Hub::Send(Message::ItemsInited, {slots});
}

void CustomizationToon::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::NextSkin) NextSkin(Int(parameters));
}

void CustomizationToon::SetValues(const std::vector<Shared<Texture>>& textures, bool mine) {
  isMine = mine;
  skins.insert(skins.end(), textures.begin(), textures.end());
  Log::Info("{0} - set skins: {1}", Owner()->name, textures.size());
  const int saved = Saves::Get(SaveKey::Skin, 0);
  // A saved index that does not fit the textures passed in falls back to the first: with 4 of
  // them, both 4 and -1 give 0.
  SetSkin(saved >= 0 && saved < std::ssize(textures) ? saved : 0);
}

void CustomizationToon::SetSkin(int index) {
  if (skins.empty()) return Log::Error("{0} - Skins count is 0!", Owner()->name);
  // The index must lie within skins, since at throws otherwise.
  const Shared<Texture> texture = skins.at(index);
  // Hidden parts are included, so that one switched on later already wears the skin.
  for (auto* renderer : Root().GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
    for (size_t slot = 0; slot < renderer->SlotCount(); ++slot) {
      if (skinMaterial.empty() || renderer->SharedMaterial(slot)->name == skinMaterial)
        renderer->OwnMaterial(slot)->texture = texture;
    }
  }
  Log::Info("SkinSet");
  Hub::Send(Message::SkinSet, {texture});
  if (isMine) Saves::Set(SaveKey::Skin, index);
}

void CustomizationToon::NextSkin(int direction) {
  // Counts from its own position, which starts at -1, whatever skin is on. With 4 skins a first
  // step of 1 gives 0, and a first step of -1 gives -2, which wraps to 3.
  currentSkin = Wrapped(currentSkin + direction, skins.size());
  SetSkin(currentSkin);
}

}  // namespace Qavo
