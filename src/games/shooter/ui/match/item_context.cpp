/*
 * Keeps canvas items over points of the world: damage numbers, name plates, prompts, timers and
 * markers. ItemContext holds the camera and the target, and its OnLateFrame moves and fades the
 * item, while the derived classes set the target and fill their widgets from the parameters or
 * messages they get. SetTarget also switches the object on or off, so its order against other
 * calls that do the same matters. Damage, LoginContext and InteractiveTimer end by destroying
 * themselves.
 */
#include "games/shooter/ui/match/item_context.h"

#include "battle/entities/entities_container.h"
#include "battle/entities/shooter_services.h"
#include "battle/match/match_services.h"
#include "core/formats/number_format.h"
#include "core/interfaces/ui.h"
#include "core/settings/clamper.h"
#include "engine/text/rich_text.h"
#include "games/shooter/ui/placement.h"
#include "ui/hub.h"
#include "ui/main_camera.h"

namespace Qavo::Shooter {

namespace {

// The distances are in canvas units. The rate is the share of the gap closed per second: a frame
// of 1/60 second closes a quarter of it, and one of 1/15 second or longer closes it all.
constexpr float kSnapDistance = 200, kLeastMove = 0.25f, kFollowRate = 15;
constexpr float kFlashSeconds = 0.1f;

}  // namespace

void ItemContext::Describe(Fields<ItemContext>& fields) {
  fields.Base<UIBase>()
      .Optional("localOffset", &ItemContext::localOffset)
      .Optional("canvasGroup", &ItemContext::canvasGroup);
}

void ItemContext::SetTarget(SceneObject* newTarget) {
  target = newTarget;
  Owner()->SetActive(newTarget != nullptr);
}

Vec2 ItemContext::Project(Vec3 point) const {
  // The offset is added in the world, before projecting. Dividing by K turns screen pixels into
  // canvas units: with a K of 2, pixel 600 becomes 300. Without a ui the pixels are used as they
  // are.
  return Vec2(camera->WorldToScreenPoint(point + localOffset)) / (ui ? ui->K() : 1);
}

void ItemContext::OnLateFrame() {
  // Items that were given no camera take the main one as soon as it exists, and stay where they
  // are until then.
  if (!camera && mainCamera) camera = mainCamera->GetCamera();
  if (!target || !camera) return;
  const Vec2 now = rectTransform->AnchoredPosition(), goal = Project(target->Position());
  // A gap of more than 200 units is jumped, so the item does not sweep across the screen after a
  // sudden turn of the view; a smaller one is glided over.
  const Vec2 next = glm::distance(now, goal) > kSnapDistance
                        ? goal
                        : glm::mix(now, goal, Clamp01(Time::Delta() * kFollowRate));
  // Steps of a quarter unit or less are not made. At 60 frames a second the item therefore comes
  // to rest within about one unit of its goal.
  if (glm::distance(now, next) > kLeastMove) rectTransform->SetAnchoredPosition(next);
  if (!canvasGroup) return;
  const SceneObject& eye = *camera->Owner();
  // The alpha falls with the angle between the view and the target: 1 straight ahead, 0.5 at 45
  // degrees, and 0 from 90 degrees on, which also covers targets behind the eye.
  canvasGroup->alpha = Clamp01(1 - AngleBetween(target->Position() - eye.Position(), eye.Forward()) / 90);
}

// DestroySelf is offered as an operation so that the animation can end the number by that name.
void Damage::Describe(Fields<Damage>& fields) {
  fields.Base<ItemContext>()
      .Required("label", &Damage::label)
      .Optional("animator", &Damage::animator)
      .Operation("DestroySelf", &Damage::DestroySelf);
}

void Damage::Initialize(const Parameters& parameters) {
  camera = parameters.Get<Camera>();
  // Placed at the hit straight away, so that the number does not glide in from where it was
  // created. Project needs the camera, hence the test.
  if (camera) rectTransform->SetAnchoredPosition(Project(parameters.Get<Vec3>()));
  // The fraction is cut off, not rounded: 12.9 shows as 12.
  label->text = std::to_string(TruncateToInt(parameters.Get<float>()));
  SetTarget(parameters.Get<SceneObject>());
  // Hidden, it would never play to its end.
  if (!target) DestroySelf();
}

void Damage::Move(int index) { MoveInColumn(*this, index); }

void Damage::Start() {
  if (animator) animator->SetInteger("State", Random::Range(1, 5));
}

// The bar starts full whatever the handler's hit points are, and is corrected by the first Hit
// that carries a Clamper. Without a handler nothing is changed or subscribed to.
void HitPointsContext::Init(IDamageHandler* handler) {
  if (!handler) return;
  hp->fillAmount = 1;
  Owner()->name = fmt::format("Info_Item({0})", handler->Description());
  handler->AddSubscriber(this);
}

void HitPointsContext::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Respawn) hp->fillAmount = 1;
  if (message == Message::Hit && parameters.Has<Clamper>())
    hp->fillAmount = Clamp01(parameters.Get<Clamper>().Percent());
}

void LoginContext::Describe(Fields<LoginContext>& fields) {
  fields.Base<ItemContext>()
      .Required("label", &LoginContext::label)
      .Optional("level", &LoginContext::level)
      .Optional("invisibleGroup", &LoginContext::invisibleGroup);
}

