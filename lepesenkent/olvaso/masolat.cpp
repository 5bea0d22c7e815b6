#include "masolat.h"

#include "terkep.h"
#include "tokenek.h"

#include <algorithm>
#include <array>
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

    // A watcher after each integer, bool or char variable of the code's
    // functions that starts with a value: a local (after its declaration),
    // a parameter (at the body's opening brace), a for's own variable (at
    // its body's brace). The watcher reads the variable where the recorder
    // takes a step (rogzites/valtozok.h); its type decides whether it is
    // watched at all, so an auto or a type the copy cannot judge is safe.
    // Uninitialised ones wait: their value is nobody's until assigned.
    void Valtozok()
    {
        Parok();
        for (std::size_t i = 0; i < k_.size(); ++i) {
            if (Hatokore(i) != Hatokor::Fuggveny) {
                continue;
            }
            const std::string_view t = T(i);
            if (t == "{" && i > 0 && Hatokore(i - 1) != Hatokor::Fuggveny && T(i - 1) == ")" &&
                par_[i - 1] != NINCS) {
                Parameterek(par_[i - 1] + 1, i - 1, i);
            }
            const std::string_view e = Elotte(i, 1);
            const bool for_eleje = e == "(" && Elotte(i, 2) == "for";
            const bool tipus =
                TipusSzo(t) || (t == "std" && T(i + 1) == "::" && TipusSzo(T(i + 2)));
            if (tipus && (e == ";" || e == "{" || e == "}" || for_eleje)) {
                Deklaracio(i, for_eleje);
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

    static constexpr std::size_t NINCS = static_cast<std::size_t>(-1);

    [[nodiscard]] Hatokor Hatokore(std::size_t i) const { return elemzes_.hatokor[k_[i]]; }

    // The words a declaration of an integer, bool or char (or auto) starts with.
    static bool TipusSzo(std::string_view t)
    {
        static constexpr std::array<std::string_view, 29> szavak = {
            "int",       "bool",    "char",      "short",    "long",      "unsigned",
            "signed",    "size_t",  "auto",      "const",    "constexpr", "static",
            "int64_t",   "int32_t", "uint64_t",  "uint32_t", "int16_t",   "uint16_t",
            "int8_t",    "uint8_t", "ptrdiff_t", "volatile", "register",  "intptr_t",
            "uintptr_t", "wchar_t", "char8_t",   "char16_t", "char32_t"};
        return std::find(szavak.begin(), szavak.end(), t) != szavak.end();
    }

    // Past the words of a type (std::size_t among them), then past & and *.
    [[nodiscard]] std::size_t TipusUtan(std::size_t i, std::size_t ig) const
    {
        while (i < ig && (TipusSzo(T(i)) || T(i) == "std" || T(i) == "::")) {
            ++i;
        }
        return i;
    }
    [[nodiscard]] std::size_t JelekUtan(std::size_t i, std::size_t ig) const
    {
        while (i < ig && (T(i) == "&" || T(i) == "*")) {
            ++i;
        }
        return i;
    }

    // Past brackets whole: from q to the first a or b at q's own depth.
    [[nodiscard]] std::size_t Ig(std::size_t q, std::string_view a, std::string_view b) const
    {
        while (q < k_.size() && T(q) != a && T(q) != b) {
            q = (T(q) == "(" || T(q) == "[" || T(q) == "{") && par_[q] != NINCS ? par_[q] + 1
                                                                                : q + 1;
        }
        return q;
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

    // The function the code token i stands in, by the map's lines.
    [[nodiscard]] std::string FuggvenyNeve(std::size_t i) const
    {
        const unsigned sor = tokenek_[k_[i]].sor;
        const auto& f = elemzes_.terkep.fuggvenyek;
        const auto hol = std::find_if(f.begin(), f.end(), [sor](const Fuggveny& x) {
            return x.elso <= sor && sor <= x.utolso;
        });
        return hol != f.end() ? hol->nev : std::string();
    }

    // The watcher of nev, written after the code token hol.
    void Figyelo(std::size_t hol, std::string_view nev, const std::string& fuggveny)
    {
        ki_[k_[hol]] += " auto kovetett_figyelt_" + std::string(nev) + " = kovetes::Figyel(\"" +
                        fuggveny + "\", \"" + std::string(nev) + "\", " + std::string(nev) + ");";
    }

    // Past the type's words and the declarators' names: the names that get
    // a value, each with its initialiser skipped. Returns where the
    // declaration ends (its ; or, in a for, its : or ;), or NINCS where it
    // is not one this reads (a function's declaration, a cast).
    std::size_t Nevek(std::size_t i, std::vector<std::string_view>& nevek) const
    {
        i = TipusUtan(i, k_.size());
        while (i < k_.size()) {
            i = JelekUtan(i, k_.size());
            if (i + 1 >= k_.size() || tokenek_[k_[i]].fajta != Fajta::Azonosito) {
                return NINCS;
            }
            const std::string_view utana = T(i + 1);
            if (utana == "=" || utana == "{" || utana == ":") {
                nevek.push_back(T(i));
            } else if (utana != ";" && utana != "," && utana != "[") {
                return NINCS;
            }
            if (utana == ":") {
                return i + 1; // a range-for's variable
            }
            // The initialiser, to the , or ; at its own depth.
            const std::size_t q = Ig(i + 1, ",", ";");
            if (q >= k_.size() || T(q) == ";") {
                return q;
            }
            i = q + 1;
        }
        return NINCS;
    }

    void Deklaracio(std::size_t i, bool for_eleje)
    {
        std::vector<std::string_view> nevek;
        const std::size_t vege = Nevek(i, nevek);
        if (vege == NINCS || nevek.empty()) {
            return;
        }
        std::size_t hol = vege;
        if (for_eleje) {
            // In the for's body, where the variable is in scope: only a braced one.
            const std::size_t nyito = i - 1;
            if (par_[nyito] == NINCS || par_[nyito] + 1 >= k_.size() || T(par_[nyito] + 1) != "{") {
                return;
            }
            hol = par_[nyito] + 1;
        }
        const std::string fuggveny = FuggvenyNeve(i);
        for (const std::string_view nev : nevek) {
            Figyelo(hol, nev, fuggveny);
        }
    }

    // The parameters between tol and ig (the parentheses' inside), each
    // watched from the body's brace.
    void Parameterek(std::size_t tol, std::size_t ig, std::size_t torzs)
    {
        const std::string fuggveny = FuggvenyNeve(torzs);
        for (std::size_t eleje = tol; eleje < ig;) {
            const std::size_t vege = std::min(Ig(eleje, ",", ")"), ig);
            // One parameter: type words, & or *, its name, perhaps a default.
            const std::size_t tipus_utan = TipusUtan(eleje, vege);
            const std::size_t n = JelekUtan(tipus_utan, vege);
            if (tipus_utan > eleje && n < vege && tokenek_[k_[n]].fajta == Fajta::Azonosito &&
                (n + 1 == vege || T(n + 1) == "=")) {
                Figyelo(torzs, T(n), fuggveny);
            }
            eleje = vege + 1;
        }
    }

    std::string_view kod_;
    std::vector<Token> tokenek_;
    Elemzes elemzes_;
    std::vector<std::size_t> k_;
    std::vector<std::string> ki_;
    std::vector<std::size_t> par_; // each bracket's partner, or NINCS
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

std::string Atiras(std::string_view kod, bool tipusok, bool feladat, bool egyezik, bool valtozok)
{
    Atiro a(kod);
    if (tipusok) {
        a.Tipusok();
        a.CHasonlitas();
    }
    if (valtozok) {
        a.Valtozok();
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
                Atiras(kod, true, true, true, true);
        break;
    case Mod::FeladatOlvasasok:
        eleje = futtatas + feladat_hivas + Sorjel(forras_ut) + Atiras(kod, true, true, false, true);
        break;
    case Mod::Olvasasok:
        eleje = futtatas + Sorjel(forras_ut) + Atiras(kod, true, false, false, true);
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
