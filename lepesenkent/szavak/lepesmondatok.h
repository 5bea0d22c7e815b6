// The page's steps in words: for each step the page steps through, the
// sentence that tells what happens there, and, where the code differs from
// the textbook scan, what the textbook does at that step and which pair it
// compares. The page shows them as they are (oldal.cpp carries them in its
// record, for the file's trace and for a typed search alike), so every
// sentence of the trace is written here, once, with its accents.
#ifndef SZOKERESO_LEPESMONDATOK_H
#define SZOKERESO_LEPESMONDATOK_H

#include "rogzites/kovetes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The textbook's pair (s index, p index) at a comparison where the code
// compares another.
using TankonyviPar = std::optional<std::pair<std::int64_t, std::int64_t>>;

// One position kept, step by step: its start, each comparison listed, the
// comparisons not listed (where some are not), its end. The tk_ texts say
// what the textbook scan does there; empty where it does the same.
struct PozicioMondatai {
    std::string kezdet;
    std::vector<std::string> lepesek;
    std::string kihagyva;
    std::string vege;
    std::string tk_kezdet;
    std::vector<std::string> tk_lepesek;
    std::string tk_kihagyva;
    std::string tk_vege;
    std::vector<TankonyviPar> tk_parok;
};

struct LepesekMondatai {
    std::string eleje;
    std::vector<PozicioMondatai> poziciok;
    std::string kihagyott_poziciok; // the positions not listed, where some are not
    std::string valasz;
    std::string tk_valasz; // how the code differs from the textbook, in one sentence
};

// leallas: why the scan was stopped or would end the program (Leallas), or
// empty.
LepesekMondatai OldalLepesei(const std::string& s, const std::string& p,
                             const kovetes::Nyomkovetes& nyom, const std::string& leallas);

// A count as the page writes it: its digits in groups of three, a narrow
// no-break space between them (12 345).
std::string Csoport(std::int64_t x);

#endif
