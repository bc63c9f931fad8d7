#pragma once

#include "core/messages/bus.h"
#include "core/types/equipment_types.h"
#include "engine/prelude.h"

namespace Engine {
class SkinnedMeshRenderer;
class Texture;
}  // namespace Engine

namespace Qavo {

// One skinned mesh of a character, and the names of its variants.
struct CustomizeSkin {
  static void Describe(Fields<CustomizeSkin>& fields);
  // Draws mesh 3, say, and loads "head_03" with the material "head3_<material>".
  void Apply(int material, const std::string& meshesPath, const std::string& materialsPath) const;

  std::string resourceMesh = "head";
  std::string resourceMaterial = "head";
  Handle<SkinnedMeshRenderer> skin;
  int meshVariants = 1;
};

// A random look: any mesh for each skin, and one material variant for them all.
class Customization : public Component {
 public:
  static void Describe(Fields<Customization>& fields);

  std::vector<CustomizeSkin> skin;
  int materialVariants = 10;
  std::string meshesPath = "Custom/Meshes/";
  std::string materialsPath = "Custom/Materials/";

 private:
  void Start() override;
};

// One alternative part of an outfit.
struct CustomizationItem {
  void Activate(bool value) const {
    if (transform) transform->SetActive(value);
  }

  std::string name;
  Handle<SceneObject> transform;
};

class ICustomizationSlot {
 public:
  virtual ~ICustomizationSlot() = default;
  // Null while none is chosen.
  virtual const CustomizationItem* CurrentItem() const = 0;
  virtual CustomizeType Parameter() const = 0;
  virtual const std::vector<CustomizationItem>& Items() const = 0;
  virtual void Next(int direction) = 0;
  virtual void Randomize() = 0;
  // The choice that the profile holds.
  virtual void Load() = 0;
};

// As ItemsInited carries them.
using CustomizationSlots = std::vector<Shared<ICustomizationSlot>>;

// The parts of one kind, of which one shows. The player's own stores its choice in the profile.
class CustomizationSlot : public SharedObject, public ICustomizationSlot {
 public:
  CustomizationSlot(CustomizeType kind, bool mine) : parameter(kind), isMine(mine) {}

  const CustomizationItem* CurrentItem() const override {
    return currentIndex < 0 ? nullptr : &items[currentIndex];
  }
  CustomizeType Parameter() const override { return parameter; }
  const std::vector<CustomizationItem>& Items() const override { return items; }
  void Next(int direction) override { Set(currentIndex + direction); }
  void Randomize() override { Set(Random::Range(0, static_cast<int>(items.size()))); }
  void Load() override;
  // An index beyond either end wraps to the other.
  void Set(int index);
  void Add(CustomizationItem item, bool current);

 private:
  CustomizeType parameter;
  bool isMine;
  std::vector<CustomizationItem> items;
  int currentIndex = -1;
};

// A chosen look. Children whose names contain a kind ("head: beret") are that kind's parts. It sends the hub
// ItemsInited [CustomizationSlots] and SkinSet [texture], and hears NextSkin [direction].
class CustomizationToon : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<CustomizationToon>& fields);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  void Init();
  bool Inited() const { return !slots.empty(); }
  // Adds the textures, and puts on the saved one.
  void SetValues(const std::vector<Shared<Texture>>& textures, bool mine);
  void SetSkin(int index);
  void NextSkin(int direction);

  Handle<SceneObject> root;  // by default its own object
  std::vector<CustomizeType> customizationParameters{CustomizeType::Head, CustomizeType::Body,
                                                     CustomizeType::Extra, CustomizeType::Legs};
  std::vector<Shared<Texture>> skins;
  std::string skinMaterial;  // when set, only materials of this name take the skin: the cloth, not the face
  bool isMine = false;

  CustomizationSlots slots;

 private:
  void Start() override;
  SceneObject& Root() const { return root ? *root : *Owner(); }

  int currentSkin = -1;  // of NextSkin alone
};

}  // namespace Qavo