void LoginContext::Initialize(const Parameters& parameters) {
  highlightable = parameters.Get<IHighlightable>();
  if (highlightable) {
    if (const auto* teams = Instance<ITeamManager>()) teamColor = teams->GetColor(highlightable->Team());
    // Escaped so that markup characters in a player's name are shown as text.
    label->text = RichText::Escape(highlightable->Label());
    label->color = teamColor;
  }
  SetTarget(highlightable ? highlightable->Pivot() : nullptr);
  if (auto* bar = GetComponent<HitPointsContext>()) bar->Init(parameters.Get<IDamageHandler>());
  alwaysShow = parameters.Get<bool>();
  Hub::Subscribe(this);
  // Must come after SetTarget, which switches the object on for a valid target. A plate that is
  // not always shown then waits for a Highlighted message that names its player.
  if (!alwaysShow) Owner()->SetActive(false);
}

void LoginContext::OnFrame() {
  if (!target) DestroySelf();
}

void LoginContext::Reaction(Message message, const Parameters& parameters) {
  // While animationHit holds a running flash, further hits do not start another.
  if (message == Message::Hit && !animationHit) {
    Log::Info("{} start animation hit!", Owner()->name);
    animationHit = StartRoutine(Flash());
  } else if (message == Message::Highlighted && !alwaysShow) {
    const auto* aimedAt = parameters.Get<IHighlightable>();
    // The null test matters: when nothing is aimed at, a plate without a highlightable would
    // otherwise match and show itself.
    Owner()->SetActive(aimedAt && aimedAt == highlightable);
    Log::Info("{}: {}; {} and {}", Owner()->name, Owner()->ActiveSelf(), label->text,
              aimedAt ? aimedAt->Label() : "NULL");
  }
}

Routine LoginContext::Flash() {
  co_await Tint({1, 1, 1, 1});
  co_await Tint(teamColor);
}

// Each frame closes a share of the gap that remains, so the loop alone never quite arrives: two
// frames of 0.05 seconds halve it twice and leave a quarter. The last line sets the exact colour.
Routine LoginContext::Tint(Color goal) {
  for (float left = kFlashSeconds; left > 0; left -= Time::Delta()) {
    label->color = Lerp(label->color, goal, Time::Delta() / kFlashSeconds);
    co_await NextFrame();
  }
  label->color = goal;
}

// Subscribes first and then hides, as only SetCurrentInteract brings the prompt back, through
// SetTarget.
void InteractiveButtonContext::OnCreated() {
  ItemContext::OnCreated();
  Registry::AddSubscriber(StaticType::InteractiveContainer, this);
  Owner()->SetActive(false);
}

void InteractiveButtonContext::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::SetCurrentInteract) SetTarget(parameters.Get<SceneObject>());
}

void InteractiveTimer::Describe(Fields<InteractiveTimer>& fields) {
  fields.Base<ItemContext>()
      .Optional("timerText", &InteractiveTimer::timerText)
      .Optional("captionImage", &InteractiveTimer::captionImage);
}

void InteractiveTimer::Initialize(const Parameters& parameters) {
  StartTime(Int(parameters), parameters.Get<SceneObject>(), Str(parameters));
}

void InteractiveTimer::StartTime(int seconds, SceneObject* position, std::string_view image) {
  // Drops the default offset of one unit upwards, so that the timer sits on the object's own
  // position.
  localOffset = Vec3(0);
  SetTarget(position);
  SetSprite(captionImage, image);
  Log::Info("[InteractiveTimer] Instantiated ");
  // Without a position it is hidden, and can run no routine.
  if (!position) return Destroy(Owner(), static_cast<float>(std::max(seconds, 1)));
  StartRoutine(CountDown(seconds));
}

// A timer of 3 shows 3, 2 and 1 for a second each and is then destroyed; 0 shows for one second.
Routine InteractiveTimer::CountDown(int timer) {
  do {
    SetText(timerText, std::to_string(timer));
    co_await Seconds(1);
    const Vec3 at = Owner()->Position();
    // The count is lowered inside this call's arguments, so the loop depends on this line to end.
    Log::Info("[InteractiveTimer] timer counter value {} and Transform ({}, {}, {})", --timer, at.x, at.y,
              at.z);
  } while (timer > 0);
  DestroySelf();
}

void ButtonContext::Describe(Fields<ButtonContext>& fields) {
  fields.Base<ItemContext>()
      .Optional("image", &ButtonContext::image)
      .Optional("itemType", &ButtonContext::category)
      .Optional("slot", &ButtonContext::slot)
      .Operation("Click", &ButtonContext::Click)
      .Operation("OnHover", &ButtonContext::OnHover)
      .Operation("OffHover", &ButtonContext::OffHover);
}

void ButtonContext::Initialize(const Parameters& parameters) {
  SetTarget(parameters.Get<SceneObject>());
  if (image) image->sprite = parameters.Get<Shared<Sprite>>();
  category = parameters.Get<ItemShopType>();
  slot = parameters.Get<WeaponSlot>();
  // Without a profile itemId keeps its value, -1 by default, and Click looks that up.
  if (auto* profile = Instance<IProfile>()) itemId = profile->GetWeaponIdInSlot(slot);
}

// The request goes out even without a container, and then carries a null entity.
void ButtonContext::Click() {
  auto* entities = Instance<IEntitiesContainer>();
  Hub::Send(Message::SelectItem, {MessageType::Request, category, 0, true,
                                  entities ? entities->GetShopEntityByID(itemId) : nullptr});
}

void ButtonContext::OnHover() { Hub::Send(Message::HighlightItem, {slot, true}); }
void ButtonContext::OffHover() { Hub::Send(Message::HighlightItem, {slot, false}); }

void ItemContextEnabler::Check(bool value) {
  // Once the list holds any marker it is not searched for again, so markers made later keep their
  // own visibility.
  if (buttons.empty()) {
    for (auto* marker : Scene::FindComponents<ButtonContext>()) buttons.emplace_back(marker);
  }
  for (const ButtonContext* marker : buttons) SetVisible(marker, value);
}

}  // namespace Qavo::Shooter
