// The page for the classroom: one self-contained HTML file that replays the
// recorded scan step by step. It holds what the recorder kept, so it stays
// small whatever the input.
#ifndef SZOKERESO_OLDAL_H
#define SZOKERESO_OLDAL_H

#include "olvaso/terkep.h"
#include "rogzites/kovetes.h"

#include <iosfwd>
#include <string>
#include <vector>

// The notes the page shows: those given (on the input, on the build), then
// how the code differs from the textbook scan and what the companion could
// not see or vouch for, a line each.
std::vector<std::string> Megjegyzesek(std::vector<std::string> adott,
                                      const kovetes::Nyomkovetes& nyom);

// The recorded scan as the page reads it: a JSON object (lepesenkent/lepesek.html
// describes its fields). Its texts are the companion's, as written, with their accents.
// leallas: why the scan was stopped or would end the program, where it did.
std::string Adatok(const std::string& s, const std::string& p, const kovetes::Nyomkovetes& nyom,
                   const std::vector<std::string>& megjegyzesek,
                   const std::string& leallas = std::string());

// The page's data where there is no scan to show: {"hiba": uzenet}.
std::string HibaAdatok(const std::string& uzenet);

// The lines of the search in the main source as built (its functions but
// main, or main where it is the only one), and the number of the first;
// terkep: the functions and loops that the copy maker found in it.
struct Forras {
    int elso = 1;
    std::vector<std::string> sorok;
};
Forras KeresesForrasa(const std::string& kod, const olvaso::Terkep& terkep);

// The page: the template with the data in its place.
void Oldal(std::ostream& ki, const std::string& adatok);

#endif
