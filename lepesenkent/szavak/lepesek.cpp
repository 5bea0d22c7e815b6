#include "lepesek.h"

#include "ertekek.h"

#include "nevelo.h"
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

bool Kiirhato(char c)
{
    return c >= ' ' && c <= '~' && c != '\\';
}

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

// How a position ended: a match, the difference it stopped at, or neither.
string Vege(const Pozicio& poz, const string& s, const string& p)
{
    if (poz.megallitva) {
        return "itt megállt";
    }
    if (poz.eredmeny) {
        return "egyezik";
    }
    const Lepes* const l = Elteres(poz);
    if (l == nullptr) {
        return "nem egyezik";
    }
    return "eltérés: " + Cella("s", l->s, s) + ", " + Cella("p", l->p, p);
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

// A line of the source, as a learner finds it.
string Sor(unsigned sor)
{
    return sor == 0 ? string("sora nem ismert") : std::to_string(sor) + ". sor";
}

const char* Muvelet(kovetes::Konyvtar mi)
{
    switch (mi) {
    case kovetes::Konyvtar::Egyenlo:
        return "== vagy !=";
    case kovetes::Konyvtar::Rendez:
        return "<, >, <= vagy >=";
    case kovetes::Konyvtar::Compare:
        return "compare";
    case kovetes::Konyvtar::Substr:
        return "substr";
    case kovetes::Konyvtar::Find:
        return "find";
    case kovetes::Konyvtar::Strncmp:
        return "strncmp";
    case kovetes::Konyvtar::Memcmp:
        return "memcmp";
    case kovetes::Konyvtar::Bejaro:
        return "data vagy c_str";
    }
    return "";
}

// The library calls of a position, named with their lines.
string Konyvtari(const std::vector<kovetes::KonyvtarHivasa>& lista)
{
    string ki;
    for (const kovetes::KonyvtarHivasa& h : lista) {
        ki += (ki.empty() ? "" : ", ") + KonyvtarHivas(h);
    }
    return ki;
}

bool Masolo(const kovetes::KonyvtarHivasa& h)
{
    return h.mi == kovetes::Konyvtar::Substr;
}

// The library calls that compare (masolo: that only copy), each once.
std::vector<kovetes::KonyvtarHivasa> Hivasok(const std::vector<kovetes::KonyvtarHivasa>& lista,
                                             bool masolo)
{
    std::vector<kovetes::KonyvtarHivasa> ki;
    std::copy_if(lista.begin(), lista.end(), std::back_inserter(ki),
                 [masolo](const kovetes::KonyvtarHivasa& h) { return Masolo(h) == masolo; });
    return ki;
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

string Igen(bool l)
{
    return l ? "egyezést talál" : "eltérést talál";
}

} // namespace

string KonyvtarHivas(const kovetes::KonyvtarHivasa& h)
{
    return string(Muvelet(h.mi)) + " (" + Sor(h.sor) + ")";
}

string Jel(char c)
{
    switch (c) {
    case '\\':
        return "\\\\";
    case '\t':
        return "\\t";
    case '\r':
        return "\\r";
    case '\n':
        return "\\n";
    case '\0':
        return "\\0";
    default:
        break;
    }
    if (Kiirhato(c)) {
        // Not {1, c}: that would be the two characters '\x01' and c.
        return string(1, c); // NOLINT(modernize-return-braced-init-list)
    }
    const char* const jegyek = "0123456789ABCDEF";
    const auto b = static_cast<unsigned char>(c);
    return string("\\x") + jegyek[b / 16] + jegyek[b % 16];
}

const char* Valasz(bool l)
{
    return l ? "benne van" : "Nincs benne";
}

const char* NincsValasz()
{
    return "Válasz: nincs, a program nem írta ki (benne van / Nincs benne)";
}

string BizonytalanValasz(bool l)
{
    return Valasz(l) + string(" – de a lefordított szokereso mást is írhat (lásd Megjegyzések)");
}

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

bool CsakValasz(const Nyomkovetes& nyom)
{
    return nyom.valaszolt && nyom.kimenet == string(Valasz(nyom.l)) + '\n' &&
           nyom.hibakimenet.empty();
}

string ProgramKimenete(const Nyomkovetes& nyom, Iras iras, bool kiirasaval)
{
    const bool csak_valasz = CsakValasz(nyom);
    string ki;
    // The program's own lines go in as it printed them.
    const auto blokk = [&ki, iras](const char* cim, const string& t) {
        if (t.empty()) {
            return;
        }
        ki += Irva(iras, cim);
        std::istringstream sorok(t);
        for (string sor; std::getline(sorok, sor);) {
            ki += "  " + sor + '\n';
        }
    };
    if (!csak_valasz && kiirasaval) {
        blokk("A program kimenete:\n", nyom.kimenet);
        blokk("A program hibakimenete:\n", nyom.hibakimenet);
    }
    // A scan stopped before the program could answer: what it printed until
    // then, and no more.
    if (!nyom.megallt.empty() || !nyom.kivetel.empty()) {
        return ki;
    }
    string mondatok;
    if (!csak_valasz && nyom.kimenet.empty() && nyom.hibakimenet.empty()) {
        mondatok += "A program nem írt ki semmit.\n";
    }
    if (nyom.kilepesi_kod != 0) {
        mondatok += "A program kilépési kódja: " + std::to_string(nyom.kilepesi_kod) + ".\n";
    }
    if (nyom.feladat_hivasai == 0) {
        mondatok += "A main nem hívta meg a Feladat függvényt, ezért nincsenek lépések.\n";
    } else if (nyom.feladat_hivasai > 1) {
        mondatok +=
            "A main " + std::to_string(nyom.feladat_hivasai) +
            " alkalommal hívta meg a Feladat függvényt; itt az 1. hívás lépései látszanak.\n";
    }
    if (nyom.szo_elobb) {
        mondatok +=
            "A main előbb a szót, aztán a szöveget adta át a Feladat függvénynek, fordított "
            "sorrendben. A lépésekben s mégis a szöveg (a t2.txt 1. sora), p a szó (a "
            "2. sora).\n";
    }
    return ki + Irva(iras, mondatok);
}

string NemFerEl()
{
    return "a szó hosszabb a szövegnél, sehol sem fér el benne: egyetlen kezdőpozíciót sem "
           "próbál ki";
}

string KorlatSzoveg(int64_t n, int64_t m)
{
    return m > n ? NemFerEl()
                 : "legfeljebb (n - m + 1) * m = " + std::to_string(kovetes::Korlat(n, m));
}

void Osszegzes(std::ostream& konzol, const string& s, const string& p, const Nyomkovetes& nyom,
               Iras iras)
{
    const string kimenet = ProgramKimenete(nyom, iras);
    if (!kimenet.empty()) {
        konzol << kimenet << '\n';
    }
    std::ostringstream ki;
    if (!nyom.valaszolt) {
        ki << NincsValasz() << '\n';
    } else if (nyom.nem_definialt) {
        // Not szokereso's answer: past a string the real program reads
        // whatever lies there.
        ki << "Válasz itt: " << Valasz(nyom.l)
           << ", de a lefordított szokereso mást is írhat (lásd lent)\n";
    } else {
        ki << Valasz(nyom.l) << '\n';
    }
    if (nyom.forditas.szint == kovetes::Szint::Nem) {
        ki << "Kipróbált kezdőpozíciók és összehasonlítások: nem látszanak";
    } else {
        // Positions worked out from comparisons, where there were none.
        const bool nem_latszanak =
            nyom.forditas.szint == kovetes::Szint::Olvasasok && nyom.osszes_pozicio == 0;
        ki << "Kipróbált kezdőpozíciók: "
           << (nem_latszanak ? string("nem látszanak") : std::to_string(nyom.osszes_pozicio))
           << ", összehasonlítások: ";
        if (nyom.rejtett && nyom.osszes_osszehasonlitas == 0) {
            ki << "nem látszanak";
        } else {
            ki << nyom.osszes_osszehasonlitas;
        }
        if (nyom.konyvtari > 0) {
            ki << " (ebből " << nyom.konyvtari << " a könyvtárban)";
        }
    }
    ki << ", " << KorlatSzoveg(static_cast<int64_t>(s.size()), static_cast<int64_t>(p.size()))
       << '\n';
    const string elteres = TankonyviElteres(nyom);
    if (!elteres.empty()) {
        ki << '\n' << elteres;
    }
    const string megjegyzesek = Figyelmeztetesek(nyom);
    if (!megjegyzesek.empty()) {
        ki << '\n' << megjegyzesek;
    }
    konzol << Irva(iras, ki.str());
}

namespace {

// What the library did for the code, after the trace: its calls that
// compare, each once, with what they compared; those that only copy; and
// the ways past the recorder's sight, where the library compared what was
// read through them or where nothing shows what was.
string KonyvtarSzavai(const Nyomkovetes& nyom)
{
    string ki;
    std::vector<kovetes::KonyvtarHivasa> hol = nyom.konyvtar_kivul;
    for (const Pozicio& poz : nyom.poziciok) {
        for (const kovetes::KonyvtarHivasa& h : poz.konyvtar) {
            const bool volt = std::any_of(hol.begin(), hol.end(), [&](const auto& x) {
                return x.mi == h.mi && x.sor == h.sor;
            });
            if (!volt) {
                hol.push_back(h);
            }
        }
    }
    const auto hasonlito = Hivasok(hol, false);
    if (!hasonlito.empty()) {
        ki += "A könyvtár " + std::to_string(nyom.konyvtari) +
              " összehasonlítást végzett a kód helyett (" + Konyvtari(hasonlito) +
              "): ezeket a lepesenkent abból számolja, amit a hívások kaptak, egyenként nem "
              "látszanak.\n";
    }
    const auto masolo = Hivasok(hol, true);
    if (!masolo.empty()) {
        ki += "A " + Konyvtari(masolo) + " csak másol, nem hasonlít össze.\n";
    }
    // A pointer handed to strncmp or memcmp on its own line: what is read
    // through it, the library compared, and it is counted above.
    std::vector<kovetes::KonyvtarHivasa> atadva;
    std::vector<kovetes::KonyvtarHivasa> rejtve;
    for (const kovetes::KonyvtarHivasa& h : nyom.lathatatlan) {
        const bool c = std::any_of(hasonlito.begin(), hasonlito.end(), [&h](const auto& x) {
            return x.sor == h.sor &&
                   (x.mi == kovetes::Konyvtar::Strncmp || x.mi == kovetes::Konyvtar::Memcmp);
        });
        if (c) {
            atadva.push_back(h);
        } else {
            rejtve.push_back(h);
        }
    }
    if (!atadva.empty()) {
        ki += "Amit a kód a " + Konyvtari(atadva) +
              " útján olvas, azt ugyanabban a sorban a könyvtár hasonlítja össze: ezek "
              "fent számolva vannak.\n";
    }
    if (!rejtve.empty()) {
        ki += "A kód nemcsak s[...]-vel és p[...]-vel olvas (" + Konyvtari(rejtve) +
              "): ezeket az olvasásokat a lepesenkent nem látja.\n";
    }
    return ki;
}

// At the position where the code first does otherwise: how many it
// compared there and what it found, against the textbook's, where they
// differ; only the answer where its comparisons were not seen.
string ProbaElterese(const Pozicio& kod, const kovetes::Tankonyv& t)
{
    const string hol = "Az i = " + std::to_string(t.i) + " kezdőpozíción ";
    if (!kod.egyezik_hivas) {
        return hol + "a kód nem az Egyezik függvénnyel hasonlít össze, hanem maga.\n";
    }
    if (kod.nem_latszik) {
        return kod.eredmeny == t.egyezik ? string()
                                         : hol + "a tankönyvi keresés " + Igen(t.egyezik) +
                                               ", ez a kód (összehasonlításai nem látszanak) " +
                                               Igen(kod.eredmeny) + ".\n";
    }
    const int64_t c = kod.osszehasonlitas + kod.konyvtari;
    if (c == t.c && kod.eredmeny == t.egyezik) {
        return "";
    }
    return hol + "a tankönyvi keresés " + std::to_string(t.c) + " összehasonlítás után " +
           Igen(t.egyezik) + ", ez a kód " + std::to_string(c) + " összehasonlítás után " +
           Igen(kod.eredmeny) + ".\n";
}

} // namespace

namespace {
string AtKivul(const kovetes::Kivul& k);
} // namespace

string Figyelmeztetesek(const Nyomkovetes& nyom)
{
    using kovetes::Honnan;
    string ki;
    if (nyom.nem_definialt) {
        const kovetes::Kivul& k = nyom.elso_kivul;
        const char* const nev = k.honnan == Honnan::Szoveg ? "s"
                                : k.honnan == Honnan::Szo  ? "p"
                                                           : "t";
        const char* const mi = k.honnan == Honnan::Szoveg ? "a szövegen"
                               : k.honnan == Honnan::Szo  ? "a szón"
                                                          : "a szövegen";
        ki += string("Nem definiált viselkedés: a kód ") + nev + "[" + std::to_string(k.index) +
              "]-" + Targyrag(k.index) + " olvasta (" + Sor(k.sor) + "), " + mi +
              " kívül (hossza " + std::to_string(k.hossz) +
              "). A lepesenkent itt 0-nak veszi; a szokereso azt olvassa, ami ott a memóriában "
              "van, így mást "
              "is válaszolhat, vagy le is állhat.\n";
    }
    if (nyom.elkapott) {
        ki += "A kód az " + AtKivul(*nyom.elkapott) +
              " kivételét (std::out_of_range) maga elkapta, és folytatta: a szokereso itt nem "
              "áll le.\n";
    }
    ki += KonyvtarSzavai(nyom);
    if (nyom.kiirt_sor != 0) {
        ki += "A kód kiírja, amit olvas (" + Sor(nyom.kiirt_sor) +
              "), és a lepesenkent nem látja, hogy a kiírt karaktereket össze is hasonlítja-e: "
              "ezeket nem számolja összehasonlításnak, és a tankönyvi kereséssel sem veti "
              "össze.\n";
    }
    if (nyom.kivul > 0) {
        ki += "Megjegyzés: " + std::to_string(nyom.kivul) +
              " olvasás más szövegből, vagy párja nélkül; ezek nem látszanak.\n";
    }
    return ki;
}

string TankonyviElteres(const Nyomkovetes& nyom)
{
    using kovetes::Elteres;
    const kovetes::Tankonyv& t = nyom.tankonyv;
    string ki;
    switch (t.elteres) {
    case Elteres::Nincs:
        return "";
    case Elteres::Mashol: {
        const Pozicio& kod = t.kod;
        ki = "Ez nem a tankönyvi keresés: " + NeveloSorszam(t.k + 1) +
             " kipróbált kezdőpozíción másképp jár el.\n";
        if (kod.i != t.i) {
            ki += "A tankönyvi keresés itt az i = " + std::to_string(t.i) +
                  " kezdőpozíciót próbálja ki, ez a kód az i = " + std::to_string(kod.i) +
                  " kezdőpozíciót.\n";
            break;
        }
        // The first comparison that is not the textbook's s[i + j] and p[j].
        std::size_t j = 0;
        while (j < kod.lepesek.size() && kod.lepesek[j].s == t.i + static_cast<int64_t>(j) &&
               kod.lepesek[j].p == static_cast<int64_t>(j) && j < static_cast<std::size_t>(t.c)) {
            ++j;
        }
        if (j < kod.lepesek.size() && j < static_cast<std::size_t>(t.c)) {
            const Lepes& l = kod.lepesek[j];
            const string kodban =
                l.s == NINCS   ? "csak p[" + std::to_string(l.p) + "]"
                : l.p == NINCS ? "csak s[" + std::to_string(l.s) + "]"
                               : "s[" + std::to_string(l.s) + "] és p[" + std::to_string(l.p) + "]";
            ki += "Az i = " + std::to_string(t.i) + " kezdőpozíción " +
                  NeveloSorszam(static_cast<int64_t>(j) + 1) +
                  " összehasonlítás a tankönyvi keresésben s[" +
                  std::to_string(t.i + static_cast<int64_t>(j)) + "] és p[" + std::to_string(j) +
                  "], ennél a kódnál viszont " + kodban + ".\n";
            ki += ValtozokElterese(l, t.i, static_cast<int64_t>(j), nyom.tankonyv.m);
        }
        ki += ProbaElterese(kod, t);
        break;
    }
    case Elteres::Tobb:
        ki =
            "Ez nem a tankönyvi keresés: az i = " + std::to_string(t.kod.i) +
            " kezdőpozíciót is kipróbálja, pedig a tankönyvi keresés addigra megállt, mert " +
            (t.l && t.hol < t.k ? "már megtalálta a szót" : "nincs több hely, ahol a szó elférne") +
            ".\n";
        break;
    case Elteres::Kevesebb:
        ki = "Ez nem a tankönyvi keresés: az i = " + std::to_string(t.i) +
             " kezdőpozíciót már nem próbálja ki, a tankönyvi keresés igen (ott " +
             std::to_string(t.c) + " összehasonlítás után " + Igen(t.egyezik) + ").\n";
        break;
    case Elteres::Valasz:
        ki = "Ez nem a tankönyvi keresés: ugyanazokat a lépéseket teszi, de más választ ad.\n";
        break;
    }
    ki += string("A tankönyvi keresés válasza: ") + Valasz(t.l) +
          (t.l ? " (az i = " + std::to_string(t.hol) + " kezdőpozíción)" : string()) + ".\n";
    return ki;
}

// What the build could not follow in src/main.cpp, said before the steps.
string Forditasrol(const kovetes::Forditas& f)
{
    const string hol =
        f.sor == 0 ? string() : " (src/main.cpp, " + std::to_string(f.sor) + ". sor)";
    switch (f.szint) {
    case kovetes::Szint::Teljes:
        return "";
    case kovetes::Szint::Olvasasok:
        return "A lepesenkent az Egyezik hívásait nem tudja külön követni" + hol +
               ": a kezdőpozíciókat az összehasonlításokból számolja.";
    case kovetes::Szint::Nem:
        return "A lepesenkent ennek a kódnak az olvasásait nem tudja követni" + hol +
               ": a választ a program írja ki, a lépései nem látszanak.";
    case kovetes::Szint::Futtathatatlan:
        return "A lepesenkent nem tudja lefuttatni a kódot" + hol + ", így nincs mit mutatnia.";
    }
    return "";
}

namespace {

// Where an at() read outside its string, as the exception would say it.
string AtKivul(const kovetes::Kivul& k)
{
    const char* const nev = k.honnan == kovetes::Honnan::Szoveg ? "s"
                            : k.honnan == kovetes::Honnan::Szo  ? "p"
                                                                : "egy másik szöveg";
    return string(nev) + ".at(" + std::to_string(k.index) + ") (" + std::to_string(k.sor) +
           ". sor; " + nev + " hossza " + std::to_string(k.hossz) + ")";
}

// Why the recorder stopped the scan: what it counted against what a scan
// that ends needs.
string Megallitva(const kovetes::Megallitas& m)
{
    if (m.feladat > 1) {
        // A search not traced, on strings that may be other than the file's.
        const string melyik = "a main " + std::to_string(m.feladat) +
                              ". Feladat-hívásában (ennek lépései nem látszanak) ";
        switch (m.miert) {
        case kovetes::Megallas::Nem:
            return "";
        case kovetes::Megallas::Hivasok:
            return melyik + "a Feladat már " + std::to_string(m.hany) +
                   " alkalommal hívta meg az Egyezik függvényt, többször, mint ahány kezdőpozíció "
                   "lehet: "
                   "végtelen ciklus? Nő az i?";
        case kovetes::Megallas::Olvasasok:
            return melyik + "az Egyezik az i = " + std::to_string(m.i) + " kezdőpozíción már " +
                   std::to_string(m.hany) +
                   " karaktert olvasott, több mint négyszer annyit, mint amilyen hosszú a szöveg "
                   "vagy a szó: végtelen ciklus?";
        case kovetes::Megallas::Kivul:
            return melyik + "a Feladat már " + std::to_string(m.hany) +
                   " karaktert olvasott, többet, mint a legtöbb lehetséges összehasonlítás "
                   "kétszerese: végtelen ciklus?";
        }
    }
    switch (m.miert) {
    case kovetes::Megallas::Nem:
        return "";
    case kovetes::Megallas::Hivasok:
        return "a Feladat már " + std::to_string(m.hany) +
               " alkalommal hívta meg az Egyezik függvényt, pedig " +
               (m.helyek > 0 ? "csak n - m + 1 = " + std::to_string(m.helyek) + " kezdőpozíció van"
                             : string("a szó hosszabb a szövegnél")) +
               ": végtelen ciklus? Nő az i?";
    case kovetes::Megallas::Olvasasok:
        return "az Egyezik az i = " + std::to_string(m.i) + " kezdőpozíción már " +
               std::to_string(m.hany) + " karaktert olvasott, pedig a szó csak " +
               std::to_string(m.m) + " karakter hosszú: végtelen ciklus?";
    case kovetes::Megallas::Kivul:
        return "a Feladat már " + std::to_string(m.hany) +
               " karaktert olvasott, többet, mint a legtöbb lehetséges összehasonlítás "
               "kétszerese: végtelen ciklus?";
    }
    return "";
}

} // namespace

string Leallas(const kovetes::Nyomkovetes& nyom)
{
    if (!nyom.kivetel.empty()) {
        return "A szokereso itt leállna: " + nyom.kivetel +
               (nyom.at_kivul ? ": " + AtKivul(*nyom.at_kivul) : string());
    }
    if (!nyom.megallt.empty()) {
        return "A lepesenkent megállította a keresést: " + Megallitva(nyom.megallt);
    }
    return "";
}
