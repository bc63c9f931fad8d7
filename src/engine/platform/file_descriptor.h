#pragma once

#include <unistd.h>

#include <utility>

namespace Engine {

// Owns an open file, folder or socket; -1 is none.
class FileDescriptor {
 public:
  explicit FileDescriptor(int id = -1) : id(id) {}
  FileDescriptor(FileDescriptor&& other) noexcept : id(std::exchange(other.id, -1)) {}
  FileDescriptor& operator=(FileDescriptor other) noexcept {
    std::swap(id, other.id);
    return *this;
  }
  ~FileDescriptor() {
    if (id >= 0) close(id);
  }

  explicit operator bool() const { return id >= 0; }

  int id;
};

}  // namespace Engine
