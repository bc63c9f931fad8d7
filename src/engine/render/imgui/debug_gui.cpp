/*
 * Builds debug windows with Dear ImGui and draws them through a QuadBatch. The first BeginWindow
 * of a frame makes the context if there is none, feeds it input and opens an ImGui frame; widgets
 * then add to it until CloseFrame renders the draw lists and tells Input whether a field wants the
 * keyboard. Draw turns the finished lists into quads, and draws nothing while a frame is open.
 * ImGui's y runs down and the screen's runs up, so the mouse, vertices and clip boxes are flipped
 * by the screen's height.
 */
#include "engine/render/debug_gui.h"

#include <fmt/core.h>
#include <imgui.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/quad_batch.h"

namespace Engine::DebugGui {
namespace {

constexpr std::pair<ImGuiKey, std::string_view> kEditingKeys[] = {
    {ImGuiKey_LeftArrow, "Left"}, {ImGuiKey_RightArrow, "Right"},    {ImGuiKey_Home, "Home"},
    {ImGuiKey_End, "End"},        {ImGuiKey_Backspace, "Backspace"}, {ImGuiKey_Delete, "Delete"}};

class Context {
 public:
  Context() {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.KeyRepeatDelay = 1e9f;  // the system's repeats come in as presses
    // Each key maps to its own number, so that FeedInput can index KeysDown by ImGuiKey.
    for (const auto& [key, name] : kEditingKeys) io.KeyMap[key] = key;

    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    Bitmap bitmap(width, height);
    // One coverage byte becomes white with premultiplied alpha: 128 gives {128, 128, 128, 128},
    // which the vertex colour then tints.
    std::transform(coverage, coverage + width * height, &bitmap.At(0, 0), [](uint8_t a) {
      return Pixel{a, a, a, a};
    });
    font = std::make_unique<Texture>(std::move(bitmap));
  }
  ~Context() { ImGui::DestroyContext(); }

