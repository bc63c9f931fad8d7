/*
 * Turns a text of mazes into a level template and a wall model for each, then a catalogue and a
 * list of the files made. Parse reads and checks all the grids before anything is written, so a
 * bad level leaves no partial output. Each Maze then goes to LevelTemplate and to Walls, and both
 * place things through Maze::Centre, which keeps cells and walls aligned.
 */
#include "maze_baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

#include "model_data.h"

namespace Bake {
namespace {
using glm::vec2;
using glm::vec3;
using glm::vec4;

// Rows from the top of the screen, with the rim. The camera looks along -z, so columns run towards -x.
struct Maze {
  int Width() const { return static_cast<int>(rows.front().size()); }
  int Height() const { return static_cast<int>(rows.size()); }
  bool Inside(int column, int row) const {
    return column >= 0 && column < Width() && row >= 0 && row < Height();
  }
  // Outside the grid counts as open, which gives the rim its outer faces.
  bool IsWall(int column, int row) const { return Inside(column, row) && rows[row][column] == '#'; }
  // The x and z of a cell's middle, with the board centred on the origin: in a width of 5, column
  // 0 is at 2 and column 4 at -2. An even width gives halves.
  vec2 Centre(int column, int row) const {
    return vec2(Width() - 1 - 2 * column, 2 * row - Height() + 1) / 2.f;
  }

  std::vector<std::string> rows;
};

// Checks a grid and surrounds it with walls, so 3 by 2 becomes 5 by 4. The first row is widened
// before any row is compared with it.
Maze WithRim(std::vector<std::string> rows, size_t number) {
  std::string all;
  for (std::string& row : rows) {
    row = '#' + row + '#';
    all += row;
    if (row.size() != rows.front().size())
      throw std::runtime_error(fmt::format("level {}: uneven rows", number));
  }
  if (all.find_first_not_of("#.S") != std::string::npos || std::ranges::count(all, 'S') != 1) {
    throw std::runtime_error(fmt::format("level {}: a grid is made of '#', '.' and one 'S'", number));
  }
  rows.emplace_back(rows.front().size(), '#');
  rows.insert(rows.begin(), rows.back());
  return {std::move(rows)};
}

// A blank line ends a grid, and further blank lines are ignored. A line starting with ';' is
// skipped without ending the grid around it. The two added line breaks make sure that the last
// grid is ended too.
std::vector<Maze> Parse(const std::string& text) {
  std::vector<Maze> mazes;
  std::vector<std::string> rows;
  std::istringstream lines(text + "\n\n");
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(';')) continue;
    if (!line.empty()) {
      rows.push_back(line);
    } else if (!rows.empty()) {
      mazes.push_back(WithRim(std::exchange(rows, {}), mazes.size() + 1));
    }
  }
  return mazes;
}

// A wall's cross-section, from its foot up. The bright band below a cooler top is what reads as gloss.
struct Ring {
  // `inset` moves a point from the wall's edge towards its inside; a negative one reaches out over
  // the floor, as in kShade.
  float inset, y, slope;  // slope: degrees from facing sideways to facing up
  vec4 color;
};
// Keep the flat top last: AddQuarter closes the wall at the height and inset of the last ring.
constexpr std::array<Ring, 5> kProfile{{{0, -0.7f, 0, {0.62f, 0.66f, 0.88f, 1}},
                                        {0, 0.28f, 10, {0.8f, 0.83f, 0.97f, 1}},
                                        {0.04f, 0.38f, 50, {1, 1, 1, 1}},
                                        {0.11f, 0.42f, 85, {1, 1, 1, 1}},
                                        {0.17f, 0.42f, 90, {0.9f, 0.91f, 0.97f, 1}}}};
// The shade that a wall lays on the floor beside it.
constexpr std::array<Ring, 2> kShade{
    {{-0.24f, 0.01f, 90, {0.16f, 0.02f, 0.25f, 0}}, {0.02f, 0.01f, 90, {0.16f, 0.02f, 0.25f, 0.42f}}}};
constexpr float kCornerRadius = 0.26f;

