/*
 * Builds one Hungarian sentence from the variables recorded at a step, naming those of Egyezik
 * whose value differs from the textbook's at that comparison, or returns an empty string.
 */
#include "ertekek.h"

#include "nevelo.h"

#include <array>
#include <cstring>

std::string ValtozokElterese(const kovetes::Lepes& lepes, std::int64_t i, std::int64_t j,
                             std::int64_t m)
{
    struct Tankonyvi {
        const char* nev;
        std::int64_t ertek;
    };
    const std::array<Tankonyvi, 4> tankonyv = {{{"i", i}, {"j", j}, {"l", 1}, {"m", m}}};
    std::string ki;
    const kovetes::Valtozok& v = lepes.valtozok;
    for (unsigned k = 0; k < v.darab; ++k) {
        const kovetes::Valtozo& x = v.v[k];
        // An i or j recorded in another function is passed over, since only Egyezik's own can be
        // set against the textbook's.
        if (std::strcmp(x.fuggveny, "Egyezik") != 0) {
            continue;
        }
        for (const Tankonyvi& t : tankonyv) {
            if (std::strcmp(x.nev, t.nev) != 0 || x.ertek == t.ertek) {
                continue;
            }
            const bool logikai = x.fajta == kovetes::Ertekfajta::Logikai;
            // The recorded type words both values: a bool l holding 0 reads "hamis" against the
            // textbook's "igaz", not 0 against 1.
            const auto szoval = [logikai](std::int64_t e) {
                return logikai ? std::string(e != 0 ? "igaz" : "hamis") : std::to_string(e);
            };
            ki += std::string(ki.empty() ? "" : ", ") + Nevelo(std::string(x.nev)) + " " + x.nev +
                  " értéke " + szoval(x.ertek) + " (a tankönyvi keresésben " + szoval(t.ertek) +
                  ")";
        }
    }
    if (ki.empty()) {
        return "";
    }
    return "Ekkor a kód Egyezik függvényében " + ki + ".\n";
}
