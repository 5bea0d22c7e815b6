/*
 * Reads the token list for bracket pairs and a few keywords, and gets from it the line ranges of
 * functions and loops, a scope for each token and a letter for each line. Brackets are paired
 * first, because each later step jumps by those pairs. The walk then goes down from declarations
 * (Szint, Kapcsos) to statements (Blokk, Utasitas), where each step returns the place to go on
 * from. Szovegkent and Beolvas carry the finished map through plain text, without the scopes.
 */
#include "terkep.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <sstream>
#include <string>

namespace olvaso {

namespace {

// The largest size_t, which no index reaches: a bracket without a partner, or a header in which no
// name was found.
constexpr std::size_t NINCS = static_cast<std::size_t>(-1);

// Words before a parenthesis that name no function.
bool NemNev(std::string_view t)
{
    // In "decltype(x) f() {" the first parenthesis follows decltype; passing it over lets Kapcsos
    // go on to f.
    constexpr std::array<std::string_view, 9> szavak = {"decltype",   "alignas",  "__attribute__",
                                                        "__declspec", "noexcept", "throw",
                                                        "requires",   "sizeof",   "static_assert"};
    return std::find(szavak.begin(), szavak.end(), t) != szavak.end();
}

// Walks the code tokens (blanks, comments and directives left out), with the
// bracket that closes each one that opens.
class Elemzo {
public:
    Elemzo(std::string_view kod, const std::vector<Token>& tokenek) : kod_(kod), tokenek_(tokenek)
    {
        for (std::size_t q = 0; q < tokenek.size(); ++q) {
            if (tokenek[q].Kod()) {
                k_.push_back(q);
            }
        }
        // Needs k_ complete, since par_ is sized and indexed by it.
        Parok();
        // One entry for each token, blanks and comments too; the walk visits only code tokens, so
        // the others keep Nevter.
        e_.hatokor.assign(tokenek.size(), Hatokor::Nevter);
    }

    Elemzes Mind()
    {
        Szint(0, k_.size(), Hatokor::Nevter);
        Sorok();
        // A loop is recorded after its body has been walked, so an inner loop comes before the one
        // around it; the sort puts them back by first line.
        std::sort(e_.terkep.ciklusok.begin(), e_.terkep.ciklusok.end(),
                  [](const Ciklus& a, const Ciklus& b) { return a.elso < b.elso; });
        // Moves the result out of the object, so Mind can be called only once.
        return std::move(e_);
    }

private:
    [[nodiscard]] std::string_view T(std::size_t i) const
    {
        // Past the end the text is empty and equals no keyword or bracket, so a look ahead needs
        // no check of its own. F has no such guard: its index must be in range.
        return i < k_.size() ? Szovege(kod_, tokenek_[k_[i]]) : std::string_view();
    }
    [[nodiscard]] Fajta F(std::size_t i) const { return tokenek_[k_[i]].fajta; }
    [[nodiscard]] unsigned Sor(std::size_t i) const
    {
        return tokenek_[k_[std::min(i, k_.size() - 1)]].sor;
    }
    // What a token makes of its lines: 'k' code, 'z' a bracket or a
    // semicolon, 'e' a directive, 'm' a comment.
    [[nodiscard]] char Betuje(const Token& t) const
    {
        if (t.fajta == Fajta::Megjegyzes) {
            return 'm';
        }
        if (t.fajta == Fajta::Elofeldolgozo) {
            return 'e';
        }
        const std::string_view sz = Szovege(kod_, t);
        return sz == "{" || sz == "}" || sz == "(" || sz == ")" || sz == ";" ? 'z' : 'k';
    }

    // A line takes the heaviest letter that any token on it gives.
    void Jelol(unsigned sor, char betu)
    {
        // 'u' weighs 0, so any token replaces it. On a line "} // end" the brace weighs 2 and the
        // comment 1, and the line becomes 'z' whichever is marked first.
        const auto suly = [](char c) {
            return c == 'k' ? 4 : c == 'e' ? 3 : c == 'z' ? 2 : c == 'm' ? 1 : 0;
        };
        std::string& sorok = e_.terkep.sorok;
        if (sor >= 1 && sor <= sorok.size() && suly(betu) > suly(sorok[sor - 1])) {
            sorok[sor - 1] = betu;
        }
    }

