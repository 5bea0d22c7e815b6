#include "masolat.h"

#include "terkep.h"
#include "tokenek.h"

#include <cstddef>
#include <vector>

namespace olvaso {

namespace {

// The tokens of the code, each with its text to write: most as they are,
// a few renamed, a few dropped.
class Atiro {
public:
    explicit Atiro(std::string_view kod)
        : kod_(kod), tokenek_(Tokenek(kod)), elemzes_(Elemez(kod, tokenek_))
    {
        for (std::size_t q = 0; q < tokenek_.size(); ++q) {
            ki_.emplace_back(Szovege(kod_, tokenek_[q]));
            if (tokenek_[q].Kod()) {
                k_.push_back(q);
            }
        }
    }

    // Every string the code names becomes the recording string, every
    // string_view the recording view: std::string, string under using
    // namespace std or as segedfvk.h makes it known. "using std::string;"
    // goes: the name it brought in is replaced everywhere. A member or a
    // name of another scope that is spelt so stays.
    void Tipusok()
    {
        for (std::size_t i = 0; i < k_.size(); ++i) {
            const std::string_view t = T(i);
            if ((t == "string" || t == "string_view") && Tipus(i)) {
                ki_[k_[i]] = t == "string" ? "KovetettSzoveg" : "KovetettNezet";
            }
        }
    }

    // Whether the name at i is the standard library's type: std:: goes
    // with it, and a using-declaration of it goes whole.
    bool Tipus(std::size_t i)
    {
        if (Elotte(i, 1) == "." || Elotte(i, 1) == "->") {
            return false;
        }
        if (Elotte(i, 1) != "::") {
            return true;
        }
        if (Elotte(i, 2) != "std") {
            return false;
        }
        const std::size_t std = i - 2;
        const std::size_t globalis = Elotte(std, 1) == "::" ? 1 : 0;
        if (Elotte(std, 1 + globalis) == "using" && T(i + 1) == ";") {
            Torol(std - 1 - globalis, i + 1);
            return false;
        }
        Minositesnelkul(std);
        return true;
    }

    // strncmp and memcmp, with std:: or without, become the recorder's,
    // which count what they compare.
    void CHasonlitas()
    {
        for (std::size_t i = 0; i < k_.size(); ++i) {
            const std::string_view t = T(i);
            if ((t != "strncmp" && t != "memcmp") || T(i + 1) != "(" || Elotte(i, 1) == "." ||
                Elotte(i, 1) == "->") {
                continue;
            }
            if (Elotte(i, 1) == "::" && Elotte(i, 2) == "std") {
                Minositesnelkul(i - 2);
            } else if (Elotte(i, 1) == "::" && Elotte(i, 2) != "std" &&
                       (i < 2 || tokenek_[k_[i - 2]].fajta != Fajta::Azonosito)) {
                ki_[k_[i - 1]].clear();
            } else if (Elotte(i, 1) == "::") {
                continue;
            }
            ki_[k_[i]] = "kovetett_" + std::string(t);
        }
    }

    // nev where it is declared at namespace scope (after a type) is named
    // Eredeti...; where it is called it stays, and reaches the recorder's.
    void Eredeti(std::string_view nev)
    {
        for (std::size_t i = 0; i < k_.size(); ++i) {
            if (T(i) != nev || T(i + 1) != "(" || elemzes_.hatokor[k_[i]] != Hatokor::Nevter ||
                i == 0) {
                continue;
            }
            const Token& elozo = tokenek_[k_[i - 1]];
            const std::string_view e = T(i - 1);
            const bool tipus = (elozo.fajta == Fajta::Azonosito && e != "return" && e != "and" &&
                                e != "or" && e != "not" && e != "throw" && e != "case") ||
                               e == ">" || e == "*" || e == "&" || e == "&&";
            if (tipus) {
                ki_[k_[i]] = "Eredeti" + std::string(nev);
            }
        }
    }

    [[nodiscard]] std::string Szoveg() const
    {
        std::string ki;
        ki.reserve(kod_.size() + 256);
        for (const std::string& t : ki_) {
            ki += t;
        }
        return ki;
    }

private:
    [[nodiscard]] std::string_view T(std::size_t i) const
    {
        return i < k_.size() ? Szovege(kod_, tokenek_[k_[i]]) : std::string_view();
    }
    // The code token d places before i, or nothing.
    [[nodiscard]] std::string_view Elotte(std::size_t i, std::size_t d) const
    {
        return i >= d ? T(i - d) : std::string_view();
    }
    // std:: at std (and a :: before it) left out.
    void Minositesnelkul(std::size_t std)
    {
        ki_[k_[std]].clear();
        ki_[k_[std + 1]].clear();
        if (Elotte(std, 1) == "::") {
            ki_[k_[std - 1]].clear();
        }
    }
    // The code tokens tol..ig (both included) left out; the blanks and
    // comments between them stay, so no line moves.
    void Torol(std::size_t tol, std::size_t ig)
    {
        for (std::size_t i = tol; i <= ig; ++i) {
            ki_[k_[i]].clear();
        }
    }

