#pragma once

#include <memory>
#include <string>

namespace Engine {

// An http(s) GET that never blocks: poll it once a frame until it is done. Certificates are checked, and a
// redirect cannot leave http(s) or step down from https. Destroying the request cancels it.
class WebRequest {
 public:
  struct Limits {
    int connectSeconds = 15;
    int stallSeconds = 30;  // with nothing received
    size_t bytes = size_t{512} << 20;
  };

  explicit WebRequest(const std::string& address) : WebRequest(address, Limits{}) {}
  WebRequest(const std::string& address, Limits limits);
  ~WebRequest();

  // Moves the transfer on; true once it has ended, well or badly.
  bool Poll();

  // 0..1; stays 0 until the end when the server does not tell the size.
  float Progress() const;
  // No answer, or an answer cut short.
  bool IsNetworkError() const;
  // The server answered with status 400 or above.
  bool IsHttpError() const;
  // Empty unless one of the two above holds.
  std::string Error() const;
  const std::string& Body() const;

 private:
  struct Transfer;
  std::unique_ptr<Transfer> transfer;
};

}  // namespace Engine
