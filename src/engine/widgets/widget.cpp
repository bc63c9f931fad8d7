/*
 * Finds and keeps each widget's rectangle, and builds up the motion that widgets pass down to the
 * picture below them.
 */
#include "engine/widgets/widget.h"

#include <cmath>

#include "engine/content/fields.h"

namespace Engine {

void WidgetState::Move(Vec3 center, float scale, float angle, Vec2 shift) {
  const float cosine = std::cos(glm::radians(angle)) * scale, sine = std::sin(glm::radians(angle)) * scale;
  Mat4 move(1);
  move[0] = {cosine, sine, 0, 0};
  move[1] = {-sine, cosine, 0, 0};
  // Keeps the center in place before the shift: scaling by 2 about x = 10 takes 10 to 20, so the
  // offset is 10 - 20 = -10.
  move[3] = Vec4(center + Vec3(shift, 0) - Vec3(move * Vec4(center, 0)), 1);
  // Multiplied on the right, so this move acts on a point before the ones already gathered.
  motion *= move;
}

Rect& Widget::GetRect() const {
  if (!rect) rect = Rect::Of(Owner());
  return *rect;
}

void Widget::OnCreated() { GetRect(); }

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Optional("color", &Graphic::color).Optional("ignorePointer", &Graphic::ignorePointer);
}

}  // namespace Engine
