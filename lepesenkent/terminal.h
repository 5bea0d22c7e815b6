// What the machine tells of the console the companion writes to, for
// KonzolIrasa (szavak/konzol.h) to decide on.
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
};

#endif
