#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace Testing {

// While it lives, nothing can be made, renamed or removed in the folder, though what is in it can be read, as
// in a folder made read-only: it takes away the folder's write permissions, and for root, who writes all the
// same, the process acts as a user with no rights. Works() is false where that cannot be done.
class Unwritable {
 public:
  explicit Unwritable(std::string folder)
      : folder(std::move(folder)), before(std::filesystem::status(this->folder).permissions()) {
    using enum std::filesystem::perms;
    std::filesystem::permissions(this->folder, (before & ~all) | owner_read | owner_exec | others_read |
                                                   others_exec | group_read | group_exec);
    if (user == 0) acting = seteuid(kNobody) == 0;
  }
  ~Unwritable() {
    if (acting) static_cast<void>(seteuid(user));
    std::filesystem::permissions(folder, before);
  }
  Unwritable(const Unwritable&) = delete;
  Unwritable& operator=(const Unwritable&) = delete;

  bool Works() const { return user != 0 || acting; }

 private:
  static constexpr uid_t kNobody = 65534;

  std::string folder;
  std::filesystem::perms before;
  uid_t user = geteuid();
  bool acting = false;
};

}  // namespace Testing
