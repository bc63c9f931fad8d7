#pragma once

#include <span>
#include <vector>

namespace Engine {

// The components of one class that a system walks each frame. Joining and leaving take constant time. The
// order follows from the joins and leaves alone, so it is the same in every run.
template <class T>
class Roster {
 public:
  // A member keeps its place in one of these.
  class Entry {
   public:
    Entry() = default;
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry() { Leave(); }

    void Join(T* member) {
      if (index != kAbsent) return;
      index = Lists().members.size();
      Lists().members.push_back(member);
      Lists().entries.push_back(this);
    }

    void Leave() {
      if (index == kAbsent) return;
      auto& [members, entries] = Lists();
      members[index] = members.back();
      entries[index] = entries.back();
      entries[index]->index = index;
      members.pop_back();
      entries.pop_back();
      index = kAbsent;
    }

   private:
    static constexpr size_t kAbsent = ~size_t{0};
    size_t index = kAbsent;
  };

  // Valid until a member joins or leaves.
  static std::span<T* const> All() { return Lists().members; }

 private:
  struct Storage {
    std::vector<T*> members;
    std::vector<Entry*> entries;
  };

  static Storage& Lists() {
    // Members that outlive main still leave it.
    [[clang::no_destroy]] static Storage storage;
    return storage;
  }
};

}  // namespace Engine
