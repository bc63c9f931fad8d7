#include "engine/platform/x11/connection_watch.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"

namespace Engine {
namespace {

struct ConnectionWatch : ::testing::Test {
  ConnectionWatch() {
    X11::ForgetLoss();
    Application::CancelQuit();
  }
  ~ConnectionWatch() override {
    X11::ForgetLoss();
    Application::CancelQuit();
  }
};

TEST_F(ConnectionWatch, AFailedRequestLosesTheWindowAndAsksToQuit) {
  EXPECT_EQ(X11::Lost(), std::nullopt);
  EXPECT_EQ(X11::DescribeLoss(), "");
  X11::HearError(3, 131, 55);  // BadWindow, of an input extension's request
  EXPECT_EQ(X11::Lost(), X11::Loss::Window);
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_EQ(X11::DescribeLoss(),
            "the display refused a request (error 3, request 131.55): the window is gone");
}

TEST_F(ConnectionWatch, TheFirstLossStays) {
  // Requests on a window that is gone go on failing, and the connection may go after them; each handler may
  // be called many times.
  X11::HearError(9, 14, 0);
  X11::HearError(3, 131, 55);
  X11::HearConnectionLost();
  EXPECT_EQ(X11::Lost(), X11::Loss::Window);
  EXPECT_NE(X11::DescribeLoss().find("error 9, request 14.0"), std::string::npos) << X11::DescribeLoss();

  X11::ForgetLoss();
  Application::CancelQuit();
  X11::HearConnectionLost();
  X11::HearError(3, 131, 55);
  EXPECT_EQ(X11::Lost(), X11::Loss::Connection);
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_EQ(X11::DescribeLoss(), "the connection to the display was lost");
}

}  // namespace
}  // namespace Engine
