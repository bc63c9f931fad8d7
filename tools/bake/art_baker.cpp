/*
 * Turns an art recipe, written as markup with expressions, into SVG pictures and a list of their
 * names. BakeArt hands the recipe to a Studio, which walks its elements in order: definitions are
 * stored, control elements repeat or choose, parts are expanded where they are called, and shapes
 * are appended to the text of the picture being drawn. Values are looked up in a Scope that is
 * copied on the way down, while the picture text and its gradients are shared by the whole walk.
 * Finished pictures stay in memory and are written once the walk has succeeded.
 */
#include "art_baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>
#include <fstream>

#include "art_expression.h"
#include "art_markup.h"
#include "baker.h"

namespace Bake {
namespace Art {
namespace {

namespace fs = std::filesystem;

constexpr int kDeepest = 64;
constexpr std::array<std::string_view, 12> kSvgTags{"g",       "path",           "rect",           "circle",
                                                    "ellipse", "line",           "polyline",       "polygon",
                                                    "defs",    "linearGradient", "radialGradient", "stop"};
constexpr std::array<std::string_view, 7> kCallAttributes{"x",    "y",       "rotate", "scale",
                                                          "flip", "opacity", "palette"};

// A fault that already names its place.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Copied for elements other than definitions, set, include and if, so values set inside those stay
// inside. The pointers lead to calls still in progress.
struct Scope {
  Values values;
  std::string silhouette;         // when set, the one colour of everything
  const Element* call = nullptr;  // whose children <content/> stands for
  const Scope* caller = nullptr;
  int depth = 0;
};

class Studio {
 public:
  explicit Studio(Job& job) : job(job) {}

  void Include(const fs::path& file, Scope& scope) {
    // The maps of parts and palettes point into parsed files, and an outer file is still being
    // walked while an inner one is added. A deque leaves its elements in place when it grows at
    // the end.
    Draw(files.emplace_back(ParseMarkup(job.Read(file), file.filename().string())), scope);
  }

  std::map<std::string, std::string> pictures;

 private:
  void Draw(const std::vector<Element>& elements, Scope& scope) {
    for (const Element& element : elements) {
      try {
        Draw(element, scope);
      } catch (const Fault&) {
        // The innermost element has named its place already; outer ones pass the fault on
        // unchanged.
        throw;
      } catch (const std::runtime_error& error) {
        throw Fault(fmt::format("{}: <{}>: {}", element.place, element.tag, error.what()));
      }
    }
  }

  void Draw(const Element& element, Scope& scope) {
    const std::string& tag = element.tag;
    if (tag == "part" || tag == "palette") {
      (tag == "part" ? parts : palettes)[Attribute(element, "name", scope)] = &element;
    } else if (tag == "set") {
      Assign(element, scope);
    } else if (tag == "include") {
      // An included file works on the same scope, so its values remain for what follows the
      // include. The depth is therefore raised and lowered by hand.
      if (++scope.depth > kDeepest) throw std::runtime_error("it includes itself");
      Include(FindFile(Attribute(element, "file", scope)), scope);
      --scope.depth;
    } else if (tag == "if") {
      if (Attribute(element, "test", scope) != "0") Draw(element.children, scope);
    } else {
      Scope inner = scope;
      if (++inner.depth > kDeepest) throw std::runtime_error("it draws itself");
      DrawNested(element, scope, inner);
    }
  }

  // The elements whose children have a scope of their own.
  void DrawNested(const Element& element, const Scope& scope, Scope& inner) {
    const std::string& tag = element.tag;
    if (tag == "repeat") {
      const std::string counter = Attribute(element, "as", scope, "i");
      const double count = NumberOf(Attribute(element, "count", scope));
      // A count of 2.5 gives three passes, 0 to 2. The passes share one scope, so a value set in
      // one is still there in the next.
      for (int i = 0; i < count; ++i) {
        inner.values[counter] = std::to_string(i);
        Draw(element.children, inner);
      }
    } else if (tag == "silhouette") {
      inner.silhouette = Attribute(element, "color", scope);
      Draw(element.children, inner);
    } else if (tag == "content") {
      if (!scope.call) throw std::runtime_error("it belongs in a part");
      // The children are drawn with the part's values, but a content element among them means the
      // content of the part around the call. If A draws B around a content element, leaving the
      // call at B would make that element stand for itself until the depth limit.
      inner.call = scope.caller->call;
      inner.caller = scope.caller->caller;
      Draw(scope.call->children, inner);
    } else if (tag == "picture") {
      DrawPicture(element, inner);
    } else if (parts.contains(tag)) {
      Call(element, scope, inner);
    } else if (std::ranges::count(kSvgTags, tag) > 0) {
      if (!inPicture) throw std::runtime_error("it belongs in a picture");
      body +=
          fmt::format("<{}{}{}>\n", tag, SvgAttributes(element, scope), element.children.empty() ? "/" : "");
      Draw(element.children, inner);
      if (!element.children.empty()) body += fmt::format("</{}>\n", tag);
    } else {
      throw std::runtime_error("it is neither a part nor a shape");
    }
  }

  void DrawPicture(const Element& element, Scope& scope) {
    if (std::exchange(inPicture, true)) throw std::runtime_error("it is inside another");
    body.clear();
    gradients.clear();
    // The palette comes first so that the picture's own attributes can use its colours.
    UsePalettes(element, scope);
    const std::string file = Attribute(element, "file", scope) + ".svg";
    if (pictures.contains(file)) throw std::runtime_error(fmt::format("'{}' is made twice", file));
    std::string svg =
        fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\"{}>\n<defs>\n", SvgAttributes(element, scope));
    Draw(element.children, scope);
    // Gradients turn up while the children are drawn but stand ahead of the shapes in the file.
    // Their place in the list is their id: g0, g1 and so on.
    for (size_t i = 0; i < gradients.size(); ++i) {
      svg += fmt::format("<linearGradient id=\"g{}\" {}</linearGradient>\n", i, gradients[i]);
    }
    pictures[file] = svg + "</defs>\n" + body + "</svg>\n";
    inPicture = false;
  }

