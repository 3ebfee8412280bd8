// Reading panel and ESC cancel.
#include "catalog/reading_panel.h"

#include <cstdio>

#include "catalog/catalog_files.h"
#include "ui/input.h"

int16_t reading_slot = 0;

namespace {

void label_position(int* column, int* row) {
    // Slot 7 is the last of the left column, at row 23; slot 8 starts again at row 16, ten columns
    // to the right.
    if (reading_slot < 8) {
        *column = 60;
        *row = 16 + reading_slot;
    } else {
        *column = 70;
        *row = 16 + reading_slot - 8;
    }
}

}  // namespace

void show_reading(const std::string& path, int colour) {
    // The trailing blanks wipe what a longer path left on the row.
    text_put_on_row(2, 25, colour, "Reading " + path + std::string(20, ' '));
}

void show_catalog_label(const char* label, int colour) {
    int column, row;
    label_position(&column, &row);
    char text[32];
    std::snprintf(text, sizeof text, "%5s", label);
    text_put_on_row(column, row, colour, text);
}

void show_catalog_count(int count, int colour) {
    int column, row;
    label_position(&column, &row);
    char text[32];
    std::snprintf(text, sizeof text, "%4d", count);
    text_put_on_row(column + 6, row, colour, text);
}

void drop_typed_ahead_keys() {
    while (key_hit()) key_read();
}

int escape_pressed() {
    if (!key_hit()) return 0;
    // A key other than ESC is used up by this test, so one call takes one such key and an ESC
    // queued behind it is found by a later call.
    if (key_read() != kKeyEsc) return 0;
    while (key_hit()) key_read();
    std::fputc(7, stdout);
    std::fflush(stdout);
    return 1;
}
