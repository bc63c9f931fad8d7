#pragma once

#include <optional>

#include "engine/widgets/rect.h"

namespace Engine {

class QuadBatch;

// What an object inherits from the widgets on and above it.
struct WidgetState {
  // Scales and turns (degrees) the picture about a world point, then shifts it.
  void Move(Vec3 center, float scale, float angle = 0, Vec2 shift = Vec2(0));

  Mat4 motion{1};            // applied to the picture only: hit-testing and layout do not see it
  std::optional<Area> clip;  // screen pixels
  float opacity = 1;
  bool grey = false;
  bool ignoresPointer = false;
  bool reachesWindow = false;  // unclipped, it may draw past a framed screen (see ReachWindow)
};

struct WidgetBrush {
  QuadBatch& batch;
  Mat4 transform;       // from the rectangle's own space
  float pixelsPerUnit;  // the density to rasterise at; steady while something pops or pulses
  float opacity;
  bool grey;
  bool onScreen;  // the transform gives screen pixels
};

// The base of every UI component of the engine. Each implies a Rect on its object.
class Widget : public Component {
 public:
  Rect& GetRect() const;

  // Changes what its own object and all below it inherit.
  virtual void Influence(WidgetState&) const {}
  virtual void Draw(const WidgetBrush&) const {}
  // Whether its rectangle catches the pointer, hiding what lies behind.
  virtual bool CatchesPointer() const { return false; }

 protected:
  void OnCreated() override;

 private:
  mutable Handle<Rect> rect;
};

// A widget that shows something.
class Graphic : public Widget {
 public:
  static void Describe(Fields<Graphic>& fields);

  bool CatchesPointer() const override { return !ignorePointer; }

  Color color{1, 1, 1, 1};
  bool ignorePointer = false;
};

}  // namespace Engine
