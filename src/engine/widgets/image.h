#pragma once

#include "engine/base/enum.h"
#include "engine/render/sprite.h"
#include "engine/widgets/widget.h"

namespace Engine {

// The way a filled image grows. The radial ones start at the top.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

// A tinted sprite, or a flat colour without one. A sprite with borders is nine-sliced over the rectangle; any
// other keeps its proportions inside it, unless `stretch` is set.
class Image : public Graphic {
 public:
  static void Describe(Fields<Image>& fields);

  void Draw(const WidgetBrush& brush) const override;

  Shared<Sprite> sprite;
  float fillAmount = 1;  // the share that shows, 0 to 1
  FillDirection fill = FillDirection::Right;
  float borderScale = 1;
  bool stretch = false;
  bool cover = false;  // keeps proportions and crops to fill the rectangle: for backgrounds
  bool grey = false;   // the look of something locked
  // Draws a block of colour while it has no sprite. Creation sets this for one with a colour and no sprite;
  // any other shows nothing until it gets one.
  bool flat = false;

 private:
  void OnCreated() override;
  Area PictureArea() const;

  bool optional = false;  // created without a sprite, it deactivates its object
};

}  // namespace Engine
