/*
 * Gives UI classes widget helpers that accept null, and the binding behind OnPress, which holds
 * back the work of a click until the press tween ends.
 */
#include "ui/ui_base.h"

#include "engine/render/sprite.h"

namespace Qavo {

void SetText(Text* label, std::string text) {
  if (label) label->text = std::move(text);
}

bool SetSprite(Image* image, std::string_view path) {
  if (!image || path.empty()) return false;
  const auto sprite = Resources::Load<Sprite>(path);
  if (sprite) image->sprite = sprite;
  return sprite != nullptr;
}

void SetVisible(SceneObject* object, bool visible) {
  if (object) object->SetActive(visible);
}

void SetVisible(const Component* component, bool visible) {
  if (component) component->Owner()->SetActive(visible);
}

void UIBase::Describe(Fields<UIBase>& fields) { fields.Optional("dataTutorialId", &UIBase::dataTutorialId); }

void UIBase::Init() {
  if (!std::exchange(inited, true)) rectTransform = Rect::Of(Owner());
}

void UIBase::BindPress(Button* button, std::function<void()> work, int sound) {
  if (!button) return;
  button->silent = sound >= 0;
  // Either side may be destroyed during the tween: TweenCallback checks this component, and the
  // handle checks the button.
  const TweenCallback finish(this, [button = Handle(button), work = std::move(work), sound] {
    if (!button || !button->Owner()->Active()) return;
    PlaySound(sound);
    work();
  });
  // TweenAnimation drops a click made during the press tween along with its callback, so a quick
  // double click does the work once.
  button->onClick.Add(this, [button, finish] { TweenExtensions::TweenScale(button->Owner(), finish); });
}

}  // namespace Qavo
