/*
 * Packs the files below a folder into a zip. The recipe gives the folder relative to itself, List
 * gives the files in sorted order, and libzip reads their contents only when the archive is
 * closed. Until then the unique_ptr discards the archive if anything throws.
 */
#include "bundle_baker.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>

#include "baker.h"

namespace Bake {

namespace fs = std::filesystem;

void BakeBundle(Job& job) {
  const auto recipe = nlohmann::json::parse(job.Read(job.recipe), nullptr, true, true);
  const fs::path folder =
      (job.recipe.parent_path() / recipe.at("folder").get<std::string>()).lexically_normal();
  const std::vector<fs::path> files = job.List(folder);
  if (files.empty()) throw std::runtime_error("'" + folder.string() + "' is empty");

  fs::create_directories(fs::absolute(job.output).parent_path());
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
      zip_open(job.output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), &zip_discard);
  if (!zip) throw std::runtime_error("cannot write '" + job.output.string() + "'");
  for (const fs::path& file : files) {
    // libzip opens the file itself, so Read does not note it.
    job.inputs.insert(file);
    std::string name = file.lexically_relative(folder).string();
    if (recipe.value("lowerCase", false)) {
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char letter) { return std::tolower(letter); });
    }
    // Added after the lowering, so the prefix keeps its case.
    name.insert(0, recipe.value("prefix", ""));
    zip_source_t* source = zip_source_file(zip.get(), file.c_str(), 0, 0);
    if (zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      // Adding hands the source over to the archive only on success.
      zip_source_free(source);
      throw std::runtime_error("cannot add '" + name + "': " + zip_strerror(zip.get()));
    }
  }
  // A failed close leaves the archive allocated, so it is released only after this and zip_discard
  // still frees it on a throw.
  if (zip_close(zip.get()) != 0) throw std::runtime_error(zip_strerror(zip.get()));
  std::ignore = zip.release();  // closing it freed it
}

}  // namespace Bake
