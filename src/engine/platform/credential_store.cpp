#include "engine/platform/credential_store.h"

#include <libsecret/secret.h>

#include <map>

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"

namespace Engine::CredentialStore {
namespace {

bool keyringInUse = false;
std::map<std::string, std::string> heldForRun;

const SecretSchema* Schema() {
  static const SecretSchema schema = [] {
    SecretSchema made{};
    made.name = "games.qavo.Password";
    made.attributes[0] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return made;
  }();
  return &schema;
}

std::string KeyOf(const std::string& account) { return DataFolder::PathOf(account); }

// Logs why the keyring did not answer.
struct KeyringError {
  ~KeyringError() {
    if (!error) return;
    Log::Warning("The keyring did not answer: {}", error->message);
    g_error_free(error);
  }

  GError* error = nullptr;
};

}  // namespace

bool Store(const std::string& account, const std::string& password) {
  const std::string key = KeyOf(account);
  heldForRun[key] = password;
  KeyringError failure;
  return keyringInUse &&
         secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, "Qavo sign-in", password.c_str(),
                                    nullptr, &failure.error, "account", key.c_str(), nullptr);
}

std::optional<std::string> Find(const std::string& account) {
  const std::string key = KeyOf(account);
  if (const auto held = heldForRun.find(key); held != heldForRun.end()) return held->second;
  if (!keyringInUse) return std::nullopt;
  KeyringError failure;
  gchar* found =
      secret_password_lookup_sync(Schema(), nullptr, &failure.error, "account", key.c_str(), nullptr);
  if (!found) return std::nullopt;
  std::string password = found;
  secret_password_free(found);
  return password;
}

void Forget(const std::string& account) {
  const std::string key = KeyOf(account);
  heldForRun.erase(key);
  KeyringError failure;
  if (keyringInUse)
    secret_password_clear_sync(Schema(), nullptr, &failure.error, "account", key.c_str(), nullptr);
}

void UseKeyring(bool use) { keyringInUse = use; }

}  // namespace Engine::CredentialStore
