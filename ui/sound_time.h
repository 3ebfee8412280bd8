// Speaker and time: a tone of given Hz and ms, delays, and the clock (UTC).
#pragma once
#include "ui/host/host.h"

constexpr int kClickHz = 440;
constexpr int kClickMs = 50;

void sound_tone(int hz, int ms);
void sound_click();              // 440 Hz for 50 ms
void delay_ms(int ms);
void clock_read_utc(HostClock* out);
