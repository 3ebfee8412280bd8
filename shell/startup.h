// The program's entry: command line, start-up and the main screen loop.
#pragma once

// Runs the whole program; returns only through host_exit.
int zeda_main(int argc, char** argv);

// Command-line flags into g_settings (eightColour, sunMoonPanel, startPicture);
// "--help" prints the usage on standard output and ends with code 0.
// An unknown flag letter prints "Ignoring unknown flag '-%c'\n" on the error
// stream and ends the program with code 9.
void parse_flags(int argc, char** argv);
