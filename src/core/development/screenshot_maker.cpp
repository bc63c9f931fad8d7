/*
 * Checks the input each frame and, on the key or touch set in content, writes the captured screen
 * to a PNG file named after the current time.
 */
#include "core/development/screenshot_maker.h"

#include <algorithm>
#include <filesystem>

#include "core/formats/number_format.h"
#include "core/helpers/current_time.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/data_folder.h"
#include "engine/render/frame_renderer.h"

namespace Qavo {

void ScreenshotMaker::Describe(Fields<ScreenshotMaker>& fields) {
  fields.Optional("keyCode", &ScreenshotMaker::keyCode)
      .Optional("touchesCount", &ScreenshotMaker::touchesCount);
}

void ScreenshotMaker::OnFrame() {
  const auto touches = Input::Touches();
  // A finger is in the Began phase only as it lands, so holding the touch does not take a picture
  // every frame. The count must match exactly: with `touchesCount` at 5, a sixth finger landing
  // together with the others gives no picture.
  const bool touched = std::ssize(touches) == touchesCount &&
                       std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0;
  if (Application::IsMobile() ? touched : Input::KeyDown(keyCode)) MakeScreen();
}

void ScreenshotMaker::MakeScreen() const {
  const std::string folder = DataFolder::Path() + "/../Screenshots/";
  const std::string file = folder + "Screen_" + ToText(CurrentTime()) + ".png";
  std::error_code ignored;  // shows as a file that cannot be written
  std::filesystem::create_directories(folder, ignored);
  if (FrameRenderer::Capture().SavePng(file))
    Log::Info("Screenshot saved: {0}", file);
  else
    Log::Error("Cannot save the screenshot '{}'", file);
}

}  // namespace Qavo
