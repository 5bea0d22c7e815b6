#include "lepesek.h"

#include "nevek.h"
#include "uzenetek.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using kovetes::Lepes;
using kovetes::NINCS;
using kovetes::Nyomkovetes;
using kovetes::Pozicio;
using std::int64_t;
using std::string;

namespace {

// A text up to this many columns is shown whole; a longer one as a window
// of ABLAK columns around the comparisons, so every line fits in 80.
constexpr int64_t TELJES = 72;
constexpr int64_t ABLAK = 64;
constexpr std::size_t SORHOSSZ = 80;

// A character in quotes, as a C++ char literal writes it.
string Karakter(char c)
{
    return c == '\'' ? string("'\\''") : "'" + Jel(c) + "'";
}

// The bytes of the accented Latin letter at t[k] (U+00C0 to U+024F, but
// the signs U+00D7 and U+00F7), two in UTF-8; 0 where there is none.
std::size_t Betu(const string& t, std::size_t k)
{
    const auto elso = static_cast<unsigned char>(t[k]);
    if (elso < 0xC3 || elso > 0xC9 || k + 1 >= t.size()) {
        return 0;
    }
    const auto masodik = static_cast<unsigned char>(t[k + 1]);
    const bool jel = elso == 0xC3 && (masodik == 0x97 || masodik == 0xB7);
    return masodik >= 0x80 && masodik <= 0xBF && !jel ? 2 : 0;
}

// Whether every byte of t is printable ASCII or part of an accented letter.
bool Betukbol(const string& t)
{
    std::size_t k = 0;
    while (k < t.size()) {
        const std::size_t betu = Betu(t, k);
        if (betu == 0 && !(t[k] >= ' ' && t[k] <= '~')) {
            return false;
        }
        k += std::max<std::size_t>(betu, 1);
    }
    return true;
}

// The start of a string in quotes, short enough for an 80-column line; its
// accented letters as letters where betukkel, else every byte as Jel.
string Idezet(const string& t, bool betukkel)
{
    const std::size_t hossz = 48;
    string ki = "\"";
    std::size_t oszlop = 1;
    std::size_t k = 0;
    while (k < t.size() && oszlop <= hossz) {
        const std::size_t betu = betukkel ? Betu(t, k) : 0;
        const string jel = betu > 0 ? t.substr(k, betu) : t[k] == '"' ? string("\\\"") : Jel(t[k]);
        ki += jel;
        oszlop += betu > 0 ? 1 : jel.size();
        k += std::max<std::size_t>(betu, 1);
    }
    return ki + (k < t.size() ? "\"..." : "\"");
}

// Blanks at the ends of a string show nothing in a line; they are named.
string Szokozok(const string& t)
{
    const std::size_t eleje = std::min(t.find_first_not_of(' '), t.size());
    const std::size_t vege = t.size() - 1 - std::min(t.find_last_not_of(' '), t.size() - 1);
    if (t.empty() || eleje == t.size()) {
        return t.empty() ? "" : " (csupa szóköz)";
    }
    string ki;
    if (eleje > 0) {
        ki += "az elején " + std::to_string(eleje) + " szóköz";
    }
    if (t.back() == ' ') {
        ki += string(ki.empty() ? "" : ", ") + "a végén " + std::to_string(vege) + " szóköz";
    }
    return ki.empty() ? "" : " (" + ki + ")";
}

void Vagas(string& sor)
{
    sor.erase(sor.find_last_not_of(' ') + 1);
}

bool Benne(int64_t k, const string& t)
{
    return k >= 0 && k < static_cast<int64_t>(t.size());
}

char Bajt(const string& t, int64_t k)
{
    return t[static_cast<std::size_t>(k)];
}

// A step as the pairs line names it: s[1]==p[0], or one side alone.
string Par(const Lepes& l)
{
    if (l.s == NINCS) {
        return "p[" + std::to_string(l.p) + "]";
    }
    if (l.p == NINCS) {
        return "s[" + std::to_string(l.s) + "]";
    }
    return "s[" + std::to_string(l.s) + "]" + (l.egyenlo ? "==" : "!=") + "p[" +
           std::to_string(l.p) + "]";
}

// A comparison as the textbook scan makes it at position i: s[i + j]
// against p[j], both inside their strings.
bool Tankonyvi(const Lepes& l, int64_t i, const string& s, const string& p)
{
    return l.s != NINCS && l.p != NINCS && l.s == i + l.p && Benne(l.s, s) && Benne(l.p, p);
}

// Whether every comparison of the position is the textbook's, so the marks
// line (= and x) stands under the pairs it marks.
bool Igazitott(const Pozicio& poz, const string& s, const string& p)
{
    return std::all_of(poz.lepesek.begin(), poz.lepesek.end(),
                       [&](const Lepes& l) { return Tankonyvi(l, poz.i, s, p); });
}

// Whether a position the trace shows in full draws marks under its pairs.
bool VanJele(const Nyomkovetes& nyom, const string& s, const string& p)
{
    const std::size_t reszletes =
        std::min(nyom.poziciok.size(), static_cast<std::size_t>(kovetes::RESZLETES));
    const auto jeles = [&](const Pozicio& poz) {
        return !poz.lepesek.empty() && Igazitott(poz, s, p);
    };
    return std::any_of(nyom.poziciok.begin(),
                       nyom.poziciok.begin() + static_cast<std::ptrdiff_t>(reszletes), jeles) ||
           (!nyom.poziciok.empty() && jeles(nyom.poziciok.back()));
}

// The step a position ended on with a difference, or null where it ended
// otherwise: a match, a stop, or nothing compared.
const Lepes* Elteres(const Pozicio& poz)
{
    if (poz.megallitva || poz.eredmeny || poz.lepesek.empty()) {
        return nullptr;
    }
    const Lepes& l = poz.lepesek.back();
    return l.s == NINCS || l.p == NINCS || l.egyenlo ? nullptr : &l;
}

// A byte the code read, named as the page names it: s[3] = 'a', the null
// byte after the last one (which a std::string holds), or outside.
string Cella(const char* nev, int64_t k, const string& t)
{
    const string ki = string(nev) + "[" + std::to_string(k) + "] = ";
    if (Benne(k, t)) {
        return ki + Karakter(Bajt(t, k));
    }
    const bool szoveg = string(nev) == "s";
    if (k == static_cast<int64_t>(t.size())) {
        return ki + "0 (" + (szoveg ? "a szöveg" : "a szó") + " végét jelző nulla bájt)";
    }
    return ki + "(" + (szoveg ? "a szövegen" : "a szón") + " kívül)";
}

// How a position ended: a match, the difference it stopped at, or neither;
// and the number Egyezik returned, where it returned one, whatever it was:
// a match only where the scan stopped on it.
string Vege(const Pozicio& poz, const string& s, const string& p)
{
    if (poz.megallitva) {
        return "itt megállt";
    }
    string ki;
    const Lepes* const l = Elteres(poz);
    if (poz.eredmeny) {
        ki = "egyezik";
    } else if (l != nullptr) {
        ki = "eltérés: " + Cella("s", l->s, s) + ", " + Cella("p", l->p, p);
    } else if (!poz.szam) {
        ki = "nem egyezik";
    }
    if (poz.szam) {
        ki +=
            (ki.empty() ? "" : "; ") + string("az Egyezik ") + Szamot(*poz.szam) + " adott vissza";
    }
    return ki;
}

// Where the code's answer at a position and the bytes it compared there
// disagree (a comparison of its own, such as tolower's): the first pair
// that says so.
string Masfele(const Pozicio& poz, const string& s, const string& p)
{
    if (poz.megallitva || !poz.konyvtar.empty() || !poz.egyezik_hivas) {
        return "";
    }
    const auto kulonbozo = std::find_if(poz.lepesek.begin(), poz.lepesek.end(), [](const Lepes& l) {
        return l.s != NINCS && l.p != NINCS && !l.egyenlo;
    });
    if (poz.eredmeny && kulonbozo != poz.lepesek.end() && Benne(kulonbozo->s, s) &&
        Benne(kulonbozo->p, p)) {
        return "; a kód egyezőnek veszi, pedig a bájtok különböznek: s[" +
               std::to_string(kulonbozo->s) + "] = " + Karakter(Bajt(s, kulonbozo->s)) + ", p[" +
               std::to_string(kulonbozo->p) + "] = " + Karakter(Bajt(p, kulonbozo->p));
    }
    return "";
}

// How many comparisons a position made, and whose: the code's, seen one by
// one, and the library's, counted from what each call was given.
string Osszehasonlitasai(const Pozicio& poz)
{
    if (poz.nem_latszik) {
        return "az összehasonlítások nem látszanak";
    }
    const auto hasonlito = Hivasok(poz.konyvtar, false);
    string ki;
    if (poz.osszehasonlitas > 0 || hasonlito.empty()) {
        ki = std::to_string(poz.osszehasonlitas) + " összehasonlítás";
    }
    if (!hasonlito.empty()) {
        string hol;
        for (const kovetes::KonyvtarHivasa& h : hasonlito) {
            hol += (hol.empty() ? "" : "; ") + string(Muvelet(h.mi)) + ", " + Sor(h.sor);
        }
        ki += (ki.empty() ? "" : ", és ") + string("a könyvtár ") + std::to_string(poz.konyvtari) +
              " összehasonlítást végez (" + hol + ")";
    }
    return ki;
}

// The position's first line: how many comparisons, how it ended, and what
// in it the textbook never does.
string Fejlec(const Pozicio& poz, const string& s, const string& p)
{
    string ki = "i = " + std::to_string(poz.i) + (poz.egyezik_hivas ? "" : " (hívás nélkül)") +
                ": " + Osszehasonlitasai(poz) + ", " + Vege(poz, s, p) + Masfele(poz, s, p);
    const auto masolo = Hivasok(poz.konyvtar, true);
    if (!masolo.empty()) {
        ki += "; a " + Konyvtari(masolo) + " csak másol";
    }
    const auto kivul = [&](const Lepes& l) {
        return (l.s != NINCS && !Benne(l.s, s)) || (l.p != NINCS && !Benne(l.p, p));
    };
    const auto lepes = std::find_if(poz.lepesek.begin(), poz.lepesek.end(), kivul);
    // The difference it ended on already says which side lay outside.
    if (lepes != poz.lepesek.end() && &*lepes != Elteres(poz)) {
        const bool szoveg = lepes->s != NINCS && !Benne(lepes->s, s);
        ki += string("; ") + (szoveg ? "s[" : "p[") + std::to_string(szoveg ? lepes->s : lepes->p) +
              "] a " + (szoveg ? "szövegen" : "szón") + " kívül";
    }
    const auto magany = std::find_if(poz.lepesek.begin(), poz.lepesek.end(),
                                     [](const Lepes& l) { return l.s == NINCS || l.p == NINCS; });
    if (magany != poz.lepesek.end()) {
        ki += "; " + Par(*magany) + " párja hiányzik";
    }
    if (poz.kihagyva > 0) {
        ki += "; ebből " + std::to_string(poz.kihagyva) + " nem látszik";
    }
    return ki;
}

// The last character of the text that the position compared, or where it
// started when it compared none.
int64_t Fokusz(const Pozicio& poz)
{
    const auto utolso = std::find_if(poz.lepesek.rbegin(), poz.lepesek.rend(),
                                     [](const Lepes& l) { return l.s != NINCS; });
    return utolso == poz.lepesek.rend() ? poz.i : utolso->s;
}

// The cells shown, [a, b) of [also, felso): all of them where they fit in
// TELJES columns, else a window of ABLAK columns a little before the word,
// moved on where the word is longer so the last compared cell stays in it.
std::pair<int64_t, int64_t> Ablak(int64_t also, int64_t felso, int64_t i, int64_t fokusz, int64_t w)
{
    if ((felso - also) * w <= TELJES) {
        return {also, felso};
    }
    const int64_t cellak = ABLAK / w;
    int64_t a = std::max(also, std::min(i - 8 / w, felso - cellak));
    if (fokusz >= a + cellak) {
        a = std::min(felso - cellak, fokusz - cellak + 1 + 8 / w);
    }
    return {a, a + cellak};
}

// The pairs compared, named, where they do not lie one under the other.
string Parok(const Pozicio& poz)
{
    string sor = "     ";
    for (const Lepes& l : poz.lepesek) {
        const string par = Par(l);
        if (sor.size() + par.size() + 4 > SORHOSSZ) {
            return sor + "...";
        }
        sor += par + " ";
    }
    return sor;
}

// The text, the word under it at position i, and what was compared. Every
// cell is w columns wide, so the word stays under its place in the text.
void Sorok(std::ostream& ki, const Pozicio& poz, const string& s, const string& p, int64_t w)
{
    const auto n = static_cast<int64_t>(s.size());
    const auto m = static_cast<int64_t>(p.size());
    const int64_t i = poz.i;
    // The cells: the text, and the word wherever it was laid.
    const int64_t also = std::min<int64_t>(0, i);
    const int64_t felso = std::max(n, i + m);
    const bool igazitott = Igazitott(poz, s, p);
    const int64_t fokusz = std::min(std::max(Fokusz(poz), also), felso - 1);
    const auto [a, b] = Ablak(also, felso, i, fokusz, w);
    const bool ablak = a > also || b < felso;

    string sor_s = ablak ? string("  s: ") + (a > also ? "..." : "   ") : "  s: ";
    string sor_p = ablak ? "  p:    " : "  p: ";
    string sor_j = ablak ? "        " : "     ";
    const auto cella = [w](string t) {
        return t.append(static_cast<std::size_t>(w) - t.size(), ' ');
    };
    for (int64_t k = a; k < b; ++k) {
        const auto lepes = std::find_if(poz.lepesek.rbegin(), poz.lepesek.rend(),
                                        [k](const Lepes& l) { return l.s == k; });
        const bool jelolt = igazitott && lepes != poz.lepesek.rend();
        sor_s += cella(Benne(k, s) ? Jel(Bajt(s, k)) : "");
        sor_p += cella(Benne(k - i, p) ? Jel(Bajt(p, k - i)) : "");
        sor_j += cella(jelolt ? (lepes->egyenlo ? "=" : "x") : "");
    }
    if (b < felso) {
        sor_s += "...";
    }
    if (!igazitott) {
        sor_j = Parok(poz);
    }
    Vagas(sor_s);
    Vagas(sor_p);
    Vagas(sor_j);
    ki << sor_s << '\n' << sor_p << '\n' << sor_j << '\n';
}

// The widest byte that any shown line holds: 1 for plain text, 2 where a
// tab or such is shown as \t, 4 for \xC3. Only the bytes near the shown
// positions are looked at, so a long line costs no more than a short one.
int64_t Szelesseg(const string& s, const string& p, const Nyomkovetes& nyom)
{
    const auto n = static_cast<int64_t>(s.size());
    const auto m = static_cast<int64_t>(p.size());
    const int64_t kornyek = ABLAK + 16;
    std::size_t w = 1;
    const auto nez = [&w](const string& t, int64_t tol, int64_t ig) {
        const auto hossz = static_cast<int64_t>(t.size());
        for (int64_t k = std::max<int64_t>(0, tol); k < std::min(hossz, ig); ++k) {
            w = std::max(w, Jel(Bajt(t, k)).size());
        }
    };
    if (n <= 4 * TELJES) {
        nez(s, 0, n);
    }
    if (m <= 4 * TELJES) {
        nez(p, 0, m);
    }
    for (const Pozicio& poz : nyom.poziciok) {
        const int64_t fokusz = Fokusz(poz);
        nez(s, poz.i - kornyek, poz.i + kornyek);
        nez(s, fokusz - kornyek, fokusz + kornyek);
        nez(p, -kornyek, kornyek);
        nez(p, fokusz - poz.i - kornyek, fokusz - poz.i + kornyek);
    }
    return static_cast<int64_t>(w);
}

void Mutat(std::ostream& ki, const Pozicio& poz, const string& s, const string& p, int64_t w,
           bool tomor)
{
    ki << Fejlec(poz, s, p) << '\n';
    if (!tomor) {
        Sorok(ki, poz, s, p, w);
    }
}

} // namespace

