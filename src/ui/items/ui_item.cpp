/*
 * Takes an item off the screen by deactivating its object before destroying it.
 */
#include "ui/items/ui_item.h"

namespace Qavo {

void UIItem::DestroySelf() {
  Owner()->SetActive(false);
  Destroy(Owner());
}

}  // namespace Qavo
