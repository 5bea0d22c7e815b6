// The map of the learner's source that the tokens give: where each function
// and each loop stands, and whether a name is used where functions are
// declared or inside a function's body. It is the only reading of the
// learner's code: the copy is made from it, and the page is told the line
// ranges from it, so nothing after it parses C++.
#ifndef SZOKERESO_TERKEP_H
#define SZOKERESO_TERKEP_H

#include "tokenek.h"

#include <string>
#include <string_view>
#include <vector>

namespace olvaso {

// A function defined in the source, with its lines: from the first line of
// its declaration to its closing brace.
struct Fuggveny {
    std::string nev;
    unsigned elso = 0;  // the first line of the declaration (its type)
    unsigned torzs = 0; // the line of the body's opening brace
    unsigned utolso = 0;
};

// A loop (while, for, do) inside a function: from its keyword to the end of
// its body (a do's closing semicolon).
struct Ciklus {
    std::string fajta; // "while", "for" or "do"
    unsigned elso = 0;
    unsigned utolso = 0;
    std::string fuggveny; // the function it stands in
};

struct Terkep {
    std::vector<Fuggveny> fuggvenyek;
    std::vector<Ciklus> ciklusok;
    // What each line holds, a letter a line from line 1: 'k' code, 'z' only
    // brackets and semicolons, 'e' a directive, 'm' only a comment, 'u'
    // nothing. A page folds the lighter ones first.
    std::string sorok;
};

// Where a token stands: at namespace scope (where functions are declared),
// in a class's body, or in a function's body (where they are called).
enum class Hatokor : unsigned char { Nevter, Osztaly, Fuggveny };

struct Elemzes {
    Terkep terkep;
    std::vector<Hatokor> hatokor; // one a token
};

Elemzes Elemez(std::string_view kod, const std::vector<Token>& tokenek);

// The map as lines of text, as the build embeds it, and read back.
std::string Szovegkent(const Terkep& t);
Terkep Beolvas(std::string_view szoveg);

} // namespace olvaso

#endif
