// The recorded scan in words: every position kept, what was compared there,
// the verdict, the counts, and how the code that was built differs from the
// textbook scan, if it does. The texts are written once, with their accents:
// the page shows those that return a string as they are, the console
// through Irva (uzenetek.h); Lepesek and Osszegzes print the console's form.
#ifndef SZOKERESO_LEPESEK_H
#define SZOKERESO_LEPESEK_H

#include "rogzites/kovetes.h"
#include "uzenetek.h"

#include <cstdint>
#include <iosfwd>

#include <string>

// One byte as the trace shows it: printable ASCII as itself, any other
// byte as a C++ escape (\t, \0, \xC3), a backslash as \\. So no byte is
// ever shown as a character it is not.
std::string Jel(char c);

// The verdict as szokereso prints it.
const char* Valasz(bool l);

// The verdict after a read outside a string, which is the companion's
// alone: "benne van – de a lefordított szokereso mást is írhat (lásd
// Megjegyzések)", the page's notes below it.
std::string BizonytalanValasz(bool l);

// Where the program printed no verdict of its own.
const char* NincsValasz();

// The trace. Compact: one line a position. On a console with accents, the
// text and the word in the head lines show as letters where they are
// UTF-8 letters throughout; the byte grid shows bytes everywhere.
void Lepesek(std::ostream& konzol, const std::string& s, const std::string& p,
             const kovetes::Nyomkovetes& nyom, bool tomor, Iras iras = Iras::Konzol);

// Whether the program printed its verdict and nothing else.
bool CsakValasz(const kovetes::Nyomkovetes& nyom);

// What the program printed (kiirasaval), where it printed more or other
// than its verdict, its exit code where not 0, and how often main called
// Feladat, where that was not once; empty when there is nothing to say.
std::string ProgramKimenete(const kovetes::Nyomkovetes& nyom, Iras iras, bool kiirasaval = true);

// What the program printed, its verdict, the counts, and the notes that
// follow them.
void Osszegzes(std::ostream& konzol, const std::string& s, const std::string& p,
               const kovetes::Nyomkovetes& nyom, Iras iras = Iras::Konzol);

// In place of the bound (n - m + 1) * m where the word is longer than the
// text: the formula gives 0 or less there, and no position is tried.
std::string NemFerEl();

// The bound as the counts line and the page say it: (n - m + 1) * m as a
// number, or NemFerEl where the word does not fit.
std::string KorlatSzoveg(std::int64_t n, std::int64_t m);

// A library call as the trace names it: "substr (9. sor)".
std::string KonyvtarHivas(const kovetes::KonyvtarHivasa& h);

// What the companion could not see or vouch for: a read outside a string,
// the library's comparisons, reads through other ways; empty when none.
std::string Figyelmeztetesek(const kovetes::Nyomkovetes& nyom);

// How the code that was built differs from the textbook scan, in a few
// Hungarian sentences; empty when it does not.
std::string TankonyviElteres(const kovetes::Nyomkovetes& nyom);

// What the build could not follow in src/main.cpp, in a sentence; empty
// when it follows all of it.
std::string Forditasrol(const kovetes::Forditas& f);

// Why the scan did not end as the program would: the exception that would
// end the program, or the stop of a loop without end; empty when it ended.
std::string Leallas(const kovetes::Nyomkovetes& nyom);

#endif
