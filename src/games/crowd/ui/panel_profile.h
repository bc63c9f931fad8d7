#pragma once

#include "ui/ui_base.h"

namespace Qavo::Crowd {

// The player's name and rank, and the way to the next rank; the rank's caption follows the player's language.
class PanelProfile : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelProfile>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> nickText, rankText;
  Handle<Image> rankIcon, progress;

 private:
  void Start() override;
  // Name and rank change only on other pages.
  void OnEnabled() override;
};

}  // namespace Qavo::Crowd
