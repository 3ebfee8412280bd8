// The emulated conventional-memory budget. Catalogue tables and pop-up save
// buffers are really reserved from it, so the largest free block, the red
// "memory over" line and "Data memory over" behave as on the old machine.
// Bytes throughout.
#pragma once

// Default budget: what a 640 KiB machine had left with DOS, drivers and the
// program loaded. ZEDA_MEMORY overrides it (zeda-batch: --memory).
constexpr long kDefaultMemoryBudget = 420000;
// The largest budget: the free-memory figures are signed 32-bit.
constexpr long kMaxMemoryBudget = 2147483647;

// A ZEDA_MEMORY that is no whole number of bytes from 1 up is said on the
// error stream and the default taken; one above kMaxMemoryBudget is said and
// clamped to it. mem_set_budget clamps into 0 .. kMaxMemoryBudget.
void mem_set_budget(long bytes);
long mem_budget();
long mem_largest_free_block();
// Takes bytes from the budget: 1 when they were free, 0 when not (nothing taken).
int mem_reserve(long bytes);
void mem_release(long bytes);
