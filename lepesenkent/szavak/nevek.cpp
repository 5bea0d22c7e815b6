#include "nevek.h"

#include "lepesek.h"
#include "nevelo.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using std::string;

namespace {

bool Kiirhato(char c)
{
    return c >= ' ' && c <= '~' && c != '\\';
}

bool Masolo(const kovetes::KonyvtarHivasa& h)
{
    return kovetes::CsakMasol(h.mi);
}

} // namespace

// A line of the source, as a learner finds it.
string Sor(unsigned sor)
{
    return sor == 0 ? string("sora nem ismert") : std::to_string(sor) + ". sor";
}

// A library call's operation, as the code wrote it.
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
    case kovetes::Konyvtar::FindFirstOf:
        return "find_first_of";
    case kovetes::Konyvtar::FindLastOf:
        return "find_last_of";
    case kovetes::Konyvtar::FindFirstNotOf:
        return "find_first_not_of";
    case kovetes::Konyvtar::FindLastNotOf:
        return "find_last_not_of";
    case kovetes::Konyvtar::Copy:
        return "copy";
    case kovetes::Konyvtar::Kiiras:
        return "<< (kiírás)";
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

// The library calls that compare (masolo: that only copy), each once.
std::vector<kovetes::KonyvtarHivasa> Hivasok(const std::vector<kovetes::KonyvtarHivasa>& lista,
                                             bool masolo)
{
    std::vector<kovetes::KonyvtarHivasa> ki;
    std::copy_if(lista.begin(), lista.end(), std::back_inserter(ki),
                 [masolo](const kovetes::KonyvtarHivasa& h) { return Masolo(h) == masolo; });
    return ki;
}

// What a position of a scan found, as the trace says it.
string Igen(bool l)
{
    return l ? "egyezést talál" : "eltérést talál";
}

string Valasza(const kovetes::Pozicio& poz)
{
    return poz.szam ? Szamot(*poz.szam) + " ad vissza" : Igen(poz.eredmeny);
}

string Szamot(std::int64_t szam)
{
    return std::to_string(szam) + "-" + Targyrag(szam);
}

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

// Where an at() read outside its string, as the exception would say it.
string AtKivul(const kovetes::Kivul& k)
{
    const char* const nev = k.honnan == kovetes::Honnan::Szoveg ? "s"
                            : k.honnan == kovetes::Honnan::Szo  ? "p"
                                                                : "egy másik szöveg";
    return string(nev) + ".at(" + std::to_string(k.index) + ") (" + std::to_string(k.sor) +
           ". sor; " + nev + " hossza " + std::to_string(k.hossz) + ")";
}
