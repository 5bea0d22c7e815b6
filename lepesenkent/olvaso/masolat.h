// The companion's copy of a learner's main source, made from its tokens:
// the recording string in place of each string it names, C's strncmp and
// memcmp counted, and Egyezik and Feladat renamed where they are declared,
// so that each call of them goes through the recorder's glue. Nothing but
// those names changes: literals, comments and directives stay byte for
// byte, and so do the lines, which the recorder and the compiler's
// messages name.
#ifndef SZOKERESO_MASOLAT_H
#define SZOKERESO_MASOLAT_H

#include <array>
#include <string>
#include <string_view>

namespace olvaso {

// The ways of building a learner's code, the fullest first: each gives up
// what the one before needs and the code may not take.
enum class Mod : unsigned char {
    Teljes,           // every read, and each call of Egyezik and of Feladat
    FeladatOlvasasok, // every read, and each call of Feladat
    Olvasasok,        // every read
    Nem,              // the plain code, untraced
    Futtathatatlan,   // nothing runs
};
constexpr std::array<Mod, 5> MODOK = {Mod::Teljes, Mod::FeladatOlvasasok, Mod::Olvasasok, Mod::Nem,
                                      Mod::Futtathatatlan};

// The copy of kod for way mod, as the build compiles it: the recorder's
// headers, a #line that names forras_ut, the code, and the two functions
// the companion calls. elakadt: the line of the source that a fuller way
// could not take (0: none), for the companion to tell.
std::string Masolat(std::string_view kod, std::string_view forras_ut, Mod mod, unsigned elakadt);

// Only the rewriting, for the tests: the code with the recording types
// (tipusok), Feladat (feladat) and Egyezik (egyezik) renamed, and a watcher
// after each variable of its functions that holds a number, a bool or a
// character (valtozok).
std::string Atiras(std::string_view kod, bool tipusok, bool feladat, bool egyezik,
                   bool valtozok = false);

// A C++ array of string literals named nev, ended by a null pointer, that
// holds bajtok; no compiler's source encoding can change a byte of it.
std::string Literalok(std::string_view nev, std::string_view bajtok);

} // namespace olvaso

#endif
