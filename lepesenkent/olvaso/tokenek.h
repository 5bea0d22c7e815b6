// The learner's code as C++ tokens: every byte of the source belongs to
// exactly one token, so the tokens joined give the source back unchanged.
// Comments, string, character and raw literals and preprocessor lines are
// tokens of their own, which is what lets the copy rename a type or a
// function without ever touching a literal or a comment.
#ifndef SZOKERESO_TOKENEK_H
#define SZOKERESO_TOKENEK_H

#include <cstddef>
#include <string_view>
#include <vector>

namespace olvaso {

enum class Fajta : unsigned char {
    Ures,          // blanks and line ends, a backslash-newline too
    Megjegyzes,    // // ... or /* ... */
    Elofeldolgozo, // a whole preprocessor line, its continuations included
    Azonosito,     // an identifier or a keyword
    Szam,          // a number, its digit separators included
    Szoveg,        // a string literal, raw or not, its prefix included
    Karakter,      // a character literal
    Irasjel,       // an operator or punctuator: ::, ->, ==, {, ...
};

struct Token {
    Fajta fajta = Fajta::Ures;
    std::size_t eleje = 0;
    std::size_t hossz = 0;
    unsigned sor = 1; // the line of its first byte, from 1

    // Whether the token is code (and not blanks, a comment or a directive).
    [[nodiscard]] bool Kod() const
    {
        return fajta != Fajta::Ures && fajta != Fajta::Megjegyzes && fajta != Fajta::Elofeldolgozo;
    }
};

// The tokens of kod, in order. An unterminated literal or comment runs to
// the end of its line (a literal) or of the code (a comment), as a
// compiler's error would have it: the code is one that compiles.
std::vector<Token> Tokenek(std::string_view kod);

// A token's text in kod.
inline std::string_view Szovege(std::string_view kod, const Token& t)
{
    return kod.substr(t.eleje, t.hossz);
}

} // namespace olvaso

#endif
