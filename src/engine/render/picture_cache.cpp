#include "engine/render/picture_cache.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace Engine::PictureCache {
namespace {

constexpr std::array<char, 8> kMagic{'Q', 'A', 'V', 'O', 'P', 'I', 'X', '1'};

struct Header {
  std::array<char, 8> magic = kMagic;
  uint32_t width = 0, height = 0;
  uint64_t source = 0;  // a second hash of what was drawn, in case two sources share a name
  uint64_t pixels = 0;
};
static_assert(sizeof(Header) == 32);

// 64 bits a step; enough to tell a damaged file from a sound one.
uint64_t Hash(const void* data, size_t size, uint64_t seed) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  uint64_t hash = seed ^ (size * 0x9E3779B97F4A7C15ull);
  const auto mix = [&hash](uint64_t word) {
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 32;
  };
  size_t at = 0;
  for (; at + 8 <= size; at += 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes + at, 8);
    mix(word);
  }
  uint64_t tail = 0;
  std::memcpy(&tail, bytes + at, size - at);
  mix(tail);
  return hash;
}

uint64_t NameOf(std::string_view source) { return Hash(source.data(), source.size(), 0x51A7E5); }
uint64_t CheckOf(std::string_view source) { return Hash(source.data(), source.size(), 0xC0FFEE); }
uint64_t ChecksumOf(const Bitmap& bitmap) {
  return Hash(bitmap.Data(), static_cast<size_t>(bitmap.Width()) * bitmap.Height() * sizeof(Pixel), 0xB17);
}

std::string DefaultFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && cache[0] == '/') return std::string(cache) + "/qavo/pictures";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.cache/qavo/pictures";
  return "";
}

std::string& TheFolder() {
  static std::string folder = DefaultFolder();
  return folder;
}

std::string PathOf(std::string_view source) { return fmt::format("{}/{:016x}", TheFolder(), NameOf(source)); }

// All of `size` bytes, or false at the end of the file or on an error.
bool ReadAll(int file, void* to, size_t size) {
  auto* at = static_cast<char*>(to);
  while (size > 0) {
    const ssize_t got = read(file, at, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    at += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

bool WriteAll(int file, const void* from, size_t size) {
  const auto* at = static_cast<const char*>(from);
  while (size > 0) {
    const ssize_t put = write(file, at, size);
    if (put <= 0) return false;
    at += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

}  // namespace

std::optional<Bitmap> Find(std::string_view source, int width, int height) {
  if (width < 1 || height < 1) return std::nullopt;
  std::optional<Bitmap> bitmap = Find(source);
  if (bitmap && (bitmap->Width() != width || bitmap->Height() != height)) return std::nullopt;
  return bitmap;
}

std::optional<Bitmap> Find(std::string_view source) {
  const std::optional<Entry> entry = Open(source);
  return entry ? Read(*entry) : std::nullopt;
}

std::optional<Entry> Open(std::string_view source) {
  constexpr uint32_t kLargestSide = 1 << 14;
  if (TheFolder().empty()) return std::nullopt;
  // Without O_NONBLOCK a pipe in an entry's place would wait for a writer.
  const std::string path = PathOf(source);
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  struct stat status {};
  if (!file || fstat(file.id, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  Header header;
  if (!ReadAll(file.id, &header, sizeof header) || header.magic != kMagic || header.width < 1 ||
      header.height < 1 || header.width > kLargestSide || header.height > kLargestSide ||
      header.source != CheckOf(source)) {
    return std::nullopt;
  }
  const size_t size = static_cast<size_t>(header.width) * header.height * sizeof(Pixel);
  if (static_cast<uint64_t>(status.st_size) != sizeof header + size) return std::nullopt;
  return Entry{std::move(file), static_cast<int>(header.width), static_cast<int>(header.height),
               header.pixels};
}

std::optional<Bitmap> Read(const Entry& entry) {
  // The pixels are read straight into the picture: a copy of the whole file beside them would cost as many
  // fresh pages again, the most of what reading an entry takes.
  Bitmap bitmap(entry.width, entry.height);
  const size_t size = static_cast<size_t>(entry.width) * entry.height * sizeof(Pixel);
  char more = 0;
  if (!ReadAll(entry.file.id, &bitmap.At(0, 0), size) || read(entry.file.id, &more, 1) != 0)
    return std::nullopt;
  if (entry.checksum != ChecksumOf(bitmap)) return std::nullopt;
  return bitmap;
}

void Keep(std::string_view source, const Bitmap& bitmap) {
  if (TheFolder().empty() || bitmap.Empty()) return;
  std::error_code failed;
  std::filesystem::create_directories(TheFolder(), failed);
  if (failed) return;
  const std::string path = PathOf(source);
  // Written beside and renamed over, so that a reader never sees half an entry.
  std::string partial = path + ".XXXXXX";
  const FileDescriptor file(mkostemp(partial.data(), O_CLOEXEC));
  if (!file) return;
  const Header header{.width = static_cast<uint32_t>(bitmap.Width()),
                      .height = static_cast<uint32_t>(bitmap.Height()),
                      .source = CheckOf(source),
                      .pixels = ChecksumOf(bitmap)};
  const size_t size = static_cast<size_t>(bitmap.Width()) * bitmap.Height() * sizeof(Pixel);
  if (!WriteAll(file.id, &header, sizeof header) || !WriteAll(file.id, bitmap.Data(), size) ||
      std::rename(partial.c_str(), path.c_str()) != 0) {
    unlink(partial.c_str());
  }
}

void SetFolder(std::string folder) { TheFolder() = std::move(folder); }

const std::string& Folder() { return TheFolder(); }

}  // namespace Engine::PictureCache
