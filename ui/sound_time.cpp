// Speaker, delays and the clock, passed to the host.
#include "ui/sound_time.h"

void sound_tone(int hz, int ms) { host_tone(hz, ms); }
void sound_click() { host_tone(kClickHz, kClickMs); }
void delay_ms(int ms) { host_delay(ms); }
void clock_read_utc(HostClock* out) { host_clock_utc(out); }
