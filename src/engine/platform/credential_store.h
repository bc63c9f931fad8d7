#pragma once

#include <optional>
#include <string>

// Passwords, kept in the desktop's keyring apart for each data folder. They never reach our own files: when
// no keyring answers, a password is remembered for this run only.
namespace Engine::CredentialStore {

// True when the keyring took it, false when it is only held for the run.
bool Store(const std::string& account, const std::string& password);
std::optional<std::string> Find(const std::string& account);
void Forget(const std::string& account);

// Off until the player's program turns it on, so that tests and scripts never touch a real keyring.
void UseKeyring(bool use);

}  // namespace Engine::CredentialStore