void Lepesek(std::ostream& konzol, const string& s, const string& p, const Nyomkovetes& nyom,
             bool tomor, Iras iras)
{
    // Written with accents, printed as iras shows them. Without accents,
    // every byte of s and p in it is shown as ASCII (Jel), so dropping the
    // accents leaves them be; with them, a text of letters keeps its own.
    std::ostringstream ki;
    const auto n = static_cast<int64_t>(s.size());
    const auto m = static_cast<int64_t>(p.size());
    const bool betukkel = iras != Iras::Konzol;
    ki << "Szöveg (s): " << Idezet(s, betukkel && Betukbol(s)) << ", n = " << n << Szokozok(s)
       << '\n';
    ki << "Szó (p):    " << Idezet(p, betukkel && Betukbol(p)) << ", m = " << m << Szokozok(p)
       << '\n';
    if (n - m >= 0) {
        ki << "Kezdőpozíciók: i = 0 .. n - m = " << n - m << '\n';
    } else {
        ki << "Kezdőpozíciók: nincs, a szó hosszabb a szövegnél (n - m = " << n - m << ")\n";
    }
    if (!tomor && VanJele(nyom, s, p)) {
        ki << "Jelek: = egyező, x eltérő bájt\n";
    }
    const int64_t w = Szelesseg(s, p, nyom);
    if (w > 1) {
        ki << "Bájtok: \\t tabulátor, \\r kocsivissza (CR), \\n soremelés (LF), \\0 nulla,\n"
              "        \\\\ visszaperjel, \\xC3 bájt hexában\n";
    }
    ki << '\n';

    const std::size_t reszletes =
        std::min(nyom.poziciok.size(), static_cast<std::size_t>(kovetes::RESZLETES));
    for (std::size_t k = 0; k < reszletes; ++k) {
        Mutat(ki, nyom.poziciok[k], s, p, w, tomor);
    }
    if (nyom.poziciok.size() > reszletes) {
        if (nyom.kihagyott_poziciok > 0) {
            // Reads past sight and none compared in sight: no count to give.
            const bool nem_latszik = nyom.rejtett && nyom.kihagyott_osszehasonlitasok == 0;
            ki << "... i = " << nyom.elso_kihagyott << " .. " << nyom.utolso_elotti << ": még "
               << nyom.kihagyott_poziciok << " kezdőpozíció, "
               << (nem_latszik
                       ? string("az összehasonlítások nem látszanak")
                       : std::to_string(nyom.kihagyott_osszehasonlitasok) + " összehasonlítás")
               << "\n";
        }
        Mutat(ki, nyom.poziciok.back(), s, p, w, tomor);
    }
    konzol << Irva(iras, ki.str());
}
