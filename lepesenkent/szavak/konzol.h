// Whether the console shows the companion's texts with their accents: the
// one place that decides, from what the machine tells of the console
// (terminal.h gathers it). Everything the companion writes to the console
// goes through the Iras this gives.
#ifndef SZOKERESO_KONZOL_H
#define SZOKERESO_KONZOL_H

#include "uzenetek.h"

#include <string>

struct Konzol {
    // The C library's codeset for the locale the environment names
    // (LC_ALL, LC_CTYPE, LANG): "UTF-8", "ANSI_X3.4-1968"...; empty where
    // the machine has none (Windows).
    std::string kodkeszlet;
    // The output (standard output and error both) is a Windows console,
    // and the companion hands it its texts as UTF-16 (WriteConsoleW), which
    // every Windows console shows whatever its code page.
    bool windows_konzol = false;
    bool utf16_iras = false;
};

// With accents on a Windows console written as UTF-16, and wherever the
// locale's codeset is UTF-8 (a terminal, or a pipe that asks for it);
// without them elsewhere: a Windows console written in its code page, a
// pipe or a file on Windows, a pipe or a file under the C locale.
Iras KonzolIrasa(const Konzol& konzol);

#endif
