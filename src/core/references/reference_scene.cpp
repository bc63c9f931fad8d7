#include "core/references/reference_scene.h"

#include "core/references/dictionary_form.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace Qavo {

void ReferenceScene::Describe(Fields<ReferenceScene>& fields) {
  fields.Base<Reference>()
      .Optional("description", &ReferenceScene::description)
      .Optional("picture", &ReferenceScene::picture)
      .Optional("path", &ReferenceScene::path)
      .Optional("themes", &ReferenceScene::themes)
      .Optional("isBattle", &ReferenceScene::isBattle)
      .Optional("mapType", &ReferenceScene::mapType)
      .Optional("isAvailable", &ReferenceScene::isAvailable)
      .Optional("location", &ReferenceScene::location);
}

Shared<Sprite> ReferenceScene::IconSprite() const { return Resources::Load<Sprite>(icon); }
Shared<Sprite> ReferenceScene::PictureSprite() const { return Resources::Load<Sprite>(picture); }

Json ReferenceScene::Serialize() const {
  Json dictionary = Reference::Serialize();
  dictionary.Set("description", description);
  dictionary.Set("path", path);
  dictionary.Set("picture", picture);
  dictionary.Set("isBattle", isBattle);
  dictionary.Set("mapType", EnumNumber(mapType));
  dictionary.Set("isAvailable", isAvailable);
  dictionary.Set("location", location);
  return dictionary;
}

void ReferenceScene::Deserealize(const Json& dictionary) {
  Reference::Deserealize(dictionary);
  description = Extract<std::string>(dictionary, "description");
  path = Extract<std::string>(dictionary, "path");
  picture = Extract<std::string>(dictionary, "picture");
  isBattle = Extract<bool>(dictionary, "isBattle");
  mapType = ExtractEnumNumber<MapType>(dictionary, "mapType");
  isAvailable = Extract<bool>(dictionary, "isAvailable");
  location = Extract<std::string>(dictionary, "location");
}

}  // namespace Qavo
