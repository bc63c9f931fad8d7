/*
 * A background thread accepts one connection at a time and answers it to the end before it takes
 * the next. The answers are fixed before the thread starts, so it reads them without a lock, while
 * `requests` and `proceed` are atomic because the test's thread uses them too.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/platform/file_descriptor.h"

// A real HTTP server on a free loopback port. A path it does not know is a 404.
class LoopbackServer {
 public:
  enum class Manner {
    Whole,
    InHalves,  // sends half of the body, and the rest once `proceed` is set
    CutShort,  // sends half of the body and hangs up
    Redirect,  // the body is the new address
  };

  struct Answer {
    std::string body;
    Manner manner = Manner::Whole;
  };

  explicit LoopbackServer(std::map<std::string, Answer> answers) : answers(std::move(answers)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is still 0 here, which lets the system pick a free one; getsockname writes its
    // choice back into `address` for the url.
    if (bind(listener.id, generic, size) || listen(listener.id, 8) ||
        getsockname(listener.id, generic, &size)) {
      throw std::runtime_error("cannot listen on loopback");
    }
    url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    thread = std::thread([this] {
      while (const Engine::FileDescriptor client{accept(listener.id, nullptr, nullptr)}) Serve(client.id);
    });
  }

  ~LoopbackServer() {
    // Must come before the join: an InHalves answer that still waits for its second half would
    // otherwise keep the thread from ending.
    proceed = true;
    shutdown(listener.id, SHUT_RDWR);
    thread.join();
  }

  std::string url;
  std::atomic<int> requests = 0;
  std::atomic<bool> proceed = false;

 private:
  void Serve(int client) {
    std::string request;
    for (char letter; !request.ends_with("\r\n\r\n") && recv(client, &letter, 1, 0) == 1;) request += letter;
    if (request.empty()) return;
    ++requests;
    const auto put = [client](std::string_view bytes) {
      send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    };
    // In "GET /a HTTP/1.1" the next space is at 6, so the path is the 2 letters from 4 on.
    const auto found = answers.find(request.substr(4, request.find(' ', 4) - 4));
    if (found == answers.end()) return put("HTTP/1.0 404 Not Found\r\n\r\nNothing here.");
    const auto& [body, manner] = found->second;
    if (manner == Manner::Redirect)
      return put(fmt::format("HTTP/1.0 302 Found\r\nLocation: {}\r\n\r\n", body));
    // A body of 5 bytes announces 5 and sends 2 here and 3 below, so a client can tell that a
    // CutShort one is incomplete.
    put(fmt::format("HTTP/1.0 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(),
                    body.substr(0, body.size() / 2)));
    while (manner == Manner::InHalves && !proceed) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (manner != Manner::CutShort) put(body.substr(body.size() / 2));
  }

  const std::map<std::string, Answer> answers;
  Engine::FileDescriptor listener{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
  std::thread thread;
};
