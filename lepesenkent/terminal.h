// What the machine tells of the console the companion writes to, for
// KonzolIrasa (szavak/konzol.h) to decide on. A Windows console is switched
// to UTF-8 for as long as the object lives, and back after.
#ifndef SZOKERESO_TERMINAL_H
#define SZOKERESO_TERMINAL_H

#include "szavak/konzol.h"

class Terminal {
public:
    Terminal();
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    Terminal(Terminal&&) = delete;
    Terminal& operator=(Terminal&&) = delete;

    [[nodiscard]] const Konzol& Allapota() const { return konzol_; }

private:
    Konzol konzol_;
#ifdef _WIN32
    unsigned regi_kodlap_ = 0; // the console's code page before
#endif
};

#endif
