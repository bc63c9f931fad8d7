#pragma once

#include <optional>

#include "core/messages/bus.h"
#include "ui/items/ui_item.h"

namespace Qavo::Crowd {

class PlayerCrowd;

// An item that follows a point of the world. While that is out of view it waits at the edge, with its rotator
// turned so that what pointed down points there. Items waiting at the same stretch of an edge stand side by
// side along it, so that none covers another, nor an item that stands over its point near that edge.
class ScreenPointer : public UIItem {
 public:
  static void Describe(Fields<ScreenPointer>& fields);

  // How far it keeps from the parent's edges, in UI units.
  Vec2 offsetUp{128};    // left and bottom
  Vec2 offsetDown{128};  // right and top
  // From the top beside a framed screen, where the gauges along its top are not; none keeps offsetDown.
  std::optional<float> offsetBeside;
  float arrowReach = 0;  // how far what the rotator turns reaches from its centre, in UI units
  Handle<SceneObject> rotator;

 protected:
  // Whether the point is in view.
  bool Follow(Vec3 point, float lift);
  // Shows nothing, and leaves the edge to the others.
  void Unpin() { following = pinned = false; }
  // What it covers while it follows its point in view, around its pivot, in the parent's units.
  virtual Area Reach() const;
  // A part's rectangle in those terms.
  Area ReachOf(const Rect& part) const;

  Handle<PlayerCrowd> player;

 private:
  friend struct EdgeRow;
  // Moves the pinned items among the parent's children apart along their edges.
  void SpreadSiblings() const;

  bool following = false;  // shown where Follow put it
  bool pinned = false;
  float ceiling = 0;  // the highest it may stand where it is
  Vec2 edge{0};       // where it waits when alone
  Vec2 target{0};     // where the point is, off the parent's rectangle
};

// A crowd's name plate.
class ItemContextPlayer : public ScreenPointer {
 public:
  static void Describe(Fields<ItemContextPlayer>& fields);

  // [PlayerCrowd]
  void Initialize(const Parameters& parameters) override;

  Handle<Text> nick, count;
  Handle<Image> pointsBG, directionalArrow, rankIcon;

  // With the nick over it.
  Area Reach() const override;

 private:
  void OnLateFrame() override;
  void UpdateCount();
};

// Shows the way to the bonus that is nearest to [PlayerCrowd].
class ItemNearBonus : public ScreenPointer {
 public:
  static void Describe(Fields<ItemNearBonus>& fields);

  void Initialize(const Parameters& parameters) override;

  Handle<Image> image;
  Handle<SceneObject> enabler;

 private:
  void OnLateFrame() override;
  Routine Search();

  Handle<SceneObject> root;
};

// Gives each crowd a name plate, and the player's a pointer to bonuses.
class PanelContextPlayers : public UIBase, public virtual ISubscriber {
 public:
  static void Describe(Fields<PanelContextPlayers>& fields);

  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<SceneObject> root;

 private:
  void Start() override { Hub::Subscribe(this); }
  void RemovePlate(int team);

  std::map<int, Handle<IUIItem>> items;  // by team
  Handle<IUIItem> own;                   // the player's plate
};

}  // namespace Qavo::Crowd
