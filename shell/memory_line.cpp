// The free-memory line of the main screen and the Data dialog.
#include "shell/memory_line.h"

#include "shell/configuration.h"
#include "ui/text_screen.h"

void write_free_memory_line(const char* freeTail, const char* overTail) {
    update_capacities();
    const long estimate = estimate_free_memory();
    text_goto(32, 20);
    if (estimate <= 0) {
        text_colour(4);
        text_printf("%7ld%s", estimate, overTail);
    } else {
        text_colour(0);
        text_printf("%7ld%s", estimate, freeTail);
    }
}
