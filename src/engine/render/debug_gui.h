#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace Engine {

class QuadBatch;

// An immediate-mode GUI for developers' overlays. Call it from any frame step, each frame that it should
// show; it works with no display and costs nothing in frames that do not call it. Areas are in pixels from
// the top left: of the screen for a window, of its window for a control. Keys are read from Input as ever.
namespace DebugGui {

// Controls go between these two.
void BeginWindow(int id, const Area& area, std::string_view title);
void EndWindow();

// Lines of text, resting on the bottom left of the area; understands <color=name|#RRGGBB[AA]>.
void Label(const Area& area, std::string_view text);

// True in the frame it is clicked.
bool Button(const Area& area, std::string_view caption);

// Edits `text`; true when the user changed it. When the caller changes it, the cursor moves to its end.
// With `focused` it takes the keyboard.
bool TextField(std::string_view name, const Area& area, std::string& text, bool focused = false);

// For the engine: ends the GUI's frame after the steps, and draws what that frame asked for.
void CloseFrame();
void Draw(QuadBatch& batch);

}  // namespace DebugGui
}  // namespace Engine
