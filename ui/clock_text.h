// A clock reading written as text: "YYYY-MM-DD HH:MM:SS", UTC, Gregorian
// calendar, month 1..12 (a 'T' may stand for the blank).
#pragma once
#include <string>

#include "ui/host/host.h"

// 1 and *out filled (hundredths 0) for a date and time that exist; 0 for text
// of another shape; -1 for the right shape but a date or time that does not
// exist (month 13, February 30, 24:00:00). *out is left alone unless 1.
int parse_clock_text(const std::string& text, HostClock* out);