    std::string_view kod_;
    std::vector<Token> tokenek_;
    Elemzes elemzes_;
    std::vector<std::size_t> k_;
    std::vector<std::string> ki_;
};

const char* Neve(Mod mod)
{
    switch (mod) {
    case Mod::Teljes:
        return "Teljes";
    case Mod::FeladatOlvasasok:
    case Mod::Olvasasok:
        return "Olvasasok";
    case Mod::Nem:
        return "Nem";
    case Mod::Futtathatatlan:
        return "Futtathatatlan";
    }
    return "";
}

// The two functions the companion calls, after the copy: the program's
// main (main=kovetett_main in every compile of the copy), and what the
// build could make of the code. Where nothing runs, main is not called.
std::string Ragasztas(Mod mod, unsigned elakadt, bool van_feladat)
{
    const bool fut = mod != Mod::Futtathatatlan;
    // Code with no Feladat of its own searches elsewhere (in main, in a
    // helper): then all that main does is its search.
    const bool feladat = van_feladat && (mod == Mod::Teljes || mod == Mod::FeladatOlvasasok);
    return std::string("\n#line 1 \"lepesenkent-kovetes\"\nnamespace kovetes {\nint "
                       "FuttatottProgram()\n{\n    ") +
           (fut ? "return Inditas(&main);" : "return 1;") +
           "\n}\nForditas Forditasa()\n{\n    return {Szint::" + Neve(mod) + ", " +
           std::to_string(elakadt) + ", " + (feladat ? "true" : "false") +
           "};\n}\n} // namespace kovetes\n";
}

std::string Sorjel(std::string_view ut)
{
    std::string ki = "#line 1 \"";
    for (const char c : ut) {
        if (c == '\\' || c == '"') {
            ki += '\\';
        }
        ki += c;
    }
    return ki + "\"\n";
}

} // namespace

std::string Atiras(std::string_view kod, bool tipusok, bool feladat, bool egyezik)
{
    Atiro a(kod);
    if (tipusok) {
        a.Tipusok();
        a.CHasonlitas();
    }
    if (feladat) {
        a.Eredeti("Feladat");
    }
    if (egyezik) {
        a.Eredeti("Egyezik");
    }
    return a.Szoveg();
}

std::string Masolat(std::string_view kod, std::string_view forras_ut, Mod mod, unsigned elakadt)
{
    const std::string futtatas = "#include \"rogzites/kovetes.h\"\n#include "
                                 "\"rogzites/futtatas.h\"\n#include \"rogzites/c_hasonlitas.h\"\n";
    const std::string feladat_hivas = "#include \"rogzites/feladat_hivas.h\"\n";
    const std::string egyezik_hivas = "#include \"rogzites/egyezik_hivas.h\"\n";
    std::string eleje;
    switch (mod) {
    case Mod::Teljes:
        eleje = futtatas + feladat_hivas + egyezik_hivas + Sorjel(forras_ut) +
                Atiras(kod, true, true, true);
        break;
    case Mod::FeladatOlvasasok:
        eleje = futtatas + feladat_hivas + Sorjel(forras_ut) + Atiras(kod, true, true, false);
        break;
    case Mod::Olvasasok:
        eleje = futtatas + Sorjel(forras_ut) + Atiras(kod, true, false, false);
        break;
    case Mod::Nem:
        eleje = futtatas + Sorjel(forras_ut) + std::string(kod);
        break;
    case Mod::Futtathatatlan:
        eleje = "#include \"rogzites/kovetes.h\"\n";
        break;
    }
    bool van_feladat = false;
    for (const Fuggveny& f : Elemez(kod, Tokenek(kod)).terkep.fuggvenyek) {
        van_feladat = van_feladat || f.nev == "Feladat";
    }
    return eleje + Ragasztas(mod, elakadt, van_feladat);
}

std::string Literalok(std::string_view nev, std::string_view bajtok)
{
    bool egyszeru = true;
    for (const char c : bajtok) {
        egyszeru = egyszeru && (c == '\n' || c == '\t' || (c >= ' ' && c <= '~'));
    }
    std::string sorok;
    const std::size_t darab = 2000;
    const char* const jegyek = "0123456789abcdef";
    for (std::size_t k = 0; k < bajtok.size(); k += darab) {
        sorok += "    \"";
        for (const char c : bajtok.substr(k, darab)) {
            if (!egyszeru) {
                const auto b = static_cast<unsigned char>(c);
                sorok += "\\x";
                sorok += jegyek[b / 16];
                sorok += jegyek[b % 16];
            } else if (c == '\\' || c == '"' || c == '?') {
                sorok += '\\';
                sorok += c;
            } else if (c == '\n') {
                sorok += "\\n";
            } else if (c == '\t') {
                sorok += "\\t";
            } else {
                sorok += c;
            }
        }
        sorok += "\",\n";
    }
    const std::string n(nev);
    return "extern const char* const " + n + "[];\nconst char* const " + n + "[] = {\n" + sorok +
           "    nullptr,\n};\n\n";
}

} // namespace olvaso