// Builds the walls a quarter of a cell at a time, since a quarter's shape depends on three neighbours only.
class Walls {
 public:
  // Does all the work, so `model` is complete once this returns. The node has to exist first,
  // because AddTriangle adds to the front one.
  explicit Walls(const Maze& maze) {
    model.nodes.emplace_back().name = "Walls";
    model.materials["Default"] = {};
    model.materials["Shade"] = {.blend = true, .unlit = true};
    for (int row = 0; row < maze.Height(); ++row) {
      for (int column = 0; column < maze.Width(); ++column) {
        if (!maze.IsWall(column, row)) continue;
        for (const int across : {-1, 1}) {
          for (const int down : {-1, 1}) AddQuarter(maze, column, row, across, down);
        }
      }
    }
  }

  ModelData model;

 private:
  using Vertex = ModelData::Vertex;
  // A point of the wall's edge within the quarter (0..0.5 both ways), and the way it faces.
  struct Edge {
    vec2 at, out;
  };

  // Gives the edge in order from the x axis to the z axis, as if the quarter lay towards positive
  // x and z; At mirrors it into place. Each flag says that the neighbour on that side is not a
  // wall. With no open side a single point remains, which makes no bands but still serves as the
  // top's corner.
  static std::vector<Edge> Outline(bool openX, bool openZ, bool openCorner) {
    const vec2 x(1, 0), z(0, 1), corner(0.5f);
    if (openX && openZ) {
      std::vector<Edge> edges{{x / 2.f, x}};
      for (const float degrees : {0, 30, 60, 90}) {
        const vec2 out(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        // The arc runs from (0.5, 0.24) at 0 degrees to (0.24, 0.5) at 90.
        edges.push_back({corner + (out - 1.f) * kCornerRadius, out});
      }
      edges.push_back({z / 2.f, z});
      return edges;
    }
    if (openX) return {{x / 2.f, x}, {corner, x}};
    if (openZ) return {{corner, z}, {z / 2.f, z}};
    // An inner corner: three points share one place but face different ways, so the insets spread
    // them into a notch.
    if (openCorner) return {{corner, z}, {corner, glm::normalize(corner)}, {corner, x}};
    return {{corner, vec2(0)}};
  }

  void AddQuarter(const Maze& maze, int column, int row, int across, int down) {
    centre = maze.Centre(column, row);
    // Columns run towards -x, hence the minus; rows run towards +z.
    flip = vec2(-across, down);
    const bool openX = !maze.IsWall(column + across, row), openZ = !maze.IsWall(column, row + down);
    std::vector<Edge> edges = Outline(openX, openZ, !maze.IsWall(column + across, row + down));
    AddBands("Default", edges, kProfile);
    // The diagonal test keeps shade from being laid outside the board.
    if ((openX || openZ) && maze.Inside(column + across, row + down)) AddBands("Shade", edges, kShade);

    // These points complete the top where it meets neighbouring walls. They come after the bands,
    // which would otherwise raise a side there. A quarter with no open side becomes (0.5, 0),
    // (0.5, 0.5), (0, 0.5): a full square of two triangles.
    if (!openX) edges.insert(edges.begin(), {{0.5f, 0}, vec2(0)});
    if (!openZ) edges.push_back({{0, 0.5f}, vec2(0)});
    const Ring& top = kProfile.back();
    for (size_t i = 1; i < edges.size(); ++i) {
      AddTriangle("Default", At({vec2(0), vec2(0)}, top), At(edges[i - 1], top), At(edges[i], top));
    }
  }

  // Joins each pair of neighbouring edge points and rings with two triangles that share the
  // diagonal from low to high. Where edge points coincide, one of them has no area and AddTriangle
  // drops it.
  void AddBands(const char* material, const std::vector<Edge>& edges, std::span<const Ring> rings) {
    for (size_t e = 1; e < edges.size(); ++e) {
      for (size_t r = 1; r < rings.size(); ++r) {
        const Vertex low = At(edges[e - 1], rings[r - 1]), high = At(edges[e], rings[r]);
        AddTriangle(material, low, At(edges[e], rings[r - 1]), high);
        AddTriangle(material, low, high, At(edges[e - 1], rings[r]));
      }
    }
  }

  // The slope tilts the normal from sideways at 0 to straight up at 90. A point whose `out` is
  // zero is not moved by the inset.
  Vertex At(const Edge& edge, const Ring& ring) const {
    const vec2 place = centre + flip * (edge.at - edge.out * ring.inset);
    const vec2 out = flip * edge.out * std::cos(glm::radians(ring.slope));
    return {
        {place.x, ring.y, place.y}, {out.x, std::sin(glm::radians(ring.slope)), out.y}, ring.color, {}, 0};
  }

  void AddTriangle(const char* material, const Vertex& a, const Vertex& b, const Vertex& c) {
    // The sign tells whether the winding agrees with the normals. Mirroring by `flip` reverses it
    // in half of the quarters, so b and c are swapped where needed.
    const float facing =
        glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal + c.normal);
    if (std::abs(facing) < 1e-6f) return;
    auto& vertices = model.nodes.front().surfaces[material];
    vertices.insert(vertices.end(), {a, facing > 0 ? b : c, facing > 0 ? c : b});
  }