    void Sorok()
    {
        const auto db = static_cast<std::size_t>(std::count(kod_.begin(), kod_.end(), '\n'));
        // A last line without a newline counts too: "a\nb" has one newline and two lines, "a\nb\n"
        // also two, and an empty source none.
        e_.terkep.sorok.assign(db + (!kod_.empty() && kod_.back() != '\n' ? 1 : 0), 'u');
        for (const Token& t : tokenek_) {
            if (t.fajta == Fajta::Ures) {
                continue;
            }
            const char betu = Betuje(t);
            unsigned sor = t.sor;
            Jelol(sor, betu);
            for (std::size_t q = t.eleje; q + 1 < t.eleje + t.hossz; ++q) {
                if (kod_[q] == '\n') {
                    Jelol(++sor, betu);
                }
            }
        }
    }

    void Parok()
    {
        par_.assign(k_.size(), NINCS);
        std::vector<std::size_t> verem;
        for (std::size_t i = 0; i < k_.size(); ++i) {
            const std::string_view t = T(i);
            if (t == "(" || t == "[" || t == "{") {
                verem.push_back(i);
            } else if (t == ")" || t == "]" || t == "}") {
                const char nyito = t == ")" ? '(' : t == "]" ? '[' : '{';
                // A bracket left open by a mistake closes with the one that fits.
                while (!verem.empty() && T(verem.back())[0] != nyito) {
                    verem.pop_back();
                }
                if (!verem.empty()) {
                    par_[verem.back()] = i;
                    par_[i] = verem.back();
                    verem.pop_back();
                }
            }
        }
    }

    // Past the bracket that i opens; i + 1 where it is unmatched.
    [[nodiscard]] std::size_t Utana(std::size_t i) const
    {
        // A closing bracket's partner lies before it, so it too gives i + 1. The result is always
        // past i, which keeps the walks moving; and for an unmatched bracket Utana(i) - 1 is i
        // itself, so the range inside it is empty.
        return par_[i] != NINCS && par_[i] > i ? par_[i] + 1 : i + 1;
    }

    void Jelol(std::size_t tol, std::size_t ig, Hatokor h)
    {
        for (std::size_t i = tol; i < ig && i < k_.size(); ++i) {
            e_.hatokor[k_[i]] = h;
        }
    }

    // Declarations at namespace or class scope, from tol to ig.
    void Szint(std::size_t tol, std::size_t ig, Hatokor h)
    {
        std::size_t eleje = tol; // where the statement under way began
        std::size_t i = tol;
        while (i < ig) {
            const std::string_view t = T(i);
            e_.hatokor[k_[i]] = h;
            if (t == ";") {
                eleje = ++i;
            } else if (t == "(" || t == "[") {
                // Taken in one step, so that a semicolon or a brace inside the parentheses neither
                // ends the statement nor opens a scope.
                Jelol(i, Utana(i), h);
                i = Utana(i);
            } else if (t == "{") {
                // eleje is passed twice: by value as the start of the header to scan, and by
                // reference so that Kapcsos can move it.
                i = Kapcsos(eleje, i, h, eleje);
            } else {
                ++i;
            }
        }
    }

    // A brace at namespace or class scope: what opens it decides what it
    // holds. Returns where to go on; eleje moves past a function.
    std::size_t Kapcsos(std::size_t st, std::size_t i, Hatokor h, std::size_t& eleje)
    {
        const std::size_t vege = Utana(i) - 1;
        bool nevter = false;
        bool osztaly = false;
        bool egyenlo = false;
        std::size_t nev = NINCS;
        // Looks only at the top level of the header: a parenthesis is seen where it opens and then
        // jumped over, so nothing among the parameters counts.
        for (std::size_t q = st; q < i; q = T(q) == "(" || T(q) == "[" ? Utana(q) : q + 1) {
            const std::string_view t = T(q);
            // The braces of extern "C" hold declarations just as a namespace's do.
            nevter = nevter || t == "namespace" ||
                     (t == "extern" && q + 1 < i && F(q + 1) == Fajta::Szoveg);
            osztaly = osztaly || t == "class" || t == "struct" || t == "union" || t == "enum";
            egyenlo = egyenlo || t == "=";
            // Only the first fitting parenthesis gives the name: "A(int x) : b_(x) {" yields A,
            // not b_. With q > st the token before it still belongs to this statement.
            if (t == "(" && nev == NINCS && q > st &&
                ((F(q - 1) == Fajta::Azonosito && !NemNev(T(q - 1))) ||
                 (q > st + 1 && T(q - 2) == "operator"))) {
                nev = q - 1;
            }
        }
        if (nevter) {
            Szint(i + 1, vege, Hatokor::Nevter);
            eleje = vege + 1;
            return vege + 1;
        }
        if (nev != NINCS && !egyenlo && !osztaly) {
            Fuggveny f;
            // For "bool operator==(" nev is the place of "==", which is no identifier, so the name
            // becomes "operator==".
            f.nev = T(nev) == "operator" || F(nev) != Fajta::Azonosito
                        ? "operator" + std::string(T(nev))
                        : std::string(T(nev));
            f.elso = Sor(st);
            f.torzs = Sor(i);
            f.utolso = Sor(vege);
            // Overwrites the scope that Szint has just given the opening brace, and covers the
            // whole body up to its closing brace.
            Jelol(i, vege + 1, Hatokor::Fuggveny);
            Blokk(i + 1, vege, f.nev);
            e_.terkep.fuggvenyek.push_back(f);
            eleje = vege + 1;
            return vege + 1;
        }
        if (osztaly) {
            Szint(i + 1, vege, Hatokor::Osztaly);
            // eleje stays where it was: the statement goes on after the class's brace, to its
            // semicolon.
            return vege + 1;
        }
        // An initializer's braces.
        Jelol(i, vege + 1, h);
        return vege + 1;
    }

