#pragma once

namespace Bake {

struct Job;

// Zips a folder of content: {"folder": "../Bundled/Units", "prefix": "assets/qavo/_assetbundles/",
// "lowerCase": true}. Each entry is named by the prefix and its path below the folder.
void BakeBundle(Job& job);

}  // namespace Bake