  // AddQuarter sets both before anything calls At.
  vec2 centre{0}, flip{1};  // of the quarter in hand
};

// Where the rig of content/paint/Scenes/Main.json sees the whole board, between the HUD's top and bottom.
vec3 CameraPosition(const Maze& maze) {
  constexpr float kPitch = glm::radians(62.f);
  const vec2 size(maze.Width(), maze.Height());
  // The largest need wins, in cells with the rim: 11 by 15 asks for 44.45 by its width and 49.5 by
  // its height, so 49.5. Small boards stay at 27.
  const float distance = std::max({27.f, size.x * 3.7f + size.y * 0.25f, size.y * 3.3f});
  return distance * vec3(0, std::sin(kPitch), std::cos(kPitch) + 0.014f);
}

// Lists open cells only, named by column and row with the rim counted, so the top left one inside
// the rim would be Cell_1_1. Doubled braces come out as single ones.
std::string LevelTemplate(const Maze& maze, const std::string& walls) {
  std::vector<std::string> cells;
  for (int row = 0; row < maze.Height(); ++row) {
    for (int column = 0; column < maze.Width(); ++column) {
      if (maze.IsWall(column, row)) continue;
      const vec2 centre = maze.Centre(column, row);
      cells.push_back(
          fmt::format(R"({{"name": "Cell_{}_{}", "position": [{}, 0, {}], "CellDaubry": {{"isStart": {}}}}})",
                      column, row, centre.x, centre.y, maze.rows[row][column] == 'S'));
    }
  }
  const vec3 camera = CameraPosition(maze);
  return fmt::format(R"({{
  "extends": "Prefabs/Board",
  "with": {{"walls": "Prefabs/Levels/{}", "floor": [{}, 1, {}], "camera": [0, {}, {}]}},
  "children": [{{"extends": "Prefabs/Cell", "each": [
    {}
  ]}}]
}}
)",
                     walls, maze.Width() - 1, maze.Height() - 1, camera.y, camera.z,
                     fmt::join(cells, ",\n    "));
}

}  // namespace

void BakeMazes(Job& job) {
  const std::filesystem::path folder = job.output.parent_path();
  std::vector<std::string> items;
  std::string list;  // the files made, as the build keeps only those
  for (const Maze& maze : Parse(job.Read(job.recipe))) {
    // File names count from 1 and ids from 0: the first maze makes Level_01.json, Maze_01.glb and
    // "levels.0".
    const size_t index = items.size();
    const std::string walls = fmt::format("Maze_{:02}", index + 1);
    const std::string level = fmt::format("Level_{:02}.json", index + 1);
    WriteFile(folder / level, LevelTemplate(maze, walls));
    WriteGlb(Walls(maze).model, folder / (walls + ".glb"));
    items.push_back(fmt::format(R"({{"id": "levels.{}"}})", index));
    list += fmt::format("{}\n{}.glb\n", level, walls);
  }
  WriteFile(folder / "Catalogue.json",
            fmt::format(R"({{"class": "ReferenceLevelsDaubry", "items": [{}]}})", fmt::join(items, ", ")));
  // Written last, when the files it names exist. The names are relative to its own folder, which
  // is how --keep-only resolves them.
  WriteFile(job.output, list + "Catalogue.json\n");
}

}  // namespace Bake