    // The statements of a function's body, for its loops.
    void Blokk(std::size_t tol, std::size_t ig, const std::string& fuggveny)
    {
        std::size_t i = tol;
        // Ends because Utasitas always returns a place past i, and never one past ig.
        while (i < ig) {
            i = Utasitas(i, ig, fuggveny);
        }
    }

    void Ciklust(std::string_view fajta, std::size_t tol, std::size_t utolso,
                 const std::string& fuggveny)
    {
        // Callers pass the last token of the loop itself, one before the place where the walk goes
        // on.
        e_.terkep.ciklusok.push_back({std::string(fajta), Sor(tol), Sor(utolso), fuggveny});
    }

    // One statement from i (before ig); returns the token after it.
    std::size_t Utasitas(std::size_t i, std::size_t ig, const std::string& fuggveny)
    {
        const std::string_view t = T(i);
        if (t == "{") {
            Blokk(i + 1, Utana(i) - 1, fuggveny);
            return std::min(Utana(i), ig);
        }
        if ((t == "while" || t == "for" || t == "switch") && i + 1 < ig && T(i + 1) == "(") {
            return Feltetellel(i, ig, fuggveny);
        }
        if (t == "if") {
            return Ha(i, ig, fuggveny);
        }
        if (t == "do") {
            return Csinald(i, ig, fuggveny);
        }
        if (t == "try") {
            return Probald(i, ig, fuggveny);
        }
        if (t == "case" || t == "default") {
            std::size_t q = i + 1;
            // "::" is a single token, so "case A::B:" ends at its last colon. The statement after
            // the label is then read on its own.
            while (q < ig && T(q) != ":") {
                ++q;
            }
            return std::min(q + 1, ig);
        }
        return Kifejezes(i, ig, fuggveny);
    }

    // while, for or switch: its parenthesis, then its body.
    std::size_t Feltetellel(std::size_t i, std::size_t ig, const std::string& fuggveny)
    {
        // With i = 0 in "while (a) b;" the body starts at 4 and vege is 6, so the loop ends with
        // token 5, the semicolon. A switch is walked for the loops in it but is not recorded as
        // one.
        const std::size_t torzs = Utana(i + 1);
        const std::size_t vege = torzs < ig ? Utasitas(torzs, ig, fuggveny) : ig;
        if (T(i) != "switch") {
            Ciklust(T(i), i, vege - 1, fuggveny);
        }
        return vege;
    }

    std::size_t Ha(std::size_t i, std::size_t ig, const std::string& fuggveny)
    {
        std::size_t p = i + 1;
        if (p < ig && T(p) == "constexpr") {
            ++p;
        }
        if (p >= ig || T(p) != "(") {
            return Kifejezes(i, ig, fuggveny);
        }
        std::size_t vege = Utana(p) < ig ? Utasitas(Utana(p), ig, fuggveny) : ig;
        // An inner if has already taken its else by now, so this one belongs to the outer. "else
        // if" comes back here through Utasitas.
        if (vege + 1 < ig && T(vege) == "else") {
            vege = Utasitas(vege + 1, ig, fuggveny);
        }
        return vege;
    }

