#pragma once

#include "ui/ui_base.h"

namespace Qavo {

// Active on one page only. With Page::None it is left alone.
class PanelMain : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelMain>& fields) {
    fields.Base<UIBase>().Optional("page", &PanelMain::page);
  }

  std::string Description() const override { return "Panel Main"; }
  void Reaction(Message message, const Parameters& parameters = {}) override {
    if (message == Message::SetPage && page != Page::None) Owner()->SetActive(parameters.Get<Page>() == page);
  }

  Page page = Page::None;

 private:
  void Start() override { Hub::Subscribe(this); }
};

}  // namespace Qavo
