#pragma once

#include "engine/prelude.h"

namespace Qavo {

class IHighlightable;
class INetPlayer;

// Keeps the paintable parts of a unit in the colour of its team: the team manager's, or else one of `colors`.
class TeamPaint : public Component {
 public:
  static void Describe(Fields<TeamPaint>& fields);

  std::vector<Color> colors{Color{}};  // by team, round and round; a model that is no unit yet has the first

 private:
  void OnCreated() override { Paint(colors.empty() ? Color{} : colors.front()); }
  void OnFrame() override;
  void Paint(Color color);

  Handle<INetPlayer> player;
  Handle<IHighlightable> side;
  std::optional<int> paintedTeam;
};

}  // namespace Qavo
