// The configuration file zeda.ini and the values derived from ChartSettings
// before a chart is drawn: table capacities (objects) and the free-memory
// estimate (bytes). Angles from the file are read in hours or degrees and
// stored in degrees (centre) or radians (site).
#pragma once
#include <cstdint>
#include <string>

#include "shell/chart_settings.h"

// One configurable catalogue table: its *_MAX key, default, largest allowed
// value and the value stored when the file gives one outside 1 .. maximum.
struct TableLimit {
    const char* key;
    CatalogId id;
    int16_t defaultValue;
    int16_t maximum;
    int16_t fallback;
};

constexpr int kTableLimitCount = 28;
// Rows in the order of the keys; "GSC_MAX" last.
extern const TableLimit kTableLimits[kTableLimitCount];

// Reads zeda.ini from the working directory into g_settings; a later line
// wins. A missing file leaves the settings as they are. What of a line is
// not understood (an unknown key, a number key's value that is not a number,
// text after a NUL byte or a lone CR) is said on the error stream as
// "zeda.ini:LINE: ...".
void read_configuration();
// The same for a settings file of another name; 1 when it was opened.
int read_configuration_file(const std::string& path);
// One line of the file's form ("KEY=VALUE") into g_settings; 1 when the
// key is known, 0 when it is not (and nothing changed).
int apply_configuration_line(const std::string& line);
// 1 when key names a catalogue or display switch ("NGC/IC", "Mono", ...).
int configuration_switch_key(const std::string& key);
// Turns that switch off again (the file itself can only turn switches on).
void clear_configuration_switch(const std::string& key);
// Fills g_settings.capacity from limits and fileControl.
void update_capacities();
// startFreeMemory less capacity x bytes per object of every table whose
// fileControl flag is on; stored in freeMemoryEstimate and returned.
int32_t estimate_free_memory();
