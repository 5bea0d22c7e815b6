#include "lepesek.h"

#include <algorithm>
#include <ostream>
#include <string>

using std::string;

namespace {

// A text up to this long is shown whole; a longer one as a window of ABLAK
// characters around the comparisons, so every line fits in 80 columns.
constexpr int TELJES = 72;
constexpr int ABLAK = 64;

// One position's step: where the word was laid, how many characters were
// compared, and whether they all matched.
struct Lepes {
    int i = 0;
    int j = 0;
    bool e = false;
};

bool Kiirhato(char c)
{
    return c >= ' ' && c <= '~';
}

// One column per byte, so the word stays under its place in the text: a byte
// that is not printable ASCII (a tab, a part of an accented letter) shows as
// a dot.
char Lathato(char c)
{
    return Kiirhato(c) ? c : '.';
}

// A character as the step's line names it: 'a', or its byte value.
string Karakter(char c)
{
    if (Kiirhato(c) && c != '\'') {
        return string("'") + c + "'";
    }
    const char* const jegyek = "0123456789ABCDEF";
    const auto b = static_cast<unsigned char>(c);
    return string("0x") + jegyek[b / 16] + jegyek[b % 16];
}

// The start of a string, in quotes, short enough for an 80-column line.
string Idezet(const string& t)
{
    const std::size_t hossz = 48;
    string ki = "\"";
    for (std::size_t k = 0; k < t.size() && k < hossz; ++k) {
        ki += Lathato(t[k]);
    }
    return ki + (t.size() > hossz ? "\"..." : "\"");
}

// Trailing blanks show nothing, and would only make a line look longer.
void Vagas(string& sor)
{
    sor.erase(sor.find_last_not_of(' ') + 1);
}

void Mutat(std::ostream& ki, const string& s, const string& p, const Lepes& x)
{
    const int n = static_cast<int>(s.size());
    const int m = static_cast<int>(p.size());
    ki << "i = " << x.i << ": " << x.j << " osszehasonlitas, ";
    if (x.e) {
        ki << "egyezik\n";
    } else {
        ki << "elteres: s[" << x.i + x.j - 1 << "] = " << Karakter(s[x.i + x.j - 1]) << ", p["
           << x.j - 1 << "] = " << Karakter(p[x.j - 1]) << '\n';
    }

    // The window starts a little before the word and, where the word is
    // longer than the window, keeps the last compared character in sight.
    const bool ablak = n > TELJES;
    int a = 0;
    int w = n;
    if (ablak) {
        w = ABLAK;
        a = std::max(0, std::min(x.i - 8, n - w));
        if (x.i + x.j > a + w) {
            a = std::min(n - w, x.i + x.j - w + 8);
        }
    }
    string sor_s = "  s: ";
    string sor_p = "  p: ";
    string sor_j = "     ";
    if (ablak) {
        sor_s += a > 0 ? "..." : "   ";
        sor_p += "   ";
        sor_j += "   ";
    }
    for (int k = a; k < a + w; ++k) {
        sor_s += Lathato(s[k]);
        sor_p += k >= x.i && k < x.i + m ? Lathato(p[k - x.i]) : ' ';
        const bool hasonlitott = k >= x.i && k < x.i + x.j;
        const bool elter = !x.e && k == x.i + x.j - 1;
        sor_j += !hasonlitott ? ' ' : elter ? 'x' : '=';
    }
    if (ablak && a + w < n) {
        sor_s += "...";
    }
    Vagas(sor_s);
    Vagas(sor_p);
    Vagas(sor_j);
    ki << sor_s << '\n' << sor_p << '\n' << sor_j << '\n';
}

// Egyezik(i, s, p) as the program runs it, and how many characters it
// compared: its loop's j when the loop ends.
Lepes Probal(int i, const string& s, const string& p, int m)
{
    bool e = true;
    int j = 0;
    while (e && j < m) {
        e = s[i + j] == p[j];
        ++j;
    }
    return Lepes{i, j, e};
}

} // namespace

std::int64_t Korlat(std::int64_t n, std::int64_t m)
{
    return n - m + 1 > 0 ? (n - m + 1) * m : 0;
}

Osszesites Lepesenkent(string& s, string& p, std::ostream& ki)
{
    const int n = static_cast<int>(s.size());
    const int m = static_cast<int>(p.size());
    ki << "Szoveg (s): " << Idezet(s) << ", n = " << n << '\n';
    ki << "Szo (p):    " << Idezet(p) << ", m = " << m << '\n';
    if (n - m >= 0) {
        ki << "Kezdopoziciok: i = 0 .. n - m = " << n - m << '\n';
    } else {
        ki << "Kezdopoziciok: nincs, a szo hosszabb a szovegnel (n - m = " << n - m << ")\n";
    }
    ki << "Jelek: = egyezo, x eltero karakter, . nem kiirhato bajt\n\n";

    // Feladat's loop, in two parts: the first positions are shown, the rest
    // only counted, so no output in that loop slows the scan down.
    std::int64_t poziciok = 0;
    std::int64_t osszehasonlitasok = 0;
    Lepes x;
    bool l = false;
    int i = 0;
    while (!l && i <= n - m && poziciok < RESZLETES) {
        x = Probal(i, s, p, m);
        ++poziciok;
        osszehasonlitasok += x.j;
        Mutat(ki, s, p, x);
        l = x.e;
        ++i;
    }
    const std::int64_t reszletes_osszehasonlitas = osszehasonlitasok;
    while (!l && i <= n - m) {
        x = Probal(i, s, p, m);
        ++poziciok;
        osszehasonlitasok += x.j;
        l = x.e;
        ++i;
    }

    // Past the first few dozen, one line for all but the last position,
    // which is where the scan stopped.
    if (poziciok > RESZLETES) {
        const std::int64_t kozte = poziciok - RESZLETES - 1;
        if (kozte > 0) {
            ki << "... i = " << RESZLETES << " .. " << x.i - 1 << ": meg " << kozte << " pozicio, "
               << osszehasonlitasok - reszletes_osszehasonlitas - x.j << " osszehasonlitas\n";
        }
        Mutat(ki, s, p, x);
    }
    Osszesites o;
    o.poziciok = poziciok;
    o.osszehasonlitasok = osszehasonlitasok;
    o.l = l;
    o.hol = l ? x.i : -1;
    return o;
}
