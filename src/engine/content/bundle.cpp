/*
 * Unpacks a zip wholly into memory and mounts its files in the resource store under a numbered
 * folder. The helpers throw a runtime error at the first problem, which Mount turns into a log
 * line and an empty result. Mounting comes after the last entry has been read, so a bad archive
 * leaves the store as it was.
 */
#include "engine/content/bundle.h"

#include <zip.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/excerpt.h"
#include "engine/base/log.h"
#include "engine/content/resources.h"
#include "engine/platform/disk.h"

namespace Engine {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr zip_uint64_t kUnpackedLimit = zip_uint64_t{512} << 20;

Archive OpenArchive(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves `bytes` with the caller, who must keep them until the archive is closed.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  // A successful open takes over the source; after a failed one it still has to be freed here.
  Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr, &zip_discard);
  if (archive) return archive;
  // Copied, as the text may belong to the error that is released next.
  const std::string reason = zip_error_strerror(&error);
  zip_error_fini(&error);
  zip_source_free(source);
  throw std::runtime_error(reason);
}

std::string ReadEntry(zip_t* archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                &zip_fclose);
  std::string bytes(entry.size, '\0');
  char beyond = 0;  // the checksum is only tested by reading on to the end
  if (!file || zip_fread(file.get(), bytes.data(), entry.size) != std::ssize(bytes) ||
      zip_fread(file.get(), &beyond, 1) != 0) {
    throw std::runtime_error(fmt::format("its entry '{}' is damaged", Excerpt(entry.name)));
  }
  return bytes;
}

Entries Unpack(std::string_view bytes) {
  const Archive archive = OpenArchive(bytes);
  Entries entries;
  zip_uint64_t room = kUnpackedLimit;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    zip_stat_t entry;
    if (zip_stat_index(archive.get(), i, 0, &entry) != 0)
      throw std::runtime_error(zip_strerror(archive.get()));
    const std::string_view name = entry.name;
    if (!Disk::IsContainedPath(name))
      throw std::runtime_error(fmt::format("its entry '{}' leads outside it", Excerpt(name)));
    // Tested before ReadEntry allocates, and before the subtraction, which would wrap. After 400
    // MiB, 112 are left and an entry of 200 is refused.
    if (entry.size > room) throw std::runtime_error("it unpacks to too much");
    room -= entry.size;
    // A name that ends in a slash is a folder and has no bytes to read.
    if (!name.ends_with('/')) entries.emplace_back(name, ReadEntry(archive.get(), entry));
  }
  if (entries.empty()) throw std::runtime_error("it is empty");
  return entries;
}

}  // namespace

std::optional<Bundle> Bundle::Mount(const std::string& name, std::string_view archive) {
  Entries entries;
  try {
    entries = Unpack(archive);
  } catch (const std::runtime_error& error) {
    Log::Error("The bundle '{}' cannot be used: {}", name, error.what());
    return std::nullopt;
  }
  // Advances only for archives that unpacked, and keeps two bundles of the same name apart.
  static int mounted = 0;
  Bundle bundle;
  bundle.folder = fmt::format("MountedBundles/{}", ++mounted);
  // The names are taken first, because the entries are moved away below.
  for (const auto& entry : entries) bundle.files.push_back(entry.first);
  std::sort(bundle.files.begin(), bundle.files.end());
  Resources::Mount(MemorySource(std::move(entries)), bundle.folder);
  return bundle;
}

std::optional<Bundle> Bundle::MountFile(const std::string& path) {
  const std::optional<std::string> archive = Disk::Read(path);
  return archive ? Mount(path, *archive) : std::nullopt;
}

std::string Bundle::ResourcePath(std::string_view file) const {
  // In the first bundle "maps/a.json" gives "MountedBundles/1/maps/a"; a name without a dot stays
  // whole.
  return fmt::format("{}/{}", folder, file.substr(0, file.rfind('.')));
}

}  // namespace Engine
