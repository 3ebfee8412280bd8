// The global catalogue tables and their reservation from the memory budget.
#include "catalog/catalog_tables.h"

#include <cstdio>
#include <cstdlib>

#include "ui/host/host.h"
#include "ui/memory_budget.h"

BrightStarTable g_brightStarTable;
SkycatTable g_skycatTable;
StarTable g_ppmTable;
StarTable g_acrsTable;
StarTable g_saoJ2000Table;
StarTable g_saoTable;
// A borrowed stretch of g_saoTable's arrays, so agk3_window_after_sao must run again whenever that
// table is reserved anew or its count changes.
StarTable g_agk3Table;
GscTable g_gscTable;
CatalogTable<NgcRecord> g_ngcTable;
CatalogTable<RngcRecord> g_rngcTable;
CatalogTable<GcvsRecord> g_gcvsTable;
CatalogTable<NsvRecord> g_nsvTable;
CatalogTable<UgcRecord> g_ugcTable;
CatalogTable<EsoRecord> g_esoTable;
CatalogTable<MercgRecord> g_mercgTable;
CatalogTable<PlnRecord> g_plnTable;
CatalogTable<QsoRecord> g_qsoTable;
CatalogTable<R4cRecord> g_r4cTable;
CatalogTable<IrasRecord> g_sssTable;
CatalogTable<IrasRecord> g_pscTable;
CatalogTable<AnsRecord> g_ansTable;

void fatal_error(int code) {
    if (code == 9)
        std::fputs("Data memory over\n", stderr);
    else
        std::fputs("Unknown error\n", stderr);
    std::fflush(stderr);
    host_exit(code);
}

void* table_memory_take(long count, long objectBytes, long budgetBytes) {
    if (count <= 0) return nullptr;
    // The budget is charged before the heap is asked. fatal_error does not return, so a failed
    // calloc needs no refund.
    if (!mem_reserve(budgetBytes)) fatal_error(9);
    void* p = std::calloc(static_cast<size_t>(count), static_cast<size_t>(objectBytes));
    if (p == nullptr) fatal_error(9);
    return p;
}

void table_memory_give(void* p, long budgetBytes) {
    // A table of capacity 0 holds null and was never charged, so its budget must not be given back
    // either.
    if (p == nullptr) return;
    std::free(p);
    mem_release(budgetBytes);
}

// With a SAO capacity of 1000 and 300 stars read, the window starts at record 300 and has room for
// 700. Without SAO records both pointers stay null.
void agk3_window_after_sao() {
    const int16_t used = g_saoTable.records ? g_saoTable.count : 0;
    g_agk3Table.records = g_saoTable.records ? g_saoTable.records + used : nullptr;
    g_agk3Table.parallel = g_saoTable.parallel ? g_saoTable.parallel + used : nullptr;
    g_agk3Table.capacity = static_cast<int16_t>(g_saoTable.capacity - used);
    g_agk3Table.count = 0;
}
