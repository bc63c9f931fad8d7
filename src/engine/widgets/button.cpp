/*
 * Runs the bound onClick event for pointer and scripted clicks alike, once AcceptClick agrees.
 */
#include "engine/widgets/button.h"

#include "engine/content/fields.h"

namespace Engine {

void Button::Describe(Fields<Button>& fields) {
  fields.Base<Control>().Optional("onClick", &Button::onClick);
}

void Button::Click() {
  if (AcceptClick()) onClick();
}

}  // namespace Engine
