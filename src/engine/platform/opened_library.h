#pragma once

#include <string>

namespace Engine {

// A shared library opened by name when it is first needed, rather than by the loader at every launch: the web
// client and the keyring bring some fifty libraries of their own (TLS, Kerberos, LDAP, D-Bus), whose loading
// and start cost about 20 ms before the first frame, a fifth of what an empty window takes to start. Kept
// open until the program ends.
class OpenedLibrary {
 public:
  explicit OpenedLibrary(const char* soname);
  OpenedLibrary(const OpenedLibrary&) = delete;
  OpenedLibrary& operator=(const OpenedLibrary&) = delete;

  // Empty when it opened and had every symbol asked for so far; else why not.
  const std::string& Failure() const { return failure; }

  // The function of that name, with the type of its declaration in the library's header, or nullptr (and a
  // failure said) when the library or the symbol is missing.
  template <typename Function>
  void Find(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(Symbol(name));
  }

 private:
  void* Symbol(const char* name);

  std::string name;
  void* handle = nullptr;
  std::string failure;
};

}  // namespace Engine
