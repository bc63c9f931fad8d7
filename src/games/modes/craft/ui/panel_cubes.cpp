/*
 * Fills a panel with one toggle per cube record and writes the player's choice back to that
 * record. PanelCubes passes each record, the shared group and an index to Create, and
 * ItemCube::Initialize reads them back by type.
 */
#include "games/modes/craft/ui/panel_cubes.h"

namespace Qavo::Craft {

void ItemCube::Describe(Fields<ItemCube>& fields) {
  fields.Base<UIBase>()
      .Optional("title", &ItemCube::title)
      .Optional("number", &ItemCube::number)
      .Optional("icon", &ItemCube::icon)
      .Optional("toggle", &ItemCube::toggle);
}

void ItemCube::Initialize(const Parameters& parameters) {
  dataCube = parameters.Get<DataCube*>();
  if (!dataCube) return;
  if (toggle) {
    // Set silently and before the listener is added, so that showing the stored state does not
    // call SetUse.
    toggle->SetOnWithoutNotify(dataCube->used);
    toggle->onValueChanged.AddOnce(this, &ItemCube::OnToogle);
    toggle->SetGroup(parameters.Get<ToggleGroup*>());
  }
  SetText(number, std::to_string(parameters.Get<int>()));
  UpdateInfo();
}

void ItemCube::UpdateInfo() {
  const ReferenceCube* kind = dataCube->Reference();
  // Without a reference the item keeps the title and icon of its template.
  if (!kind) return;
  if (title) title->SetKey(kind->Name());
  SetSprite(icon, kind->Icon());
}

void PanelCubes::Describe(Fields<PanelCubes>& fields) {
  fields.Base<UIBase>().Required("root", &PanelCubes::root).Required("toggleGroup", &PanelCubes::toggleGroup);
}

void PanelCubes::Start() {
  const auto* cubes = GetDatas<DataCubes>(ReferenceType::Cubes);
  if (!cubes) return;
  int index = 0;
  for (DataCube* kind : cubes->Records())
    Create(UIItemType::ItemCube, root, {kind, toggleGroup.Get(), index++});
}

}  // namespace Qavo::Craft
