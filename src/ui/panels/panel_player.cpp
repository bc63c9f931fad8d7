/*
 * Fills the resources bar from a filter of ids. Items stay in resourceItems under their id, and
 * are hidden or initialized again, not destroyed, when the filter changes.
 */
#include "ui/panels/panel_player.h"

#include "core/data/data_values.h"

namespace Qavo {

void PanelPlayer::OnCreated() {
  Instance = this;
  Hub::Subscribe(this);
}

void PanelPlayer::Start() {
  ShowDefault();
  Owner()->SetAsLastSibling();
}

void PanelPlayer::Reaction(Message message, const Parameters& parameters) {
  const auto page = parameters.Get<Page>();
  if (message == Message::SetPage && (page == Page::Main || page == Page::Base)) ShowDefault();
}

void PanelPlayer::ShowDefault() {
  if (const auto* design = GetRefs<ReferenceResources>(ReferenceType::Resources)) Set(design->defaultFilter);
}

void PanelPlayer::Set(std::vector<std::string> filter) {
  const auto* resources = GetDatas<DataResources>(ReferenceType::Resources);
  if (!resources) return;
  // The filter is this call's own copy, so it can be filled in here.
  if (filter.empty()) {
    for (const DataResource* record : resources->Records()) {
      if (record->Reference() && record->Reference()->isVisible) filter.push_back(record->referenceId);
    }
  }

  // Hides the items that the new filter leaves out and brings back those it names.
  for (const auto& [id, item] : resourceItems) {
    if (item) SetVisible(item->GetRect(), std::ranges::count(filter, id) > 0);
  }
  // The index counts skipped ids too: if the second of three has no record, the third still gets
  // 2.
  for (int index = -1; const std::string& id : filter) {
    ++index;
    DataResource* record = resources->Contains(id) ? resources->Get(id) : nullptr;
    if (!record || !record->Reference()) continue;
    // The lookup adds an empty handle for a new id, which Create then fills through the reference.
    if (Handle<IUIItem>& item = resourceItems[id]) {
      item->Initialize({record, index});
    } else {
      item = Create(record->Reference()->itemType, resourcesRoot, {record, index});
    }
  }
}

}  // namespace Qavo
