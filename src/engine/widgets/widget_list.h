#pragma once

#include <span>
#include <vector>

#include "engine/widgets/widget.h"

namespace Engine {

class QuadRenderer;
struct View;

// The enabled widgets on and below an object, back to front, each with the state it inherits. Drawing,
// hit-testing and inspection all read this, so they cannot disagree. It keeps its buffer between uses.
class WidgetList {
 public:
  struct Entry {
    const Widget* widget;        // either this
    const QuadRenderer* effect;  // or this
    WidgetState state;
    std::pair<int, size_t> rank;  // order within its canvas, then place in the tree
  };

  // Valid until the scene changes.
  std::span<const Entry> Gather(const SceneObject& root);

  // `scale` is the screen pixels per unit of an unscaled widget.
  void DrawOnScreen(const SceneObject& root, QuadBatch& batch, float scale);
  void DrawInWorld(const SceneObject& root, QuadBatch& batch, const View& view);

 private:
  void Visit(const SceneObject& object, WidgetState state);
  void SortAsOne(size_t first, int order);

  std::vector<Entry> entries;
};

}  // namespace Engine
