/*
 * Overwrites profile records with remote values, once on load and again on each `updated` signal.
 */
#include "services/device/remote_settings.h"

#include "core/data/data_values.h"
#include "core/references/lookup.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace Qavo {

void VeylaRemoteSettingsAPI::Describe(Fields<VeylaRemoteSettingsAPI>& fields) {
  fields.Optional("longKeys", &VeylaRemoteSettingsAPI::longKeys)
      .Optional("debug", &VeylaRemoteSettingsAPI::debug);
}

void VeylaRemoteSettingsAPI::OnProfileLoaded() {
  // Subscribes only once, even if the profile loads again. When the component was not found, the
  // next load looks for it anew.
  if (!remote) {
    remote = GetComponent<IRemoteValues>();
    if (!remote) return;
    remote->updated.Add(this, &VeylaRemoteSettingsAPI::CopyValues);
  }
  CopyValues();
}

void VeylaRemoteSettingsAPI::CopyValues() {
  for (const std::string& key : longKeys) {
    DataLong* record = GetData<DataLong>(ReferenceType::Longs, key);
    // A key without a record is skipped, and the rest are still copied.
    if (!record) continue;
    const int64_t value = remote->GetLong(key);
    record->Set(value);
    if (debug) Log::Info("Set long '{0}' from remote as '{1}'", key, value);
  }
}

}  // namespace Qavo
