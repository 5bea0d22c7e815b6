// What the machine tells of the console the companion writes to, for
// KonzolIrasa (szavak/konzol.h) to decide on; and on a Windows console, the
// way the companion's texts reach it with their accents: while it lives,
// cout and cerr hand the console their UTF-8 as UTF-16.
#ifndef SZOKERESO_TERMINAL_H
#define SZOKERESO_TERMINAL_H

#include "szavak/konzol.h"

#include <memory>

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
    // The streams' buffers that write to a Windows console, and the ones
    // they stand in for until the end; none elsewhere.
    struct Atiras;
    std::unique_ptr<Atiras> atiras_;
};

#endif
