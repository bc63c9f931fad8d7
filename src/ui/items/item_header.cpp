/*
 * A caption whose button leads to a page, and a component that creates such a caption at its start
 * and passes on its own text key and page.
 */
#include "ui/items/item_header.h"

namespace Qavo {

void ItemHeader::Describe(Fields<ItemHeader>& fields) {
  fields.Base<UIBase>().Required("button", &ItemHeader::button).Required("text", &ItemHeader::text);
}

void ItemHeader::Initialize(const Parameters& parameters) {
  text->SetKey(Str(parameters));
  button->page = parameters.Get<Page>();
  SetVisible(button, button->page != Page::None);
}

void PanelHeader::Describe(Fields<PanelHeader>& fields) {
  fields.Base<UIBase>()
      .Optional("root", &PanelHeader::root)
      .Optional("key", &PanelHeader::key)
      .Optional("page", &PanelHeader::page);
}

void PanelHeader::Start() {
  // Without a root no header is made, and GetButtonObject returns null.
  if (root) header = Create<ItemHeader>(UIItemType::ItemHeader, root, {key, page});
}

}  // namespace Qavo
