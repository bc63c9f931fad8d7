#include "engine/platform/device.h"

#include <SDL_cpuinfo.h>
#include <SDL_locale.h>
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <charconv>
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

int64_t Integer(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

// The tightest quota of the control group that this process is in and of those above it. Inside a container
// the group's path may name one that only the host sees, and then the container's own is the folder's root,
// which the walk up reaches too.
int QuotaCores() {
  int cores = 0;
  const auto tighter = [&cores](int limit) {
    if (limit > 0 && (cores == 0 || limit < cores)) cores = limit;
  };
  const std::string groups = Disk::Read("/proc/self/cgroup").value_or("");
  for (size_t start = 0; start < groups.size();) {
    const size_t end = std::min(groups.find('\n', start), groups.size());
    const std::string_view line = std::string_view(groups).substr(start, end - start);
    start = end + 1;
    const size_t first = line.find(':'), second = line.find(':', first + 1);
    if (second == line.npos) continue;
    const std::string_view controllers = line.substr(first + 1, second - first - 1);
    std::string path(line.substr(second + 1));
    const bool unified = controllers.empty();
    const bool withCpu = ("," + std::string(controllers) + ",").find(",cpu,") != std::string::npos;
    if (!unified && !withCpu) continue;
    const std::string root = "/sys/fs/cgroup" + (unified ? "" : "/" + std::string(controllers));
    for (;;) {
      const std::string folder = root + (path == "/" ? "" : path);
      if (unified) {
        const std::string limit = Disk::Read(folder + "/cpu.max").value_or("");
        const size_t space = limit.find(' ');
        if (space != limit.npos) tighter(CoresOfQuota(limit.substr(0, space), limit.substr(space + 1)));
      } else {
        tighter(CoresOfQuota(Disk::Read(folder + "/cpu.cfs_quota_us").value_or(""),
                             Disk::Read(folder + "/cpu.cfs_period_us").value_or("")));
      }
      if (path.empty() || path == "/") break;
      path.resize(std::max<size_t>(path.rfind('/'), 1));
    }
  }
  return cores;
}

}  // namespace

int CoresOfQuota(std::string_view quota, std::string_view period) {
  const int64_t share = Integer(quota), length = Integer(period);
  if (share <= 0 || length <= 0) return 0;
  return static_cast<int>((share + length - 1) / length);
}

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

int UsableProcessorCount() {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  int cores = sched_getaffinity(0, sizeof mask, &mask) == 0
                  ? CPU_COUNT(&mask)
                  : static_cast<int>(std::thread::hardware_concurrency());
  if (const int quota = QuotaCores(); quota > 0) cores = cores > 0 ? std::min(cores, quota) : quota;
  return std::max(cores, 1);
}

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
