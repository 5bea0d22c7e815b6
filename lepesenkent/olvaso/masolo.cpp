// Makes what the companion lepesenkent is built from, out of a learner's
// main source (the build runs it whenever src/main.cpp changes):
//
//   masolo --forras src/main.cpp --masolat DIR/main.cpp --beagyazott DIR/beagyazott.cpp
//          [--mit TEXT --mire TEXT] [--oldal lepesenkent/oldal/lepesek.html]
//          [--cxx COMPILER --fajta GNU|MSVC --std FLAG --jelzok "FLAGS" --include DIR...]
//
// - the copy (masolat.h) in the fullest way that compiles: where a compiler
//   is given, each way is tried in turn with its syntax check, and the line
//   of the source that the first could not take is told to the learner;
//   last comes the plain code, untraced, so whatever compiles alone builds;
// - beside it a C++ source holding the source as built, the path of the
//   file it came from (where the copy is that file as it stands) and the
//   map of its functions and loops, as arrays of string literals;
// - MIT and MIRE: one replacement in the source first, which the tests use
//   to build the companion on a learner's slip.
#include "masolat.h"
#include "terkep.h"
#include "tokenek.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Beallitas {
    std::string forras, masolat, beagyazott, mit, mire, oldal, cxx, fajta = "GNU", std, jelzok;
    bool csere = false;
    std::vector<std::string> mappak;
};

