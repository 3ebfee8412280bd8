// The emulated conventional-memory budget, bytes.
#include "ui/memory_budget.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

struct MemoryBudget {
    bool ready = false;
    long budget = kDefaultMemoryBudget;
    long reserved = 0;
};

MemoryBudget g_memory;

// The budget comes from ZEDA_MEMORY (a positive whole number of bytes) at the
// first use, unless it was set before.
void ensure_ready() {
    if (g_memory.ready) return;
    g_memory.ready = true;
    const char* env = std::getenv("ZEDA_MEMORY");
    if (!env || !*env) return;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(env, &end, 10);
    const bool whole = end && end != env && *end == '\0' && env[0] != '-' && env[0] != '+' && env[0] != ' ';
    if (whole && (errno == ERANGE || v > kMaxMemoryBudget)) {
        std::fprintf(stderr, "ZEDA_MEMORY %s is above %ld bytes; %ld taken\n", env, kMaxMemoryBudget,
                     kMaxMemoryBudget);
        g_memory.budget = kMaxMemoryBudget;
    } else if (whole && errno == 0 && v > 0) {
        g_memory.budget = v;
    } else {
        std::fprintf(stderr, "ZEDA_MEMORY '%s' is not a number of bytes; the default %ld taken\n", env,
                     kDefaultMemoryBudget);
    }
}

}  // namespace

void mem_set_budget(long bytes) {
    g_memory.ready = true;
    g_memory.budget = bytes > 0 ? (bytes < kMaxMemoryBudget ? bytes : kMaxMemoryBudget) : 0;
}

long mem_budget() {
    ensure_ready();
    return g_memory.budget;
}

// Never below 0, even when the budget was lowered under what is reserved.
long mem_largest_free_block() {
    ensure_ready();
    const long freeBytes = g_memory.budget - g_memory.reserved;
    return freeBytes > 0 ? freeBytes : 0;
}

int mem_reserve(long bytes) {
    ensure_ready();
    if (bytes < 0 || bytes > mem_largest_free_block()) return 0;
    g_memory.reserved += bytes;
    return 1;
}

void mem_release(long bytes) {
    ensure_ready();
    if (bytes <= 0) return;
    g_memory.reserved = bytes >= g_memory.reserved ? 0 : g_memory.reserved - bytes;
}
