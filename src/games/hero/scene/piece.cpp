/*
 * Lets a piece of land call for its successor once, draws one of its layouts at random, and
 * measures a pattern from end to end.
 */
#include "games/hero/scene/piece.h"

namespace Qavo::Hero {

void Land::Describe(Fields<Land>& fields) {
  fields.Optional("isGenerator", &Land::isGenerator).Optional("content", &Land::content);
}

bool Land::IsGeneratorCall(const Collider2D& other) {
  // The flag is exchanged last, so a contact that fails an earlier test does not use up the one
  // call.
  return Enabled() && isGenerator && other.Owner()->tag == "LevelGenerator" &&
         !std::exchange(generated, true);
}

std::vector<Handle<Component>> Land::DrawMarkers(int emptyShares) const {
  // Two empty shares and three layouts draw from -2 to 2, so two draws in five give no markers.
  const int layout = Random::Range(-emptyShares, static_cast<int>(content.size()));
  if (layout < 0) return {};
  const auto markers = content[layout]->GetComponentsInChildren<Component>();
  return {markers.begin(), markers.end()};
}

void Pattern::Describe(Fields<Pattern>& fields) {
  fields.Required("leftIsland", &Pattern::leftIsland).Required("rightIsland", &Pattern::rightIsland);
}

float Pattern::Length() const {
  // Islands 10 apart with lengths 4 and 6 span 15.
  return rightIsland->Owner()->Position().x - leftIsland->Owner()->Position().x +
         (leftIsland->Length() + rightIsland->Length()) / 2;
}

}  // namespace Qavo::Hero
