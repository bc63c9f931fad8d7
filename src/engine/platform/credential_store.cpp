/*
 * Keeps each password in a map for the run and, when the keyring is on and its library opens, in
 * the desktop's keyring as well. Store writes to both, Find asks the map first, and Forget clears
 * both. All three go through KeyOf for the key and Keyring for access, so they agree on which
 * entry is meant and on when to do without the keyring.
 */
#include "engine/platform/credential_store.h"

#include <libsecret/secret.h>

#include <map>

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/opened_library.h"

namespace Engine::CredentialStore {
namespace {

bool keyringInUse = false;
std::map<std::string, std::string> heldForRun;

// The keyring's library, opened when a password is first asked for or kept.
struct Secret {
  Secret() {
    library.Find(store, "secret_password_store_sync");
    library.Find(lookup, "secret_password_lookup_sync");
    library.Find(clear, "secret_password_clear_sync");
    library.Find(freePassword, "secret_password_free");
    library.Find(freeError, "g_error_free");
  }

  OpenedLibrary library{"libsecret-1.so.0"};
  decltype(&secret_password_store_sync) store;
  decltype(&secret_password_lookup_sync) lookup;
  decltype(&secret_password_clear_sync) clear;
  decltype(&secret_password_free) freePassword;
  decltype(&g_error_free) freeError;
};

// Null while the keyring is off or its library is missing, when passwords are held for the run alone.
Secret* Keyring() {
  if (!keyringInUse) return nullptr;
  // Made once, so a library that failed to open is not tried again in this run. The check above
  // comes first, so nothing is opened while the keyring is off.
  static Secret secret;
  return secret.library.Failure().empty() ? &secret : nullptr;
}

const SecretSchema* Schema() {
  static const SecretSchema schema = [] {
    // The zeroed rest matters: libsecret reads the attributes up to the first without a name.
    SecretSchema made{};
    made.name = "games.qavo.Password";
    made.attributes[0] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return made;
  }();
  return &schema;
}

// With the data folder "/data/a", the account "main" gives "/data/a/main"; after another folder is
// opened, it names a different entry.
std::string KeyOf(const std::string& account) { return DataFolder::PathOf(account); }

// Logs why the keyring did not answer.
struct KeyringError {
  explicit KeyringError(Secret& secret) : secret(secret) {}
  // Runs as the calling function returns, so every way out logs and frees the error.
  ~KeyringError() {
    if (!error) return;
    Log::Warning("The keyring did not answer: {}", error->message);
    secret.freeError(error);
  }

  Secret& secret;
  GError* error = nullptr;
};

}  // namespace

bool Store(const std::string& account, const std::string& password) {
  const std::string key = KeyOf(account);
  // Held first, so that Find still answers when the keyring refuses.
  heldForRun[key] = password;
  Secret* secret = Keyring();
  if (!secret) return false;
  KeyringError failure(*secret);
  return secret->store(Schema(), SECRET_COLLECTION_DEFAULT, "Qavo sign-in", password.c_str(), nullptr,
                       &failure.error, "account", key.c_str(), nullptr);
}

std::optional<std::string> Find(const std::string& account) {
  const std::string key = KeyOf(account);
  if (const auto held = heldForRun.find(key); held != heldForRun.end()) return held->second;
  Secret* secret = Keyring();
  if (!secret) return std::nullopt;
  KeyringError failure(*secret);
  gchar* found = secret->lookup(Schema(), nullptr, &failure.error, "account", key.c_str(), nullptr);
  // Null means either no entry or an error; only the error is logged, by `failure`.
  if (!found) return std::nullopt;
  std::string password = found;
  secret->freePassword(found);
  return password;
}

void Forget(const std::string& account) {
  const std::string key = KeyOf(account);
  heldForRun.erase(key);
  if (Secret* secret = Keyring()) {
    KeyringError failure(*secret);
    secret->clear(Schema(), nullptr, &failure.error, "account", key.c_str(), nullptr);
  }
}

void UseKeyring(bool use) { keyringInUse = use; }

}  // namespace Engine::CredentialStore
