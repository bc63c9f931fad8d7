#include "engine/platform/device.h"

#include <SDL_cpuinfo.h>
#include <SDL_locale.h>
#include <malloc.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <stop_token>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/platform/disk.h"

namespace Engine::Device {
namespace {

std::optional<SystemLanguage> overriddenLanguage;

SystemLanguage LanguageOf(std::string_view code, std::string_view country) {
  using enum SystemLanguage;
  static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
      {"ar", Arabic},     {"bg", Bulgarian}, {"cs", Czech},     {"da", Danish},     {"nl", Dutch},
      {"en", English},    {"fi", Finnish},   {"fr", French},    {"de", German},     {"el", Greek},
      {"he", Hebrew},     {"hi", Hindi},     {"hu", Hungarian}, {"id", Indonesian}, {"it", Italian},
      {"ja", Japanese},   {"ko", Korean},    {"nb", Norwegian}, {"nn", Norwegian},  {"pl", Polish},
      {"pt", Portuguese}, {"ro", Romanian},  {"ru", Russian},   {"es", Spanish},    {"sv", Swedish},
      {"th", Thai},       {"tr", Turkish},   {"uk", Ukrainian}, {"vi", Vietnamese}, {"C", English},
      {"POSIX", English}};
  if (code == "zh") return country == "TW" || country == "HK" ? ChineseTraditional : ChineseSimplified;
  for (const auto& [known, language] : kCodes) {
    if (known == code) return language;
  }
  return Unknown;
}

SystemLanguage AskSystemLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  SystemLanguage language = SystemLanguage::English;
  if (locales && locales->language)
    language = LanguageOf(locales->language, locales->country ? locales->country : "");
  SDL_free(locales);
  return language;
}

// The value of the first "name : value" line of a file in /proc.
std::string ProcField(const std::string& path, std::string_view name) {
  const std::string text = Disk::Read(path).value_or("");
  const size_t start = text.find_first_not_of(": \t", text.find(':', text.find(name)));
  return start == std::string::npos ? "" : text.substr(start, text.find('\n', start) - start);
}

}  // namespace

SystemLanguage Language() {
  static const SystemLanguage system = AskSystemLanguage();
  return overriddenLanguage.value_or(system);
}

void OverrideLanguage(std::optional<SystemLanguage> language) { overriddenLanguage = language; }

std::string ProcessorName() {
  const std::string name = ProcField("/proc/cpuinfo", "model name");
  return name.empty() ? "Unknown" : name;
}

int ProcessorCount() { return SDL_GetCPUCount(); }

int ProcessorMegahertz() { return std::atoi(ProcField("/proc/cpuinfo", "cpu MHz").c_str()); }

int MemoryMegabytes() { return SDL_GetSystemRAM(); }

int64_t HeapBytes() {
  const auto heap = mallinfo2();
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

void ReturnLargeBlocks() {
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  // Fixing that size also fixes, at 128 KiB, how much free memory at the end of the heap each free gives
  // back. The driver's frame frees and takes back a few hundred KiB there, so every frame the system took
  // those pages away and then had to fill them with zeros again (about 240 page faults a frame in `qavo-bench
  // sprites`). The walk of ReturnFreePages gives the end of the heap back as well, within 30 frames of its
  // growing by 2 MiB.
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
}

namespace {

void WalkTheHeapIfWorthIt() {
  // Blocks freed and taken again move the free pages about without adding to the free bytes, so the walk
  // also comes every so often.
  constexpr size_t kWorthAWalk = 2 << 20;
  constexpr int kMostCallsBetweenWalks = 10;
  static size_t fewest = SIZE_MAX;  // free bytes in the heap, at their fewest since the last walk
  static int calls = 0;
  const size_t free = mallinfo2().fordblks;
  fewest = std::min(fewest, free);
  if (free < fewest + kWorthAWalk && ++calls < kMostCallsBetweenWalks) return;
  malloc_trim(0);
  fewest = free;
  calls = 0;
}

// The walk takes a millisecond or two of a frame, so it goes on a thread of its own. The C library locks
// each heap only while it walks it, and the thread sleeps until the next call.
class HeapWalker {
 public:
  void Ask() {
    {
      const std::scoped_lock lock(mutex);
      asked = true;
    }
    wake.notify_one();
  }

 private:
  void Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (wake.wait(lock, stop, [this] { return asked; })) {
      asked = false;
      lock.unlock();
      WalkTheHeapIfWorthIt();
      lock.lock();
    }
  }

  std::mutex mutex;
  std::condition_variable_any wake;
  bool asked = false;
  std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};  // last, so it starts last
};

bool walkAsked = false;

}  // namespace

void ReturnFreePages() { walkAsked = true; }

bool WalkAsked() { return walkAsked; }

void StartAskedWalk() {
  if (!std::exchange(walkAsked, false)) return;
  static HeapWalker walker;
  walker.Ask();
}

int64_t ResidentBytes() { return std::atoll(ProcField("/proc/self/status", "VmRSS").c_str()) * 1024; }

}  // namespace Engine::Device