  void Call(const Element& call, const Scope& scope, Scope& inner) {
    const Element& part = *parts[call.tag];
    inner.call = &call;
    inner.caller = &scope;
    UsePalettes(call, inner);
    // Arguments see the values from before the call plus its palette, not each other, so a call
    // can swap two names. Defaults are worked out afterwards and do see the arguments.
    const Scope given = inner;
    for (const auto& [name, value] : call.attributes) {
      if (std::ranges::count(kCallAttributes, name) > 0) continue;
      if (!part.Find(name)) throw std::runtime_error(fmt::format("the part has no parameter '{}'", name));
      inner.values[name] = Evaluate(value, given.values, gradients);
    }
    for (const auto& [name, value] : part.attributes) {
      if (name != "name" && !call.Find(name)) inner.values[name] = Evaluate(value, inner.values, gradients);
    }
    const std::string placement = Placement(call, scope);
    if (!placement.empty()) body += fmt::format("<g{}>\n", placement);
    Draw(part.children, inner);
    if (!placement.empty()) body += "</g>\n";
  }

  std::string Placement(const Element& call, const Scope& scope) {
    const auto get = [&](std::string_view name, const char* otherwise) {
      return NumberOf(Attribute(call, name, scope, otherwise));
    };
    // SVG applies the last transform first. With x 10, rotate 90 and scale 2, the point (1, 0)
    // goes to (2, 0), then (0, 2), then (10, 2).
    std::string transform;
    if (call.Find("x") || call.Find("y"))
      transform += fmt::format("translate({} {})", get("x", "0"), get("y", "0"));
    if (call.Find("rotate")) transform += fmt::format("rotate({})", get("rotate", "0"));
    if (call.Find("scale") || call.Find("flip")) {
      const double scale = get("scale", "1");
      transform += fmt::format("scale({} {})", get("flip", "0") != 0 ? -scale : scale, scale);
    }
    std::string placement = transform.empty() ? "" : fmt::format(" transform=\"{}\"", transform);
    if (call.Find("opacity")) placement += fmt::format(" opacity=\"{}\"", get("opacity", "1"));
    return placement;
  }

  void UsePalettes(const Element& element, Scope& scope) {
    const std::string name = Attribute(element, "palette", scope, "");
    if (name.empty()) return;
    if (!palettes.contains(name)) throw std::runtime_error(fmt::format("there is no palette '{}'", name));
    Assign(*palettes[name], scope);
  }

  void Assign(const Element& element, Scope& scope) {
    for (const auto& [name, value] : element.attributes) {
      // Stored one by one, so a later attribute can build on an earlier one.
      scope.values[name] = Evaluate(value, scope.values, gradients);
    }
  }

  std::string SvgAttributes(const Element& element, const Scope& scope) {
    std::string written;
    for (const auto& [name, text] : element.attributes) {
      if (name == "file" || name == "palette") continue;
      std::string value = Evaluate(text, scope.values, gradients);
      // A value of none is kept, so an open outline does not become a filled shape.
      if (!scope.silhouette.empty() && (name == "fill" || name == "stroke") && value != "none") {
        value = scope.silhouette;
      }
      written += fmt::format(" {}=\"{}\"", name, value);
    }
    return written;
  }

  std::string Attribute(const Element& element, std::string_view name, const Scope& scope,
                        const char* otherwise = nullptr) {
    if (const std::string* text = element.Find(name)) return Evaluate(*text, scope.values, gradients);
    if (!otherwise) throw std::runtime_error(fmt::format("it needs '{}'", name));
    return otherwise;
  }

  fs::path FindFile(const std::string& name) const {
    for (const fs::path& root : job.roots) {
      // The recipe's own folder wins over the roots, which are tried in order; a name found
      // nowhere yields the path beside the recipe.
      if (!fs::exists(job.recipe.parent_path() / name) && fs::exists(root / name)) return root / name;
    }
    return job.recipe.parent_path() / name;
  }

  Job& job;
  std::deque<std::vector<Element>> files;
  std::map<std::string, const Element*> parts, palettes;
  bool inPicture = false;
  std::string body;
  std::vector<std::string> gradients;
};

}  // namespace
}  // namespace Art

void BakeArt(Job& job) {
  Art::Studio studio(job);
  Art::Scope scope;
  studio.Include(job.recipe, scope);
  if (studio.pictures.empty()) throw std::runtime_error("it has no <picture>");

  // A picture that the recipe no longer makes must not stay behind as a resource.
  const std::filesystem::path folder = job.output.parent_path();
  std::ifstream earlier(job.output);
  // The previous list is read before it is replaced below, and a missing one leaves nothing to
  // remove. If it held a.svg and b.svg and the recipe now makes just a.svg, b.svg is deleted.
  for (std::string file; std::getline(earlier, file);) {
    if (file.ends_with(".svg") && !studio.pictures.contains(file)) std::filesystem::remove(folder / file);
  }
  std::string list;
  for (const auto& [file, svg] : studio.pictures) {
    WriteFile(folder / file, svg);
    list += file + '\n';
  }
  WriteFile(job.output, list);
}

}  // namespace Bake
