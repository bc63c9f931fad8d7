/*
 * Ties each bound event of PointerEvents to a content field of the same name; all are optional,
 * and one left out with no listener added in code makes its object decline that event.
 */
#include "engine/widgets/pointer_events.h"

#include "engine/content/fields.h"

namespace Engine {

void PointerEvents::Describe(Fields<PointerEvents>& fields) {
  fields.Optional("onDown", &PointerEvents::onDown)
      .Optional("onUp", &PointerEvents::onUp)
      .Optional("onClick", &PointerEvents::onClick)
      .Optional("onEnter", &PointerEvents::onEnter)
      .Optional("onExit", &PointerEvents::onExit)
      .Optional("onDragStart", &PointerEvents::onDragStart)
      .Optional("onDrag", &PointerEvents::onDrag)
      .Optional("onDragEnd", &PointerEvents::onDragEnd)
      .Optional("onDrop", &PointerEvents::onDrop);
}

}  // namespace Engine
