// Reservation of the catalogue tables from the emulated memory budget
// (ui/memory_budget.h). A table of capacity records takes capacity x the
// records' kBudgetBytes from the budget and is zero-filled. Running out of
// memory ends the program: "Data memory over", exit code 9.
#pragma once
#include <cstdint>

#include "catalog/records.h"

// Ends the program: code 9 writes "Data memory over" and a line end to the
// error stream, any other code "Unknown error"; the exit code is the code.
[[noreturn]] void fatal_error(int code);

// count zero-filled objects of objectBytes, charging budgetBytes to the
// budget; calls fatal_error(9) when either runs out. Null for count 0.
void* table_memory_take(long count, long objectBytes, long budgetBytes);
// Gives back what table_memory_take took (p may be null).
void table_memory_give(void* p, long budgetBytes);

// Frees a table reserved with table_reserve (nothing when it holds none).
template <typename Record, typename Parallel>
void table_free(CatalogTable<Record, Parallel>* table) {
    table_memory_give(table->records, table->capacity * Record::kBudgetBytes);
    if constexpr (Parallel::kBudgetBytes > 0)
        table_memory_give(table->parallel, table->capacity * Parallel::kBudgetBytes);
    table->records = nullptr;
    table->parallel = nullptr;
    table->count = 0;
    table->capacity = 0;
}

// Reserves a zero-filled table of capacity records (both arrays of a
// two-part table), releasing what the table held before; count = 0.
template <typename Record, typename Parallel>
void table_reserve(CatalogTable<Record, Parallel>* table, int capacity) {
    table_free(table);
    if (capacity < 0) capacity = 0;
    table->records = static_cast<Record*>(table_memory_take(
        capacity, static_cast<long>(sizeof(Record)), capacity * Record::kBudgetBytes));
    if constexpr (Parallel::kBudgetBytes > 0)
        table->parallel = static_cast<Parallel*>(table_memory_take(
            capacity, static_cast<long>(sizeof(Parallel)), capacity * Parallel::kBudgetBytes));
    table->capacity = static_cast<int16_t>(capacity);
    table->count = 0;
}

// Points g_agk3Table behind the g_saoTable.count SAO records, with the
// capacity SAO left; its count = 0. Call after the SAO reading.
void agk3_window_after_sao();
// g_agk3Table owns nothing: never pass it to table_reserve or table_free.
