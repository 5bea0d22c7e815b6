/*
 * Sorts a recorded scan into one fault group and writes it, with the counts, as key=value lines.
 * GepiOsszegzes takes the group from Csoportja and the stop sentence from Leallas. Csoportja looks
 * at a stop first, then an exception, then the departure from the textbook, and leaves a departure
 * at the right position to MasOsszehasonlitas. The textbook's own count is not read from the
 * record but worked out again from s and p.
 */
#include "gepi.h"

#include "lepesek.h"

#include <algorithm>
#include <ostream>

using kovetes::Elteres;
using kovetes::NINCS;

namespace {

// Lines joined by spaces: a value holds no newline.
std::string EgySorban(std::string t)
{
    // Newlines at the end go first, or they would become trailing spaces below.
    while (!t.empty() && t.back() == '\n') {
        t.pop_back();
    }
    std::replace_if(
        t.begin(), t.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return t;
}

const char* ElteresNeve(Elteres e)
{
    switch (e) {
    case Elteres::Nincs:
        return "nincs";
    case Elteres::Mashol:
        return "mashol";
    case Elteres::Tobb:
        return "tobb";
    case Elteres::Kevesebb:
        return "kevesebb";
    case Elteres::Valasz:
        return "valasz";
    }
    return "";
}

// Where the code tries the textbook's position but compares otherwise: the
// first pair that is not s[i + j] against p[j], told by its shape, not by
// its numbers, so that every input shows the same slip the same way.
Hibacsoport MasOsszehasonlitas(const kovetes::Tankonyv& t)
{
    const kovetes::Pozicio& kod = t.kod;
    std::size_t j = 0;
    // Counts the leading pairs that are the textbook's. With t.i = 2, s[2] with p[0] and s[3] with
    // p[1] pass, then s[2] with p[2] stops it at j = 2.
    while (j < kod.lepesek.size() && kod.lepesek[j].s == t.i + static_cast<std::int64_t>(j) &&
           kod.lepesek[j].p == static_cast<std::int64_t>(j)) {
        ++j;
    }
    const auto jj = static_cast<std::int64_t>(j);
    // Each recorded pair was the textbook's, so only their number, against t.c, or the answer can
    // differ.
    if (j >= kod.lepesek.size()) {
        if (kod.lepesek.size() < static_cast<std::size_t>(t.c)) {
            return {"kevesebb_osszehasonlitas",
                    "egy kezdőpozíción kevesebbet hasonlít össze (a j nem 0-ról indul?)"};
        }
        return {"mas_eredmeny", "az Egyezik mást válaszol, mint amit összehasonlított"};
    }
    const kovetes::Lepes& l = kod.lepesek[j];
    // Tested before the subtractions below, which mean something only when both sides hold an
    // index.
    if (l.s == NINCS || l.p == NINCS) {
        return {"egy_oldal", "csak az egyik szó betűjét olvassa"};
    }
    // The offset is right but p is too far on: at t.i = 1, a first pair s[3] with p[2] gives 3 - 2
    // = 1, and 2 > 0.
    if (l.s - l.p == t.i && l.p > jj) {
        return {"j_nincs_visszaallitva", "a j nincs visszaállítva 0-ra"};
    }
    // At jj = 0 the textbook reads s[i] too, so only a later pair can show that j was left out.
    if (l.s == t.i && jj > 0) {
        return {"s_i", "s[i] áll s[i + j] helyett"};
    }
    // At position 0, s[j] and s[i + j] are the same byte, so that position cannot show this slip.
    if (l.s == l.p && t.i != 0) {
        return {"s_j", "s[j] áll s[i + j] helyett"};
    }
    if (l.s - l.p == t.i + 1) {
        return {"s_i_j_1", "eggyel arrébb olvas a szövegben (s[i + j + 1])"};
    }
    return {"mas_par", "más betűpárt hasonlít össze, mint a tankönyvi keresés"};
}

} // namespace

Hibacsoport Csoportja(const std::string& s, const std::string& p, const kovetes::Nyomkovetes& nyom)
{
    if (!nyom.megallt.empty()) {
        return {"nem_all_meg", "nem áll meg a keresés"};
    }
    if (!nyom.kivetel.empty()) {
        return {"kivetel", "a keresés a szón vagy a szövegen kívül olvas"};
    }
    const kovetes::Tankonyv& t = nyom.tankonyv;
    const auto n = static_cast<std::int64_t>(s.size());
    const auto m = static_cast<std::int64_t>(p.size());
    switch (t.elteres) {
    case Elteres::Nincs:
        return {};
    case Elteres::Mashol:
        if (t.kod.i != t.i) {
            if (t.k == 0) {
                return {"nem_0_tol", "az i nem 0-ról indul"};
            }
            return {"kezdopoziciot_ugrik", "kezdőpozíciót hagy ki"};
        }
        return MasOsszehasonlitas(t);
    case Elteres::Tobb:
        return {"tulfut", "a határon túl is keres (túl sok kezdőpozíció)"};
    case Elteres::Kevesebb:
        // With n = 5 and m = 2 the last start is 3: a departure at 3 lost only that one, a
        // departure at 1 gave up early.
        if (t.i == n - m) {
            return {"utolso_kimarad", "az utolsó kezdőpozíció kimarad (< áll <= helyett)"};
        }
        return {"koran_megall", "túl korán abbahagyja a keresést"};
    case Elteres::Valasz:
        return {"mas_valasz", "jól keres, de mást válaszol"};
    }
    return {};
}

std::int64_t TankonyviOsszehasonlitasok(const std::string& s, const std::string& p)
{
    const auto n = static_cast<std::int64_t>(s.size());
    const auto m = static_cast<std::int64_t>(p.size());
    std::int64_t osszes = 0;
    bool l = false;
    // The lengths are signed, so a word longer than the text makes n - m negative and the count
    // stays 0. The matching position is counted before l ends the loop.
    for (std::int64_t i = 0; !l && i <= n - m; ++i) {
        const kovetes::Proba x = kovetes::TankonyviProba(s, p, i);
        osszes += x.c;
        l = x.egyezik;
    }
    return osszes;
}

void GepiOsszegzes(std::ostream& ki, const std::string& s, const std::string& p,
                   const kovetes::Nyomkovetes& nyom)
{
    const Hibacsoport cs = Csoportja(s, p, nyom);
    const std::string leallas = Leallas(nyom);
    std::string elteres = ElteresNeve(nyom.tankonyv.elteres);
    // A stop or an exception replaces the departure's name, in the same order as in Csoportja, so
    // that elteres and csoport agree.
    if (!nyom.megallt.empty()) {
        elteres = "megallt";
    } else if (!nyom.kivetel.empty()) {
        elteres = "kivetel";
    }
    // The key is written even without a verdict; its value is then empty, as it is whenever
    // Leallas has a sentence.
    ki << "valasz=" << (nyom.valaszolt && leallas.empty() ? Valasz(nyom.l) : "") << '\n'
       << "kezdopoziciok=" << nyom.osszes_pozicio << '\n'
       << "osszehasonlitasok=" << nyom.osszes_osszehasonlitas << '\n'
       << "tankonyvi_osszehasonlitasok=" << TankonyviOsszehasonlitasok(s, p) << '\n'
       << "elteres=" << elteres << '\n'
       << "csoport=" << cs.kulcs << '\n'
       << "csoport_neve=" << cs.nev << '\n'
       << "mondat=" << EgySorban(leallas.empty() ? TankonyviElteres(nyom) : leallas) << '\n';
}
