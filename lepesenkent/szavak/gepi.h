// The scan in a few key=value lines, for a program that reads them (the class
// check, osztaly/): the verdict, the counts against the textbook's, how the
// code first departs from the textbook scan, a key that is the same for every
// code that departs in the same way whatever the input, and the Hungarian
// sentences that tell it. One key a line; values never hold a newline.
#ifndef SZOKERESO_GEPI_H
#define SZOKERESO_GEPI_H

#include "rogzites/kovetes.h"

#include <iosfwd>
#include <string>

// The fault's key and its Hungarian name, the same for each code that
// departs from the textbook in this way; both empty where it does not.
struct Hibacsoport {
    std::string kulcs;
    std::string nev;
};
Hibacsoport Csoportja(const std::string& s, const std::string& p, const kovetes::Nyomkovetes& nyom);

// The textbook scan's comparisons on s and p, all told.
std::int64_t TankonyviOsszehasonlitasok(const std::string& s, const std::string& p);

void GepiOsszegzes(std::ostream& ki, const std::string& s, const std::string& p,
                   const kovetes::Nyomkovetes& nyom);

#endif