bool Olvas(const std::string& ut, std::string& ki)
{
    std::ifstream be(ut, std::ios::binary);
    if (!be) {
        return false;
    }
    ki.assign(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
    return true;
}

// Writes the file only where its bytes change, so that the build compiles
// nothing again for an edit that leaves them.
bool Ir(const std::string& ut, const std::string& szoveg)
{
    std::string volt;
    if (Olvas(ut, volt) && volt == szoveg) {
        return true;
    }
    std::ofstream ki(ut, std::ios::binary | std::ios::trunc);
    ki << szoveg;
    return static_cast<bool>(ki.flush());
}

// The flags as the shell would split them: on blanks, a quoted part whole.
std::vector<std::string> Szavak(const std::string& t)
{
    std::vector<std::string> ki;
    std::string szo;
    bool idezet = false;
    bool van = false;
    for (const char c : t) {
        if (c == '"') {
            idezet = !idezet;
            van = true;
        } else if ((c == ' ' || c == '\t') && !idezet) {
            if (van) {
                ki.push_back(szo);
            }
            szo.clear();
            van = false;
        } else {
            szo += c;
            van = true;
        }
    }
    if (van) {
        ki.push_back(szo);
    }
    return ki;
}

// One argument for the shell that std::system starts, quoted so that no
// byte of it is read as the shell's own.
std::string Idezve(const std::string& szo)
{
#ifdef _WIN32
    return "\"" + szo + "\"";
#else
    std::string ki = "'";
    for (const char c : szo) {
        ki += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return ki + "'";
#endif
}

// Whether the compiler's syntax check takes the file; its messages in naplo.
bool Fordul(const Beallitas& b, const std::string& fajl, const std::string& naplo)
{
    std::vector<std::string> parancs{b.cxx};
    const std::vector<std::string> jelzok = Szavak(b.jelzok);
    parancs.insert(parancs.end(), jelzok.begin(), jelzok.end());
    const bool msvc = b.fajta == "MSVC";
    const std::vector<std::string> ellenorzes =
        msvc ? std::vector<std::string>{"/nologo", "/Zs", "/EHsc"}
             : std::vector<std::string>{"-fsyntax-only"};
    parancs.insert(parancs.end(), ellenorzes.begin(), ellenorzes.end());
    if (!b.std.empty()) {
        parancs.push_back(b.std);
    }
    parancs.emplace_back(msvc ? "/Dmain=kovetett_main" : "-Dmain=kovetett_main");
    std::transform(b.mappak.begin(), b.mappak.end(), std::back_inserter(parancs),
                   [msvc](const std::string& m) { return (msvc ? "/I" : "-I") + m; });
    parancs.push_back(fajl);
    std::string sor;
    for (const std::string& sz : parancs) {
        sor += (sor.empty() ? "" : " ") + Idezve(sz);
    }
    sor += " > " + Idezve(naplo) + " 2>&1";
#ifdef _WIN32
    // cmd.exe drops the first and the last quote of a line that starts with one.
    sor = "\"" + sor + "\"";
#endif
    return std::system(sor.c_str()) == 0; // NOLINT(cert-env33-c): the build's own compiler
}

// The first line of the source that the compiler's messages name.
unsigned ElsoHibasSor(const std::string& naplo, const std::string& nev)
{
    std::size_t hol = naplo.find(nev);
    while (hol != std::string::npos) {
        std::size_t k = hol + nev.size();
        if (k < naplo.size() && (naplo[k] == ':' || naplo[k] == '(')) {
            ++k;
            unsigned sor = 0;
            bool szam = false;
            while (k < naplo.size() && naplo[k] >= '0' && naplo[k] <= '9') {
                sor = sor * 10 + static_cast<unsigned>(naplo[k] - '0');
                szam = true;
                ++k;
            }
            if (szam) {
                return sor;
            }
        }
        hol = naplo.find(nev, hol + 1);
    }
    return 0;
}

int Hasznalat()
{
    std::cerr << "masolo: --forras F --masolat F --beagyazott F [--mit T --mire T] [--oldal F] "
                 "[--cxx C --fajta GNU|MSVC --std S --jelzok J --include D...]\n";
    return 2;
}

// The options, in pairs; false where they do not make sense.
bool Beallitasok(int argc, char** argv, Beallitas& b)
{
    const std::map<std::string, std::string Beallitas::*> kapcsolok = {
        {"--forras", &Beallitas::forras},
        {"--masolat", &Beallitas::masolat},
        {"--beagyazott", &Beallitas::beagyazott},
        {"--mit", &Beallitas::mit},
        {"--mire", &Beallitas::mire},
        {"--oldal", &Beallitas::oldal},
        {"--cxx", &Beallitas::cxx},
        {"--fajta", &Beallitas::fajta},
        {"--std", &Beallitas::std},
        {"--jelzok", &Beallitas::jelzok}};
    const std::vector<std::string> parameterek(argv + 1, argv + argc);
    if (parameterek.size() % 2 != 0) {
        return false;
    }
    for (std::size_t k = 0; k < parameterek.size(); k += 2) {
        const std::string& kapcsolo = parameterek[k];
        if (kapcsolo == "--include") {
            b.mappak.push_back(parameterek[k + 1]);
        } else if (kapcsolok.count(kapcsolo) != 0) {
            b.*(kapcsolok.at(kapcsolo)) = parameterek[k + 1];
            b.csere = b.csere || kapcsolo == "--mit";
        } else {
            return false;
        }
    }
    return !b.forras.empty() && !b.masolat.empty() && !b.beagyazott.empty();
}

// The fullest way that compiles, and the line of the source that the
// first way could not take; the fullest where no compiler is given.
std::pair<olvaso::Mod, unsigned> Valaszt(const std::string& kod, const Beallitas& b)
{
    if (b.cxx.empty()) {
        return {olvaso::Mod::Teljes, 0};
    }
    const std::string proba = b.masolat + ".proba.cpp";
    const std::string naplo = b.masolat + ".proba.log";
    const std::string nev = fs::path(b.forras).filename().string();
    unsigned elakadt = 0;
    std::pair<olvaso::Mod, unsigned> ki{olvaso::Mod::Teljes, 0};
    for (const olvaso::Mod mod : olvaso::MODOK) {
        if (Ir(proba, olvaso::Masolat(kod, b.forras, mod, elakadt)) && Fordul(b, proba, naplo)) {
            ki = {mod, elakadt};
            break;
        }
        std::string uzenet;
        if (elakadt == 0 && Olvas(naplo, uzenet)) {
            elakadt = ElsoHibasSor(uzenet, nev);
        }
    }
    std::error_code hiba;
    fs::remove(proba, hiba);
    fs::remove(naplo, hiba);
    // Not even the last way compiled: the check itself cannot run here, and
    // the build's own compile tells what is wrong (ki stays the fullest).
    return ki;
}

// The source as built, for the page; which file it was, where the copy is
// that file as it stands; and the map of its functions and loops. A build
// by hand may take the page's template here too (the build makes it once,
// when it is configured).
bool Beagyazott(const std::string& kod, const Beallitas& b)
{
    std::string utja;
    if (!b.csere) {
        std::error_code hiba;
        utja = fs::absolute(b.forras, hiba).generic_string();
    }
    const std::vector<olvaso::Token> tokenek = olvaso::Tokenek(kod);
    const std::string terkep = olvaso::Szovegkent(olvaso::Elemez(kod, tokenek).terkep);
    std::string cpp = "// Made by lepesenkent/olvaso/masolo from src/main.cpp.\n\n" +
                      olvaso::Literalok("FORRAS_SZOVEGE", kod) +
                      // The page's module compares no file, so the path
                      // stays out of it: a page carries no folder of the
                      // machine, and the module is the same from any copy.
                      "#ifdef __EMSCRIPTEN__\n" + olvaso::Literalok("FORRAS_UTJA", "") + "#else\n" +
                      olvaso::Literalok("FORRAS_UTJA", utja) + "#endif\n" +
                      olvaso::Literalok("FORRAS_TERKEPE", terkep);
    if (!b.oldal.empty()) {
        std::string sablon;
        if (!Olvas(b.oldal, sablon)) {
            std::cerr << "masolo: " << b.oldal << " cannot be read\n";
            return false;
        }
        cpp += olvaso::Literalok("OLDAL_SABLON", sablon);
    }
    return Ir(b.beagyazott, cpp);
}

} // namespace

int main(int argc, char** argv)
{
    Beallitas b;
    if (!Beallitasok(argc, argv, b)) {
        return Hasznalat();
    }
    std::string kod;
    if (!Olvas(b.forras, kod)) {
        std::cerr << "masolo: " << b.forras << " cannot be read\n";
        return 1;
    }
    if (b.csere) {
        const std::size_t hol = kod.find(b.mit);
        if (b.mit.empty() || hol == std::string::npos) {
            std::cerr << "masolo: '" << b.mit << "' is not in " << b.forras << '\n';
            return 1;
        }
        for (std::size_t k = hol; k != std::string::npos; k = kod.find(b.mit, k + b.mire.size())) {
            kod.replace(k, b.mit.size(), b.mire);
        }
    }
    const auto [mod, elakadt] = Valaszt(kod, b);
    if (!Ir(b.masolat, olvaso::Masolat(kod, b.forras, mod, elakadt))) {
        std::cerr << "masolo: " << b.masolat << " cannot be written\n";
        return 1;
    }
    if (!Beagyazott(kod, b)) {
        std::cerr << "masolo: " << b.beagyazott << " cannot be written\n";
        return 1;
    }
    return 0;
}
