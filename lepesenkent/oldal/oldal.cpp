#include "oldal.h"

#include "beagyazott.h"
#include "szavak/lepesek.h"
#include "szavak/lepesmondatok.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using kovetes::Lepes;
using kovetes::NINCS;
using kovetes::Pozicio;
using std::int64_t;
using std::string;

namespace {

// The length of the valid UTF-8 sequence that starts at t[k], or 0.
std::size_t Utf8(const string& t, std::size_t k)
{
    const auto c = static_cast<unsigned char>(t[k]);
    std::size_t hossz = 0;
    if (c < 0x80) {
        hossz = 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
        hossz = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        hossz = 3;
    } else if (c >= 0xF0 && c <= 0xF4) {
        hossz = 4;
    }
    for (std::size_t f = 1; f < hossz; ++f) {
        if (k + f >= t.size() || (static_cast<unsigned char>(t[k + f]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return hossz;
}

// A string as JSON: valid UTF-8 as it is, any other byte as U+FFFD, and <,
// > and & escaped, so the data cannot end the script element that holds it.
string Idezet(const string& t)
{
    string ki = "\"";
    const char* const jegyek = "0123456789abcdef";
    std::size_t k = 0;
    while (k < t.size()) {
        const std::size_t hossz = Utf8(t, k);
        const auto c = static_cast<unsigned char>(t[k]);
        if (hossz == 0) {
            ki += R"(\ufffd)";
        } else if (hossz > 1) {
            ki.append(t, k, hossz);
        } else if (c == '"' || c == '\\') {
            ki += '\\';
            ki += t[k];
        } else if (c < 0x20 || c == '<' || c == '>' || c == '&') {
            ki += R"(\u00)";
            ki += jegyek[c / 16];
            ki += jegyek[c % 16];
        } else {
            ki += t[k];
        }
        k += hossz == 0 ? 1 : hossz;
    }
    return ki + "\"";
}

// Counts go to the page as strings: they can be larger than a JavaScript
// number holds exactly.
string Szam(int64_t x)
{
    return "\"" + std::to_string(x) + "\"";
}

string Index(int64_t x)
{
    return x == NINCS ? "null" : std::to_string(x);
}

using Szakasz = std::pair<int64_t, int64_t>;

// The bytes of t that the page needs, in sorted, disjoint pieces: all of a
// short string; of a long one, those around what the kept steps read.
string Darabok(const string& t, std::vector<Szakasz> kell)
{
    const auto n = static_cast<int64_t>(t.size());
    const int64_t rovid = 4096;
    if (n <= rovid) {
        kell.assign(1, Szakasz(0, n));
    }
    for (Szakasz& sz : kell) {
        sz.first = std::max<int64_t>(0, sz.first);
        sz.second = std::min(n, sz.second);
    }
    std::sort(kell.begin(), kell.end());
    std::vector<Szakasz> egyben;
    for (const Szakasz& sz : kell) {
        if (sz.first >= sz.second) {
            continue;
        }
        if (!egyben.empty() && sz.first <= egyben.back().second) {
            egyben.back().second = std::max(egyben.back().second, sz.second);
        } else {
            egyben.push_back(sz);
        }
    }
    string ki = "[";
    for (const Szakasz& sz : egyben) {
        ki += (ki.size() > 1 ? "," : "") + string("{\"kezd\":") + std::to_string(sz.first) +
              ",\"bajtok\":[";
        for (int64_t k = sz.first; k < sz.second; ++k) {
            ki += (k > sz.first ? "," : "") +
                  std::to_string(static_cast<unsigned char>(t[static_cast<std::size_t>(k)]));
        }
        ki += "]}";
    }
    return ki + "]";
}

// The code's variables at the steps of a position: each set of them once,
// as [function, name, kind] (kind "e" a number, "l" true or false as 1 or
// 0, "k" a character's byte), and each step names its set and gives the
// values in its order. A step told after it was taken has none.
class Valtozoi {
public:
    // The step's set and values, to follow its four fields; empty where none.
    string Lepese(const kovetes::Valtozok& v)
    {
        if (v.darab == 0) {
            return "";
        }
        string nevek = "[";
        string ertekek = "[";
        for (unsigned k = 0; k < v.darab; ++k) {
            const kovetes::Valtozo& x = v.v[k];
            const char* const fajta = x.fajta == kovetes::Ertekfajta::Logikai    ? "l"
                                      : x.fajta == kovetes::Ertekfajta::Karakter ? "k"
                                                                                 : "e";
            nevek += (k > 0 ? ",[" : "[") + Idezet(x.fuggveny) + "," + Idezet(x.nev) + ",\"" +
                     fajta + "\"]";
            ertekek += (k > 0 ? "," : "") + std::to_string(x.ertek);
        }
        nevek += "]";
        const auto hol = std::find(halmazok_.begin(), halmazok_.end(), nevek);
        const auto sorszam = static_cast<std::size_t>(hol - halmazok_.begin());
        if (hol == halmazok_.end()) {
            halmazok_.push_back(nevek);
        }
        return "," + std::to_string(sorszam) + "," + ertekek + "]";
    }
    [[nodiscard]] string Json() const
    {
        string ki = "[";
        for (std::size_t k = 0; k < halmazok_.size(); ++k) {
            ki += (k > 0 ? "," : "") + halmazok_[k];
        }
        return ki + "]";
    }

private:
    std::vector<string> halmazok_;
};

// A list of strings as a JSON array.
string Lista(const std::vector<string>& t)
{
    string ki = "[";
    for (std::size_t k = 0; k < t.size(); ++k) {
        ki += (k > 0 ? "," : "") + Idezet(t[k]);
    }
    return ki + "]";
}

// A position's steps in words, and the textbook's beside them where the
// code differs from it (the page shows them as they are).
string MondatokJson(const PozicioMondatai& m, bool tankonyvvel)
{
    string ki = R"(,"mondatok":{"kezdet":)" + Idezet(m.kezdet) +
                ",\"lepesek\":" + Lista(m.lepesek) + ",\"kihagyva\":" + Idezet(m.kihagyva) +
                ",\"vege\":" + Idezet(m.vege) + "}";
    if (!tankonyvvel) {
        return ki;
    }
    ki += R"(,"tankonyvi":{"kezdet":)" + Idezet(m.tk_kezdet) +
          ",\"lepesek\":" + Lista(m.tk_lepesek) + ",\"kihagyva\":" + Idezet(m.tk_kihagyva) +
          ",\"vege\":" + Idezet(m.tk_vege) + ",\"parok\":[";
    for (std::size_t k = 0; k < m.tk_parok.size(); ++k) {
        const TankonyviPar& par = m.tk_parok[k];
        ki += (k > 0 ? "," : "") +
              (par ? "[" + std::to_string(par->first) + "," + std::to_string(par->second) + "]"
                   : string("null"));
    }
    return ki + "]}";
}

string PozicioJson(const Pozicio& poz, const PozicioMondatai& mondatok, bool tankonyvvel)
{
    string ki = "{\"i\":" + std::to_string(poz.i) + ",\"sorszam\":" + Szam(poz.sorszam) +
                ",\"hivas\":" + std::to_string(poz.hivas) + ",\"elotte\":" + Szam(poz.elotte) +
                ",\"lepesek\":[";
    Valtozoi valtozoi;
    for (std::size_t k = 0; k < poz.lepesek.size(); ++k) {
        const Lepes& l = poz.lepesek[k];
        const bool par = l.s != NINCS && l.p != NINCS;
        ki += (k > 0 ? ",[" : "[") + Index(l.s) + "," + Index(l.p) + "," +
              (par ? (l.egyenlo ? "1" : "0") : "null") + "," + std::to_string(l.sor) +
              valtozoi.Lepese(l.valtozok) + "]";
    }
    ki += "],\"valtozok\":" + valtozoi.Json() + ",\"kihagyva\":";
    ki += poz.kihagyva > 0 ? "{\"utan\":" + std::to_string(kovetes::LEPESEK) +
                                 ",\"db\":" + Szam(poz.kihagyva) + "}"
                           : string("null");
    ki += ",\"osszehasonlitas\":" + Szam(poz.osszehasonlitas) +
          ",\"eredmeny\":" + (poz.eredmeny ? "true" : "false");
    // What this position did otherwise than a call of Egyezik that reads
    // each character itself.
    if (!poz.egyezik_hivas) {
        ki += ",\"hivas_nelkul\":true";
    }
    // Its i is not the code's: worked out from where it laid the word.
    if (poz.szamolt) {
        ki += ",\"szamolt\":true";
    }
    if (poz.nem_latszik) {
        ki += ",\"nem_latszik\":true";
    }
    if (poz.megallitva) {
        ki += ",\"megallitva\":true";
    }
    // The library's calls: those that compare, with what they compared,
    // and those that only copy (substr, <<).
    string hasonlit;
    string masol;
    for (const kovetes::KonyvtarHivasa& h : poz.konyvtar) {
        string& lista = kovetes::CsakMasol(h.mi) ? masol : hasonlit;
        lista += (lista.empty() ? "" : ",") + Idezet(KonyvtarHivas(h));
    }
    if (!hasonlit.empty()) {
        ki += ",\"konyvtar\":[" + hasonlit + "],\"konyvtari\":" + Szam(poz.konyvtari);
    }
    if (!masol.empty()) {
        ki += ",\"masolat\":[" + masol + "]";
    }
    return ki + MondatokJson(mondatok, tankonyvvel) + "}";
}

} // namespace

Forras KeresesForrasa(const string& kod, const olvaso::Terkep& terkep)
{
    std::vector<string> sorok;
    std::size_t k = 0;
    while (k < kod.size()) {
        std::size_t vege = kod.find('\n', k);
        vege = vege == string::npos ? kod.size() : vege;
        string sor = kod.substr(k, vege - k);
        if (!sor.empty() && sor.back() == '\r') {
            sor.pop_back();
        }
        sorok.push_back(sor);
        k = vege + 1;
    }
    // From the first function's first line to the last one's closing brace,
    // main left out where there are others.
    unsigned eleje = 0;
    unsigned vege = 0;
    for (const bool fo : {false, true}) {
        for (const olvaso::Fuggveny& f : terkep.fuggvenyek) {
            if ((f.nev == "main") == fo && vege == 0) {
                eleje = f.elso;
            }
            if ((f.nev == "main") == fo) {
                eleje = std::min(eleje, f.elso);
                vege = std::max(vege, f.utolso);
            }
        }
        if (vege > 0) {
            break;
        }
    }
    Forras f;
    if (vege == 0 || vege > sorok.size() || eleje == 0) {
        f.sorok = sorok;
        return f;
    }
    f.elso = static_cast<int>(eleje);
    f.sorok.assign(sorok.begin() + static_cast<std::ptrdiff_t>(eleje) - 1,
                   sorok.begin() + static_cast<std::ptrdiff_t>(vege));
    return f;
}

namespace {

// The functions and loops of the source, and what each line holds, so that
// the page folds and lights lines without reading the code itself.
string TerkepJson(const olvaso::Terkep& t)
{
    string ki = "\"fuggvenyek\":[";
    for (std::size_t k = 0; k < t.fuggvenyek.size(); ++k) {
        const olvaso::Fuggveny& f = t.fuggvenyek[k];
        ki += (k > 0 ? ",{" : "{") + string("\"nev\":") + Idezet(f.nev) +
              ",\"elso\":" + std::to_string(f.elso) + ",\"torzs\":" + std::to_string(f.torzs) +
              ",\"utolso\":" + std::to_string(f.utolso) + "}";
    }
    ki += "],\"ciklusok\":[";
    for (std::size_t k = 0; k < t.ciklusok.size(); ++k) {
        const olvaso::Ciklus& c = t.ciklusok[k];
        ki += (k > 0 ? ",{" : "{") + string("\"fajta\":") + Idezet(c.fajta) +
              ",\"elso\":" + std::to_string(c.elso) + ",\"utolso\":" + std::to_string(c.utolso) +
              ",\"fuggveny\":" + Idezet(c.fuggveny) + "}";
    }
    return ki + "],\"sorfajtak\":" + Idezet(t.sorok);
}

} // namespace

string HibaAdatok(const string& uzenet)
{
    return "{\"hiba\":" + Idezet(uzenet) + "}";
}

std::vector<string> Megjegyzesek(std::vector<string> adott, const kovetes::Nyomkovetes& nyom)
{
    // What the program printed goes to the page as it is (Adatok), apart.
    std::istringstream tobbi(ProgramKimenete(nyom, Iras::Oldal, false) + TankonyviElteres(nyom) +
                             Figyelmeztetesek(nyom));
    for (string sor; std::getline(tobbi, sor);) {
        adott.push_back(sor);
    }
    return adott;
}

namespace {

// The verdict is what the program printed; where it printed none, none.
string ValaszSzovege(const kovetes::Nyomkovetes& nyom)
{
    if (!nyom.valaszolt) {
        return "nincs";
    }
    // After a read outside a string the answer is the companion's only: it
    // stands beside "A program válasza:" on the page, so it says no more.
    return nyom.nem_definialt ? BizonytalanValasz(nyom.l) : string(Valasz(nyom.l));
}

// What the program printed, as it printed it (its first bytes), where it
// printed more than its verdict: the page's "kimenet" and "hibakimenet".
string KimenetJson(const kovetes::Nyomkovetes& nyom)
{
    if (CsakValasz(nyom)) {
        return "";
    }
    constexpr std::size_t legfeljebb = 4096;
    const auto eleje = [](const string& x) {
        return x.size() <= legfeljebb ? x : x.substr(0, legfeljebb) + "...";
    };
    return ",\"kimenet\":" + Idezet(eleje(nyom.kimenet)) +
           ",\"hibakimenet\":" + Idezet(eleje(nyom.hibakimenet));
}

} // namespace

string Adatok(const string& s, const string& p, const kovetes::Nyomkovetes& nyom,
              const std::vector<string>& megjegyzesek, const string& leallas)
{
    const auto n = static_cast<int64_t>(s.size());
    const auto m = static_cast<int64_t>(p.size());
    const int64_t kornyek = 16;
    std::vector<Szakasz> szoveg;
    std::vector<Szakasz> szo;
    szo.emplace_back(0, 64);
    for (const Pozicio& poz : nyom.poziciok) {
        szoveg.emplace_back(poz.i - kornyek, poz.i + std::min<int64_t>(m, 64) + kornyek);
        for (const Lepes& l : poz.lepesek) {
            if (l.s != NINCS) {
                szoveg.emplace_back(l.s - kornyek, l.s + kornyek + 1);
                szo.emplace_back(l.s - poz.i - kornyek, l.s - poz.i + kornyek + 1);
            }
            if (l.p != NINCS) {
                szo.emplace_back(l.p - kornyek, l.p + kornyek + 1);
                szoveg.emplace_back(poz.i + l.p - kornyek, poz.i + l.p + kornyek + 1);
            }
        }
    }

    const olvaso::Terkep terkep = olvaso::Beolvas(Osszefuz(FORRAS_TERKEPE));
    const Forras forras = KeresesForrasa(Osszefuz(FORRAS_SZOVEGE), terkep);
    const string valasz = ValaszSzovege(nyom);
    string ki = "{\"valasz\":" + Idezet(valasz) + ",\"n\":" + std::to_string(n) +
                ",\"m\":" + std::to_string(m) +
                ",\"korlat\":" + (m > n ? Idezet(NemFerEl()) : Szam(kovetes::Korlat(n, m))) +
                ",\"szoveg\":" + Darabok(s, szoveg) + ",\"szo\":" + Darabok(p, szo) +
                R"(,"forras":{"elso":)" + std::to_string(forras.elso) + R"(,"sorok":[)";
    for (std::size_t k = 0; k < forras.sorok.size(); ++k) {
        ki += (k > 0 ? "," : "") + Idezet(forras.sorok[k]);
    }
    const LepesekMondatai mondatok = OldalLepesei(s, p, nyom, leallas);
    const bool elter = nyom.tankonyv.elteres != kovetes::Elteres::Nincs;
    ki += "]," + TerkepJson(terkep) + "},\"poziciok\":[";
    for (std::size_t k = 0; k < nyom.poziciok.size(); ++k) {
        ki += (k > 0 ? "," : "") + PozicioJson(nyom.poziciok[k], mondatok.poziciok[k], elter);
    }
    ki += "],\"kihagyott_poziciok\":";
    ki += nyom.kihagyott_poziciok > 0
              ? "{\"utan\":" + std::to_string(kovetes::RESZLETES) +
                    ",\"poziciok\":" + Szam(nyom.kihagyott_poziciok) +
                    ",\"osszehasonlitasok\":" + Szam(nyom.kihagyott_osszehasonlitasok) + "}"
              : string("null");
    // Whether the code differs from the textbook scan, and in a sentence how.
    ki += R"(,"tankonyv":{"elter":)" + string(elter ? "true" : "false") +
          ",\"magyarazat\":" + Idezet(mondatok.tk_valasz) + "}";
    // The steps that are not a position's, in words.
    ki += R"(,"mondatok":{"eleje":)" + Idezet(mondatok.eleje) +
          ",\"kihagyott_poziciok\":" + Idezet(mondatok.kihagyott_poziciok) +
          ",\"valasz\":" + Idezet(mondatok.valasz) + "}";
    ki += R"(,"osszesen":{"poziciok":)" + Szam(nyom.osszes_pozicio) +
          ",\"osszehasonlitasok\":" + Szam(nyom.osszes_osszehasonlitas) + "},\"megjegyzesek\":[";
    for (std::size_t k = 0; k < megjegyzesek.size(); ++k) {
        ki += (k > 0 ? "," : "") + Idezet(megjegyzesek[k]);
    }
    ki += "]";
    ki += KimenetJson(nyom);
    if (!leallas.empty()) {
        ki += ",\"leallas\":" + Idezet(leallas);
    }
    return ki + "}";
}

void Oldal(std::ostream& ki, const string& adatok)
{
    const string sablon = Osszefuz(OLDAL_SABLON);
    // The places are filled in the template's order, in one pass: neither
    // text is ever searched for the other's place.
    const std::vector<std::pair<string, string>> helyek = {{"@ADATOK@", adatok},
                                                           {"@MODUL@", Osszefuz(OLDAL_MODUL)}};
    std::size_t k = 0;
    for (;;) {
        std::size_t hol = string::npos;
        const std::pair<string, string>* mi = nullptr;
        for (const auto& hely : helyek) {
            const std::size_t h = sablon.find(hely.first, k);
            if (h < hol) {
                hol = h;
                mi = &hely;
            }
        }
        if (mi == nullptr) {
            break;
        }
        ki << sablon.substr(k, hol - k) << mi->second;
        k = hol + mi->first.size();
    }
    ki << sablon.substr(k);
}

string Osszefuz(const char* const* darabok)
{
    string ki;
    while (*darabok != nullptr) {
        ki += *darabok;
        ++darabok;
    }
    return ki;
}