    // do: its body, then its while (...) and semicolon, all one loop.
    std::size_t Csinald(std::size_t i, std::size_t ig, const std::string& fuggveny)
    {
        std::size_t vege = i + 1 < ig ? Utasitas(i + 1, ig, fuggveny) : ig;
        // Taken here as part of the do; left to Blokk, this while would be recorded as a second
        // loop with the semicolon as its body.
        if (vege + 1 < ig && T(vege) == "while" && T(vege + 1) == "(") {
            vege = Utana(vege + 1);
            if (vege < ig && T(vege) == ";") {
                ++vege;
            }
        }
        Ciklust("do", i, vege - 1, fuggveny);
        return std::min(vege, ig);
    }

    std::size_t Probald(std::size_t i, std::size_t ig, const std::string& fuggveny)
    {
        std::size_t vege = i + 1 < ig ? Utasitas(i + 1, ig, fuggveny) : ig;
        // Goes through the handlers one after another, each body read as a statement, so that
        // loops in them are found too.
        while (vege + 1 < ig && T(vege) == "catch" && T(vege + 1) == "(") {
            vege = Utana(vege + 1) < ig ? Utasitas(Utana(vege + 1), ig, fuggveny) : ig;
        }
        return vege;
    }

    // An expression or a declaration, to its semicolon; a brace in it (a
    // lambda's body) holds statements of its own.
    std::size_t Kifejezes(std::size_t i, std::size_t ig, const std::string& fuggveny)
    {
        while (i < ig) {
            const std::string_view t = T(i);
            if (t == ";") {
                return i + 1;
            }
            if (t == "{") {
                Blokk(i + 1, Utana(i) - 1, fuggveny);
                i = Utana(i);
            } else if (t == "(" || t == "[") {
                // A lambda inside the parentheses of a call: its braces too.
                const std::size_t vege = Utana(i) - 1;
                // Finds braces at any depth of parentheses. Blokk deals with what a brace holds,
                // and q then jumps to its closing brace, so that nothing inside is recorded twice.
                for (std::size_t q = i + 1; q < vege; ++q) {
                    if (T(q) == "{") {
                        Blokk(q + 1, Utana(q) - 1, fuggveny);
                        q = Utana(q) - 1;
                    }
                }
                i = Utana(i);
            } else {
                ++i;
            }
        }
        return ig;
    }

    // Both refer to what the caller holds and must outlive the walk; the names in the result are
    // copies.
    std::string_view kod_;
    const std::vector<Token>& tokenek_;
    std::vector<std::size_t> k_;   // the code tokens' places among all tokens
    std::vector<std::size_t> par_; // the bracket that closes or opens each, or NINCS
    Elemzes e_;
};

} // namespace

// tokenek must come from this same kod, because a token is only an offset and a length in it.
Elemzes Elemez(std::string_view kod, const std::vector<Token>& tokenek)
{
    return Elemzo(kod, tokenek).Mind();
}

std::string Szovegkent(const Terkep& t)
{
    std::ostringstream ki;
    // The fields are parted by blanks and have a fixed order, as in "fuggveny main 3 4 9": first
    // line, line of the brace, last line.
    for (const Fuggveny& f : t.fuggvenyek) {
        ki << "fuggveny " << f.nev << ' ' << f.elso << ' ' << f.torzs << ' ' << f.utolso << '\n';
    }
    for (const Ciklus& c : t.ciklusok) {
        ki << "ciklus " << c.fajta << ' ' << c.elso << ' ' << c.utolso << ' ' << c.fuggveny << '\n';
    }
    // Without lines nothing is written, and Beolvas then leaves sorok empty.
    if (!t.sorok.empty()) {
        ki << "sorok " << t.sorok << '\n';
    }
    return ki.str();
}

Terkep Beolvas(std::string_view szoveg)
{
    Terkep t;
    std::istringstream be{std::string(szoveg)};
    std::string mi;
    // Each record takes its fields by position, so a function named "ciklus" is not taken for the
    // start of a record. An unknown word is passed over; a record cut short is still added, with
    // what could be read, and ends the loop.
    while (be >> mi) {
        if (mi == "fuggveny") {
            Fuggveny f;
            be >> f.nev >> f.elso >> f.torzs >> f.utolso;
            t.fuggvenyek.push_back(f);
        } else if (mi == "ciklus") {
            Ciklus c;
            be >> c.fajta >> c.elso >> c.utolso >> c.fuggveny;
            t.ciklusok.push_back(c);
        } else if (mi == "sorok") {
            be >> t.sorok;
        }
    }
    return t;
}

} // namespace olvaso
