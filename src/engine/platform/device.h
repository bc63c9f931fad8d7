#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/system_language.h"

// Facts about the machine. What cannot be found out reads as "Unknown" or 0.
namespace Engine::Device {

// The operating system's language; English when it names none.
SystemLanguage Language();
// Makes runs repeatable on any machine; nothing restores the system's answer.
void OverrideLanguage(std::optional<SystemLanguage> language);

std::string ProcessorName();
int ProcessorCount();
// The cores this process may run on: those of its affinity mask, and no more than its control group's CPU
// quota (rounded up) where one is set. A program pinned to a few cores, or in a container given a share of
// the machine, would otherwise start a thread for every core of the machine, and those would wait for each
// other.
int UsableProcessorCount();
// The cores that a control group's cpu.max ("QUOTA PERIOD", or "max PERIOD" for none) or cgroup v1 quota
// and period in microseconds allow, rounded up; 0 when they set no limit or cannot be read.
int CoresOfQuota(std::string_view quota, std::string_view period);
int ProcessorMegahertz();
int MemoryMegabytes();

int64_t HeapBytes();      // allocated and not yet freed by this process
int64_t ResidentBytes();  // of this process in physical memory

// Blocks of 128 KiB and more get pages of their own, which go back to the system when the block is freed.
// The C library would otherwise raise that size to the largest block freed so far, and the pictures and
// files read whole at a start would leave their holes in the heap for the rest of the run. The free end of
// the heap is kept for ReturnFreePages to give back, not given back by every free that grows it.
void ReturnLargeBlocks();
// Gives back the pages that freed blocks leave whole inside the heap: when enough has been freed since the
// last time to repay the walk through it (a millisecond or two), and at every tenth call. For the end of
// every few frames. The call only asks: the walk starts on a thread of its own at the next StartAskedWalk.
void ReturnFreePages();
// Starts the walk asked for, if one was; returns at once. For where this thread is done with the heap for a
// while: when a frame has been handed to the display, whose driver then holds the memory it drew the frame
// with. A walk inside a drawing frame would hold the heap that the drawing takes from, and would give back
// the pages that the frame frees at its end, which the next one would then fault in again (a few
// milliseconds).
void StartAskedWalk();
// Whether a walk has been asked for and not started yet.
bool WalkAsked();

}  // namespace Engine::Device
