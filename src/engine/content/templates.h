#pragma once

#include "engine/content/reader.h"
#include "engine/content/resources.h"

// The template format, for the resource store; docs/architecture.md describes it.
namespace Engine::Templates {

std::optional<Json> Parse(const ResourceFile& file);
std::vector<std::string_view> Extensions();
// A template that can stand by itself: not a data asset, other JSON or one marked "abstract".
bool IsWhole(const std::string& path);
// The template with everything it extends or embeds merged in. Sets the reader's file.
Json Expand(const std::string& path, Reader& reader);
// The same for a data asset; null for any other file.
Json ExpandRecord(const std::string& path, Reader& reader);
// The dormant objects of a template; null when there is no such file.
SceneObject* Build(const std::string& path);
void Forget();

}  // namespace Engine::Templates
