/*
 * Does file access for bakers and gathers what a bake depends on. Read notes the file, but List
 * notes only folders, so a baker that opens listed files without Read must add them to `inputs`
 * itself.
 */
#include "baker.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Bake {

namespace fs = std::filesystem;

std::string Job::Read(const fs::path& path) {
  inputs.insert(path);
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read '" + path.string() + "'");
  return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<fs::path> Job::List(const fs::path& folder) {
  inputs.insert(folder);  // a folder's time changes when a file is added or removed
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) {
      inputs.insert(entry.path());
    } else {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no set order.
  std::sort(files.begin(), files.end());
  return files;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(fs::absolute(path).parent_path());
  std::ofstream file(path, std::ios::binary);
  // Flushed before the test, as a buffered write may fail only then.
  if (!(file << bytes).flush()) throw std::runtime_error("cannot write '" + path.string() + "'");
}

}  // namespace Bake
