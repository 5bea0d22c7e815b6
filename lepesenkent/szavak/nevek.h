// How the trace names what it tells of, shared by the files of this floor
// (the trace, the summary and its notes, the page's steps): a source line,
// a library call, a position's finding.
#ifndef SZOKERESO_NEVEK_H
#define SZOKERESO_NEVEK_H

#include "rogzites/kovetes.h"

#include <cstdint>
#include <string>
#include <vector>

// A line of the source, as a learner finds it: "9. sor".
std::string Sor(unsigned sor);

// A library call's operation, as the code wrote it: "== vagy !=", "substr".
const char* Muvelet(kovetes::Konyvtar mi);

// The library calls named with their lines, joined by commas.
std::string Konyvtari(const std::vector<kovetes::KonyvtarHivasa>& lista);

// The library calls that compare (masolo: that only copy), each once.
std::vector<kovetes::KonyvtarHivasa> Hivasok(const std::vector<kovetes::KonyvtarHivasa>& lista,
                                             bool masolo);

// Where an at() read outside its string, as the exception would say it:
// "s.at(5) (13. sor; s hossza 4)".
std::string AtKivul(const kovetes::Kivul& k);

// What a position of a scan found: "egyezést talál", "eltérést talál".
std::string Igen(bool l);

// What the code's Egyezik gave at a position: as Igen where it returned a
// bool; where it returned a number, that number, "2-t ad vissza", since
// only its caller knows what the number means.
std::string Valasza(const kovetes::Pozicio& poz);

// A number as the object of a sentence: "2-t", "3-at", "-1-et".
std::string Szamot(std::int64_t szam);

#endif
