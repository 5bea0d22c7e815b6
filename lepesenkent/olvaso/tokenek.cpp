#include "tokenek.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace olvaso {

namespace {

bool Betu(char c)
{
    // Bytes past ASCII: letters of an identifier written in UTF-8.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool Szamjegy(char c)
{
    return c >= '0' && c <= '9';
}

bool Ures(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The prefixes a string or character literal may carry.
bool Elotag(std::string_view t)
{
    constexpr std::array<std::string_view, 9> elotagok = {"R", "u8", "u8R", "u", "uR",
                                                          "U", "UR", "L",   "LR"};
    return std::any_of(elotagok.begin(), elotagok.end(),
                       [t](std::string_view e) { return t == e; });
}

// Operators of more than one character, the longest first.
constexpr std::array<std::string_view, 26> hosszu_jelek = {
    "<=>", "<<=", ">>=", "->*", "...", "::", "->", "++", "--", "<<", ">>", "<=", ">=",
    "==",  "!=",  "&&",  "||",  "+=",  "-=", "*=", "/=", "%=", "&=", "|=", "^=", "##"};

class Olvaso {
public:
    explicit Olvaso(std::string_view kod) : kod_(kod) {}

    std::vector<Token> Mind()
    {
        while (k_ < kod_.size()) {
            Kovetkezo();
        }
        return std::move(tokenek_);
    }

private:
    [[nodiscard]] char Itt(std::size_t d = 0) const
    {
        return k_ + d < kod_.size() ? kod_[k_ + d] : '\0';
    }

    void Tesz(Fajta fajta, std::size_t eleje)
    {
        Token t;
        t.fajta = fajta;
        t.eleje = eleje;
        t.hossz = k_ - eleje;
        t.sor = sor_;
        for (std::size_t q = eleje; q < k_; ++q) {
            if (kod_[q] == '\n') {
                ++sor_;
            }
        }
        tokenek_.push_back(t);
        if (fajta != Fajta::Ures && fajta != Fajta::Megjegyzes) {
            sor_eleje_ = false;
        }
        if (fajta == Fajta::Elofeldolgozo) {
            sor_eleje_ = true;
        }
    }

    // The length of a backslash-newline at k_ + d, or 0.
    [[nodiscard]] std::size_t Folytatas(std::size_t d = 0) const
    {
        if (Itt(d) != '\\') {
            return 0;
        }
        return Itt(d + 1) == '\n' ? 2 : Itt(d + 1) == '\r' && Itt(d + 2) == '\n' ? 3 : 0;
    }

    // Each kind of token, by its first byte or two; each reads one token.
    void Kovetkezo()
    {
        const std::size_t eleje = k_;
        const char c = Itt();
        if (Ures(c) || Folytatas() > 0) {
            Uresek();
            Tesz(Fajta::Ures, eleje);
        } else if (c == '/' && (Itt(1) == '/' || Itt(1) == '*')) {
            if (Itt(1) == '/') {
                SorVegeig();
            } else {
                BlokkVegeig();
            }
            Tesz(Fajta::Megjegyzes, eleje);
        } else if (c == '#' && sor_eleje_) {
            Iranyelv();
            Tesz(Fajta::Elofeldolgozo, eleje);
        } else if (Betu(c)) {
            Nev(eleje);
        } else if (Szamjegy(c) || (c == '.' && Szamjegy(Itt(1)))) {
            Szam();
            Tesz(Fajta::Szam, eleje);
        } else if (c == '"' || c == '\'') {
            Literal(c);
            Tesz(c == '"' ? Fajta::Szoveg : Fajta::Karakter, eleje);
        } else {
            Jel();
            Tesz(Fajta::Irasjel, eleje);
        }
    }

    void Uresek()
    {
        while (k_ < kod_.size()) {
            if (Ures(Itt())) {
                sor_eleje_ = sor_eleje_ || Itt() == '\n';
                ++k_;
            } else if (Folytatas() > 0) {
                k_ += Folytatas();
            } else {
                break;
            }
        }
    }

    // An identifier, or the prefix of a literal (u8"...", R"(...)").
    void Nev(std::size_t eleje)
    {
        while (k_ < kod_.size() && (Betu(Itt()) || Szamjegy(Itt()))) {
            ++k_;
        }
        const std::string_view nev = kod_.substr(eleje, k_ - eleje);
        if ((Itt() != '"' && Itt() != '\'') || !Elotag(nev)) {
            Tesz(Fajta::Azonosito, eleje);
            return;
        }
        if (Itt() == '"' && nev.back() == 'R') {
            Nyers();
        } else {
            Literal(Itt());
        }
        Tesz(kod_[k_ - 1] == '\'' ? Fajta::Karakter : Fajta::Szoveg, eleje);
    }

    // An operator: the longest that stands here.
    void Jel()
    {
        std::size_t hossz = 1;
        for (const std::string_view jel : hosszu_jelek) {
            // cppcheck-suppress useStlAlgorithm
            if (kod_.substr(k_, jel.size()) == jel) {
                hossz = jel.size();
                break;
            }
        }
        k_ += hossz;
    }

    // A // comment: to the end of its line, and of the next where it ends
    // in a backslash.
    void SorVegeig()
    {
        while (k_ < kod_.size() && Itt() != '\n') {
            if (Itt() == '\\' && Itt(1) == '\n') {
                ++k_;
            } else if (Itt() == '\\' && Itt(1) == '\r' && Itt(2) == '\n') {
                k_ += 2;
            }
            ++k_;
        }
    }

    void BlokkVegeig()
    {
        k_ += 2;
        while (k_ < kod_.size() && !(Itt() == '*' && Itt(1) == '/')) {
            ++k_;
        }
        k_ = k_ < kod_.size() ? k_ + 2 : kod_.size();
    }

    // A preprocessor line, with its continuations and any comment on it.
    void Iranyelv()
    {
        while (k_ < kod_.size() && Itt() != '\n') {
            if (Itt() == '\\' && Itt(1) == '\n') {
                k_ += 2;
            } else if (Itt() == '\\' && Itt(1) == '\r' && Itt(2) == '\n') {
                k_ += 3;
            } else if (Itt() == '/' && Itt(1) == '*') {
                BlokkVegeig();
            } else if (Itt() == '/' && Itt(1) == '/') {
                SorVegeig();
            } else if (Itt() == '"' || Itt() == '\'') {
                Literal(Itt());
            } else {
                ++k_;
            }
        }
    }

    // A quoted literal from its opening quote: escapes skip the next byte;
    // it ends at its closing quote, or at the end of its line.
    void Literal(char idezojel)
    {
        ++k_;
        while (k_ < kod_.size() && Itt() != idezojel && Itt() != '\n') {
            k_ += Itt() == '\\' && k_ + 1 < kod_.size() ? std::size_t{2} : std::size_t{1};
        }
        if (k_ < kod_.size() && Itt() == idezojel) {
            ++k_;
        }
    }

    // R"delimiter( ... )delimiter"
    void Nyers()
    {
        ++k_;
        const std::size_t eleje = k_;
        while (k_ < kod_.size() && Itt() != '(' && Itt() != '\n') {
            ++k_;
        }
        const std::string zaro = ")" + std::string(kod_.substr(eleje, k_ - eleje)) + "\"";
        const std::size_t vege = kod_.find(zaro, k_);
        k_ = vege == std::string_view::npos ? kod_.size() : vege + zaro.size();
    }

    // A preprocessing number: digits, letters, dots, digit separators, and
    // the sign of an exponent.
    void Szam()
    {
        ++k_;
        while (k_ < kod_.size()) {
            const char c = Itt();
            const char elozo = kod_[k_ - 1];
            const bool kitevo = (c == '+' || c == '-') &&
                                (elozo == 'e' || elozo == 'E' || elozo == 'p' || elozo == 'P');
            if (c == '\'' && (Betu(Itt(1)) || Szamjegy(Itt(1)))) {
                k_ += 2;
            } else if (kitevo || Betu(c) || Szamjegy(c) || c == '.') {
                ++k_;
            } else {
                break;
            }
        }
    }

    std::string_view kod_;
    std::size_t k_ = 0;
    unsigned sor_ = 1;
    bool sor_eleje_ = true; // only blanks and comments so far on this line
    std::vector<Token> tokenek_;
};

} // namespace

std::vector<Token> Tokenek(std::string_view kod)
{
    return Olvaso(kod).Mind();
}

} // namespace olvaso
