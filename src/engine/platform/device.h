#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/system_language.h"

// Facts about the machine. What cannot be found out reads as "Unknown" or 0.
namespace Engine::Device {

// The operating system's language; English when it names none.
SystemLanguage Language();
// Makes runs repeatable on any machine; nothing restores the system's answer.
void OverrideLanguage(std::optional<SystemLanguage> language);

std::string ProcessorName();
int ProcessorCount();
int ProcessorMegahertz();
int MemoryMegabytes();

int64_t HeapBytes();      // allocated and not yet freed by this process
int64_t ResidentBytes();  // of this process in physical memory

}  // namespace Engine::Device