  std::unique_ptr<Texture> font;
};

std::unique_ptr<Context> context;
bool frameOpen = false;
bool hasPicture = false;
bool tookKeyboard = false;

void FeedInput(ImGuiIO& io) {
  io.DisplaySize = {Screen::Size().x, Screen::Size().y};
  // ImGui asserts that the step is above 0 after its first frame, so a delta of 0 must not reach
  // it.
  io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);
  io.MousePos = {Input::MousePosition().x, Screen::Size().y - Input::MousePosition().y};
  io.MouseDown[0] = Input::KeyHeld(Input::kMouseLeft);
  for (const auto& [key, name] : kEditingKeys) io.KeysDown[key] = Input::KeyRepeated(name);
  io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

void OpenFrame() {
  if (frameOpen) return;
  if (!context) context = std::make_unique<Context>();
  FeedInput(ImGui::GetIO());
  ImGui::NewFrame();
  frameOpen = true;
}

// A run of text in one colour, on one line.
struct Span {
  // A view into the text that was split, which must outlive the span.
  std::string_view text;
  ImU32 color;
  int line;
};

std::vector<Span> SplitIntoSpans(std::string_view text) {
  constexpr std::string_view kOpen = "<color=", kClose = "</color>";
  std::vector<Span> spans;
  std::vector<ImU32> colors{IM_COL32_WHITE};
  for (int line = 0; !text.empty();) {
    size_t length = 1;
    if (text[0] == '\n') {
      ++line;
    } else if (text.starts_with(kOpen) && text.find('>') != text.npos) {
      length = text.find('>') + 1;
      const auto color = Color::Parse(text.substr(kOpen.size(), length - 1 - kOpen.size()));
      // A colour that cannot be parsed repeats the current one, so that its closing tag still has
      // an entry to pop.
      colors.push_back(color ? ImGui::GetColorU32({color->r, color->g, color->b, color->a}) : colors.back());
    } else if (text.starts_with(kClose)) {
      length = kClose.size();
      if (colors.size() > 1) colors.pop_back();
    } else {
      // The search starts at 1, so a '<' that opens no known tag counts as text and the loop moves
      // on: "a < b" gives "a " and "< b".
      length = std::min(text.find_first_of("<\n", 1), text.size());
      spans.push_back({text.substr(0, length), colors.back(), line});
    }
    text.remove_prefix(length);
  }
  return spans;
}

struct Edit {
  const std::string& text;  // as the caller has it
  std::string& shown;       // as the field had it a frame ago
};

// While a field is active ImGui edits a copy of its own, and the caller's changes must be put into that.
int TakeCallersText(ImGuiInputTextCallbackData* field) {
  const Edit& edit = *static_cast<Edit*>(field->UserData);
  // They differ if the caller changed the text since the last frame, or if `shown` is still
  // another field's.
  if (edit.text != edit.shown) {
    field->DeleteChars(0, field->BufTextLen);
    field->InsertChars(0, edit.text.c_str());
  }
  // Must follow the replacement, which changes BufTextLen. Dropping the selection that focus may
  // make keeps the first typed letter from replacing the whole text.
  if (edit.text != edit.shown || ImGui::IsItemActivated()) {
    field->CursorPos = field->SelectionStart = field->SelectionEnd = field->BufTextLen;
  }
  return 0;
}

QuadVertex ToQuadVertex(const ImDrawVert& vertex) {
  const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
  return {{vertex.pos.x, Screen::Size().y - vertex.pos.y, 0},
          {vertex.uv.x, vertex.uv.y},
          Premultiply({color.x, color.y, color.z, color.w})};
}

}  // namespace

void BeginWindow(int id, const Area& area, std::string_view title) {
  OpenFrame();
  ImGui::SetNextWindowPos({area.x, area.y});
  ImGui::SetNextWindowSize({area.w, area.h});
  // ImGui makes the window's identity from the part at ### alone, so a title can change while the
  // window stays the same one.
  ImGui::Begin(fmt::format("{}###{}", title, id).c_str(), nullptr,
               ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                   ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoFocusOnAppearing |
                   ImGuiWindowFlags_NoNav);
}

void EndWindow() { ImGui::End(); }

void Label(const Area& area, std::string_view text) {
  const std::vector<Span> spans = SplitIntoSpans(text);
  const float lineHeight = ImGui::GetTextLineHeight() + 1;
  const ImVec2 window = ImGui::GetWindowPos();
  // The text stands on the area's bottom edge: with a height of 100, lines of 14 and one line
  // break, it starts 100 - 2 * 14 = 72 below the area's top.
  const float top = window.y + area.y + area.h - lineHeight * (std::ranges::count(text, '\n') + 1);
  float x = 0;
  int line = 0;
  for (const Span& span : spans) {
    // `exchange` returns the line of the span before, so x restarts only where the line changes.
    if (std::exchange(line, span.line) != span.line) x = 0;
    const char *begin = span.text.data(), *end = begin + span.text.size();
    ImGui::GetWindowDrawList()->AddText({window.x + area.x + x, top + line * lineHeight}, span.color, begin,
                                        end);
    x += ImGui::CalcTextSize(begin, end).x;
  }
}

bool Button(const Area& area, std::string_view caption) {
  ImGui::SetCursorPos({area.x, area.y});
  // The caption is also the button's ID, so buttons in one window need different captions.
  return ImGui::Button(std::string(caption).c_str(), {area.w, area.h});
}

bool TextField(std::string_view name, const Area& area, std::string& text, bool focused) {
  static std::string shown;  // of the one field that is active
  char buffer[512] = "";
  // The buffer starts zeroed and its last byte is left alone, so at most 511 bytes are taken and a
  // terminator follows.
  text.copy(buffer, sizeof buffer - 1);
  Edit edit{text, shown};

  ImGui::SetCursorPos({area.x, area.y});
  ImGui::SetNextItemWidth(area.w);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      {6, std::max(0.0f, (area.h - ImGui::GetTextLineHeight()) / 2)});
  // Taking the focus in the middle of a click would rob a button of it.
  if (focused && !ImGui::IsAnyItemActive() && !ImGui::IsMouseDown(0)) ImGui::SetKeyboardFocusHere();
  ImGui::InputText(fmt::format("##{}", name).c_str(), buffer, sizeof buffer,
                   ImGuiInputTextFlags_CallbackAlways, TakeCallersText, &edit);
  ImGui::PopStyleVar();
  if (!ImGui::IsItemActive()) return false;
  shown = buffer;
  // Stores the edited text and tells whether it differs from what the caller had.
  return std::exchange(text, shown) != shown;
}

void CloseFrame() {
  // With no window this frame typing is false, which gives the keyboard back; the context may not
  // exist yet, so frameOpen is tested first.
  const bool typing = frameOpen && ImGui::GetIO().WantTextInput;
  if (std::exchange(tookKeyboard, typing) != typing) Input::SetTyping(typing);
  hasPicture = std::exchange(frameOpen, false);
  if (hasPicture) ImGui::Render();
}

void Draw(QuadBatch& batch) {
  if (!hasPicture || frameOpen) return;
  const ImDrawData& data = *ImGui::GetDrawData();
  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      const ImVec4& clip = command.ClipRect;
      // From left, top, right, bottom to a lower left corner and a size: on a screen 720 high, top
      // 20 and bottom 120 give y 600 and height 100.
      batch.PushClip({clip.x, Screen::Size().y - clip.w, clip.z - clip.x, clip.w - clip.y});
      for (unsigned i = command.IdxOffset; i < command.IdxOffset + command.ElemCount; i += 3) {
        const auto corner = [&](unsigned n) { return ToQuadVertex(list->VtxBuffer[list->IdxBuffer[i + n]]); };
        // A triangle goes in as a quad whose last two corners coincide. Solid shapes use the
        // font's texture too, as ImGui keeps a white spot in it.
        batch.Add(*context->font, {corner(0), corner(1), corner(2), corner(2)});
      }
      batch.PopClip();
    }
  }
}

}  // namespace Engine::DebugGui
