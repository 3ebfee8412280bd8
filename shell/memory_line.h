// The free-memory line at text position (32, 20): the capacities are worked
// out again and the estimate of free bytes written right-aligned in 7
// columns, followed by freeTail in text colour 0, or by overTail in text
// colour 4 when the estimate is 0 or below.
#pragma once

void write_free_memory_line(const char* freeTail, const char* overTail);
