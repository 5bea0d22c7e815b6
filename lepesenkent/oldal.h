// The page for the classroom: one self-contained HTML file that replays the
// recorded scan step by step. It holds what the recorder kept, so it stays
// small whatever the input.
#ifndef SZOKERESO_OLDAL_H
#define SZOKERESO_OLDAL_H

#include "kovetes.h"

#include <iosfwd>
#include <string>
#include <vector>

// The recorded scan as the page reads it: a JSON object (lepesenkent/lepesek.html
// describes its fields).
std::string Adatok(const std::string& s, const std::string& p, const kovetes::Nyomkovetes& nyom,
                   const std::vector<std::string>& megjegyzesek);

// The lines of Egyezik and Feladat in the main source as built, and the
// number of the first.
struct Forras {
    int elso = 1;
    std::vector<std::string> sorok;
};
Forras KeresesForrasa(const std::string& kod);

// The page: the template with the data in its place.
void Oldal(std::ostream& ki, const std::string& adatok);

#endif
