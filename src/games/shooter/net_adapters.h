#pragma once

#include "battle/animation/animation_types.h"
#include "core/messages/bus.h"
#include "engine/prelude.h"
#include "engine/widgets/input_field.h"

namespace Qavo::Shooter {

// For a match that is played over a network. The local one uses neither.
namespace NET {

// Holds the login field of a network sign-in.
class Login : public Component {
 public:
  static void Describe(Fields<Login>& fields) { fields.Optional("input", &Login::input); }

  Handle<InputField> input;
};

// Animates a unit whose movement comes from another device.
class AnimatorHandler : public Component, public Sender, public IAnimatorHandler {
 public:
  void Reaction(Message message, const Parameters& parameters = {}) override;
  void SetSender(ISender*) override {}
  void SetPlayer(INetPlayer* player) override;
  // Sends Movement [velocity, speed], and with a player Aiming [point].
  void UpdateAnimator();

 private:
  void Start() override;
  void OnFrame() override { UpdateAnimator(); }

  Handle<INetPlayer> netPlayer;
  Vec3 velocity{0};
};

}  // namespace NET

}  // namespace Qavo::Shooter
