/*
 * Maps a scene's authored fields and loads its two images from their resource paths.
 */
#include "core/references/reference_scene.h"

#include "core/references/dictionary_form.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace Qavo {

// The base call brings in id, order, icon, name and prefab, so the keys here are the scene's own.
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
// The picture has its own path and does not fall back to the icon.
Shared<Sprite> ReferenceScene::PictureSprite() const { return Resources::Load<Sprite>(picture); }

}  // namespace Qavo
