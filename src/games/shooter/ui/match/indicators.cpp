/*
 * Turns combat messages into items on the screen and keeps the shown counts of grenades and
 * turrets. WindowIndicators makes the damage numbers and the plates, while
 * InteractiveItemController lowers a count and puts a timer over the thing used. Both pass their
 * values on as a parameter list, which the new item picks apart in its Initialize.
 */
#include "games/shooter/ui/match/indicators.h"

#include "battle/combat/damage.h"
#include "engine/render/camera.h"
#include "ui/hub.h"
#include "ui/items/ui_item.h"
#include "ui/main_camera.h"

namespace Qavo::Shooter {

void WindowIndicators::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  // A number is placed through the camera, so a hit without a main camera makes none.
  if (message == Message::Hit && mainCamera) {
    Create(UIItemType::ItemDamageContext, root,
           {mainCamera->GetCamera(), parameters.Get<Vec3>(), parameters.Get<float>(),
            parameters.Get<SceneObject>()});
  } else if (message == Message::HighlighlerCreated) {
    Create(UIItemType::ItemLoginContext, Owner(),
           {parameters.Get<IHighlightable>(), parameters.Get<bool>(), parameters.Get<IDamageHandler>()});
  }
}

void InteractiveItemController::Describe(Fields<InteractiveItemController>& fields) {
  fields.Required("grenadeImage", &InteractiveItemController::grenadeImage)
      .Required("grenadeCount", &InteractiveItemController::grenadeCount)
      .Required("turretImage", &InteractiveItemController::turretImage)
      .Required("turretCount", &InteractiveItemController::turretCount);
}

void InteractiveItemController::Start() { Hub::Connect(this); }

void InteractiveItemController::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::GrenadesUse) Use(*grenadeImage, *grenadeCount, parameters);
  if (message == Message::TurretUse) Use(*turretImage, *turretCount, parameters);
}

void InteractiveItemController::Use(Image& image, Text& count, const Parameters& parameters) {
  const int before = parameters.Get<int>(0);
  // The message carries the count before this use: 3 shows 2 in white, 1 shows 0 in red, and 0
  // stays at 0 in red and returns below, with no timer made.
  count.text = std::to_string(std::max(before, 1) - 1);
  image.color = before > 1 ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
  if (before <= 0) return;
  image.Owner()->SetActive(true);
  if (auto* where = parameters.Get<SceneObject>())
    Create(UIItemType::InteractiveTimer, Owner(), {where, parameters.Get<int>(1), Str(parameters)});
}

}  // namespace Qavo::Shooter
