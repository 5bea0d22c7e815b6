// Texts the build puts into the companion (olvaso/masolo,
// oldal/modul.cmake): the program's main source as it was built, the
// page's template, and the search as a script for the page (empty where the
// build had no WebAssembly toolchain).
#ifndef SZOKERESO_BEAGYAZOTT_H
#define SZOKERESO_BEAGYAZOTT_H

#include <string>

// Arrays of string literals, each ended by a null pointer, as the build
// writes them.
extern const char* const FORRAS_SZOVEGE[]; // NOLINT(modernize-avoid-c-arrays)
extern const char* const OLDAL_SABLON[];   // NOLINT(modernize-avoid-c-arrays)
extern const char* const OLDAL_MODUL[];    // NOLINT(modernize-avoid-c-arrays)
// The map of the main source's functions and loops (olvaso/terkep.h), as
// the copy maker read it.
extern const char* const FORRAS_TERKEPE[]; // NOLINT(modernize-avoid-c-arrays)
// The file the main source was copied from, where the copy is that file as
// it stood; empty where it is not (a replacement made for the tests).
extern const char* const FORRAS_UTJA[]; // NOLINT(modernize-avoid-c-arrays)

// The pieces of such a text, joined.
std::string Osszefuz(const char* const* darabok);

#endif
