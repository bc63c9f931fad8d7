/*
 * Runs web requests against a loopback server, polling each one until it ends, to check progress,
 * redirects and the limits that turn a fetch into an error.
 */
#include "engine/platform/web_request.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace Engine {
namespace {

using Manner = LoopbackServer::Manner;

// Has no time limit of its own, so a request that never ends hangs the test.
void Finish(WebRequest& request) {
  while (!request.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(WebRequest, ReportsProgressWithoutBlocking) {
  LoopbackServer server({{"/moved", {"/file", Manner::Redirect}}, {"/file", {"abcdefgh", Manner::InHalves}}});
  WebRequest request(server.url + "/moved");
  while (request.Progress() == 0) ASSERT_FALSE(request.Poll());
  // Four of the eight bytes are in, 4 / 8, and the rest wait for proceed.
  EXPECT_EQ(request.Progress(), 0.5f);
  server.proceed = true;
  Finish(request);
  EXPECT_EQ(request.Body(), "abcdefgh");
  EXPECT_EQ(request.Error(), "");
}

TEST(WebRequest, GivesUpOnWhatItMustNotOrCannotFetch) {
  LoopbackServer server({{"/local", {"file:///etc/passwd", Manner::Redirect}},
                         {"/big", {std::string(100, 'x')}},
                         {"/stalled", {"ab", Manner::InHalves}}});
  for (const std::string& address : {std::string("file:///etc/passwd"), server.url + "/local",
                                     server.url + "/big", server.url + "/stalled"}) {
    // The 100 bytes of /big exceed the limit of 60; /stalled is far below it, but proceed is never
    // set here, so only the stall limit can end it.
    WebRequest request(address, {.stallSeconds = 1, .bytes = 60});
    Finish(request);
    EXPECT_TRUE(request.IsNetworkError()) << address;
    EXPECT_NE(request.Error(), "");
    EXPECT_EQ(request.Body().find("root"), std::string::npos);
  }
}

}  // namespace
}  // namespace Engine
