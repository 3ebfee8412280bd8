// The program's entry: command line, start-up and the main screen loop.
#pragma once

// Runs the whole program; returns only through host_exit.
int zeda_main(int argc, char** argv);

// The chart before zeda.ini is read: chartJD from the clock (Japan Standard
// Time, dynamical time added), the default site, the centre on the site's
// meridian at its latitude (degrees) and a half-range of 5 degrees.
void set_start_chart();

// After zeda.ini: the centre and half-range read become the previous ones,
// the centre's derived values are set, and the free memory at start is the
// largest free block of the budget less 10000 bytes.
void settle_start_chart();

// Command-line flags into g_settings (eightColour, sunMoonPanel, startPicture);
// "--help" prints the usage on standard output and ends with code 0.
// An unknown flag letter prints "Ignoring unknown flag '-%c'\n" on the error
// stream and ends the program with code 9.
void parse_flags(int argc, char** argv);
