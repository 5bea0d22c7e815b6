// The class check: every pupil's search in a folder built as the README's
// one-line build does, run on the examples and the search's edges against
// the project's own szokereso, traced by the companion where it first goes
// wrong, and the class grouped by the fault it made:
//
//   osztaly <folder> [-j N] [--fordito g++|clang++|cl] [--ido seconds]
//
// It writes osztaly.html, osztaly.csv and one lepesek_<name>.html a pupil
// into the folder, and the table to standard output; its progress goes to
// standard error.
#include "epites.h"
#include "esetek.h"
#include "futtatas.h"
#include "jelentes.h"
#include "szavak/nevelo.h"
#include "tanulo.h"

#include <atomic>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace osztaly;

namespace {

struct Beallitas {
    fs::path mappa;
    unsigned munkak = 2;
    std::string fordito;
    double ido = 2.0;
};

std::map<std::string, std::string> KulcsErtek(const std::string& t)
{
    std::map<std::string, std::string> m;
    std::istringstream be(t);
    std::string sor;
    while (std::getline(be, sor)) {
        // A Windows build of the companion ends its lines with CR LF.
        if (!sor.empty() && sor[sor.size() - 1] == '\r') {
            sor.erase(sor.size() - 1);
        }
        const std::size_t hol = sor.find('=');
        if (hol != std::string::npos) {
            m[sor.substr(0, hol)] = sor.substr(hol + 1);
        }
    }
    return m;
}

// One check: the cases with their answers, the work folder, and what each
// pupil is built and run with.
class Ellenorzes {
public:
    Ellenorzes(const Beallitasok& b, const Beallitas& be, fs::path munka)
        : b_(b), be_(be), munka_(std::move(munka)),
          esetek_(Esetek(fs::u8path(b.Ertek("PROJEKT")) / "examples"))
    {
        for (Eset& e : esetek_) {
            const fs::path m = munka_ / "vart" / e.nev;
            Elokeszit(e, m);
            e.vart = Futtat({b_.Ertek("SZOKERESO")}, m, munka_ / "vart" / (e.nev + "_"), Korlatok{},
                            false);
        }
    }

    [[nodiscard]] const std::vector<Eset>& Esetei() const { return esetek_; }

    void Ellenoriz(Tanulo& t) const
    {
        const fs::path w = munka_ / t.azonosito;
        fs::create_directories(w / "program");
        fs::copy_file(t.forras, w / "program" / "main.cpp", fs::copy_options::overwrite_existing);
        t.forditas = Program(b_, be_.fordito, w / "program");
        if (t.forditas.sikerult) {
            const fs::path kovetett = Kovetett(b_, w / "program", w / "kovetett");
            const std::vector<std::string> program = {
                (w / "program" / Futtathato("szokereso")).string()};
            Korlatok k;
            k.masodperc = be_.ido;
            for (const Eset& e : esetek_) {
                Elokeszit(e, w / "eset");
                t.esetek.push_back(
                    {e.nev, Osszevet(e.vart, Futtat(program, w / "eset", w / "kimenet", k, true))});
            }
            if (!kovetett.empty()) {
                Kovet(t, kovetett, w);
            }
        }
        Besorol(t);
    }

private:
    // The companion on the first case the pupil gets wrong (the first case
    // where none), and on the worst-case line for the comparisons.
    void Kovet(Tanulo& t, const fs::path& kovetett, const fs::path& w) const
    {
        t.kovetve = true;
        const Eset* eset = nullptr;
        const Eset* legrosszabb = nullptr;
        for (std::size_t k = 0; k < esetek_.size(); ++k) {
            if (eset == nullptr && esetek_[k].t2 && !t.esetek[k].hiba.empty()) {
                eset = &esetek_[k];
            }
            if (esetek_[k].legrosszabb) {
                legrosszabb = &esetek_[k];
            }
        }
        if (eset == nullptr) {
            eset = &esetek_.front();
        }
        Korlatok k;
        k.masodperc = 20;
        k.memoria = 2ULL * 1024 * 1024 * 1024;
        Elokeszit(*eset, w / "kovetes");
        t.kovetett_eset = eset->nev;
        t.kovetes = KulcsErtek(
            Futtat({kovetett.string(), "--osszegzes"}, w / "kovetes", w / "kovetes_ki", k, true)
                .ki);
        Elokeszit(*eset, w / "kovetes");
        Futtat({kovetett.string(), "--html"}, w / "kovetes", w / "kovetes_ki", k, true);
        if (fs::exists(w / "kovetes" / "lepesek.html")) {
            fs::copy_file(w / "kovetes" / "lepesek.html", w / "lepesek.html",
                          fs::copy_options::overwrite_existing);
            t.oldal = "lepesek_" + t.azonosito + ".html";
        }
        if (legrosszabb != nullptr) {
            Elokeszit(*legrosszabb, w / "kovetes");
            const auto m = KulcsErtek(
                Futtat({kovetett.string(), "--osszegzes"}, w / "kovetes", w / "kovetes_ki", k, true)
                    .ki);
            if (m.count("osszehasonlitasok") != 0 && m.count("elteres") != 0 &&
                m.at("elteres") != "megallt" && m.at("elteres") != "kivetel") {
                t.osszehasonlitas = std::stoll(m.at("osszehasonlitasok"));
                t.tankonyvi = std::stoll(m.at("tankonyvi_osszehasonlitasok"));
            }
        }
    }

    const Beallitasok& b_;
    const Beallitas& be_;
    fs::path munka_;
    std::vector<Eset> esetek_;
};

// The command line; false where it is not one this program takes.
bool Kapcsolok(const std::vector<std::string>& a, Beallitas& be)
{
    try {
        for (std::size_t k = 0; k < a.size(); ++k) {
            const bool ertekkel = a[k] == "-j" || a[k] == "--fordito" || a[k] == "--ido";
            if (ertekkel && k + 1 < a.size()) {
                const std::string& ertek = a[++k];
                if (a[k - 1] == "-j") {
                    be.munkak = static_cast<unsigned>(std::max(1UL, std::stoul(ertek)));
                } else if (a[k - 1] == "--fordito") {
                    be.fordito = ertek;
                } else {
                    be.ido = std::stod(ertek);
                }
            } else if (be.mappa.empty() && !a[k].empty() && a[k][0] != '-') {
                be.mappa = fs::u8path(a[k]);
            } else {
                return false;
            }
        }
    } catch (const std::logic_error&) {
        return false; // a number that is not one
    }
    return !be.mappa.empty();
}

int Hasznalat()
{
    std::cerr << "Hasznalat: osztaly <mappa> [-j N] [--fordito g++|clang++|cl] [--ido masodperc]\n";
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    Beallitas be;
    if (!Kapcsolok(std::vector<std::string>(argv + 1, argv + argc), be)) {
        return Hasznalat();
    }
    if (!fs::is_directory(be.mappa)) {
        std::cerr << "Nincs ilyen mappa: " << be.mappa.u8string() << '\n';
        return 1;
    }
    const Beallitasok b(ProgramMappaja() / "osztaly.utak");
    if (b.Ertek("PROJEKT").empty()) {
        std::cerr << "Hianyzik az osztaly.utak a program mellol: a projekt buildje irja.\n";
        return 1;
    }
    if (be.fordito.empty()) {
        be.fordito = b.Ertek("CXX");
    }
    std::vector<Tanulo> tanulok = Tanulok(be.mappa);
    if (tanulok.empty()) {
        std::cerr << "A mappaban nincs .cpp fajl, sem main.cpp-t tarto almappa.\n";
        return 1;
    }
    const std::string homokozo = Homokozo();
    std::cerr << "Homokozo: "
              << (homokozo.empty() ? std::string("nincs, csak korlatok (ido, memoria, kimenet)")
                                   : homokozo)
              << '\n';
    const fs::path munka = fs::temp_directory_path() / ("osztaly-" + std::to_string(Azonosito()));
    fs::create_directories(munka);
    const Ellenorzes ell(b, be, munka);

    std::atomic<std::size_t> kovetkezo{0};
    std::size_t kesz = 0;
    std::mutex zar;
    const auto dolgozo = [&] {
        for (std::size_t k = kovetkezo++; k < tanulok.size(); k = kovetkezo++) {
            Tanulo& t = tanulok[k];
            ell.Ellenoriz(t);
            const std::lock_guard<std::mutex> z(zar);
            ++kesz;
            std::cerr << '[' << kesz << '/' << tanulok.size() << "] " << t.nev << ": "
                      << EkezetNelkul(t.csoport_nev) << '\n';
        }
    };
    std::vector<std::thread> szalak;
    for (unsigned k = 0; k < be.munkak; ++k) {
        szalak.emplace_back(dolgozo);
    }
    for (std::thread& sz : szalak) {
        sz.join();
    }

    Osztaly o;
    const auto nev = fs::absolute(be.mappa).lexically_normal().parent_path().filename().u8string();
    const auto sajat = fs::absolute(be.mappa).lexically_normal().filename().u8string();
    o.mappa_neve = std::string(sajat.begin(), sajat.end());
    if (o.mappa_neve.empty()) {
        o.mappa_neve = std::string(nev.begin(), nev.end());
    }
    o.homokozo = homokozo;
    for (const Eset& e : ell.Esetei()) {
        o.esetek.push_back(e.nev);
    }
    o.tanulok = std::move(tanulok);
    for (const Tanulo& t : o.tanulok) {
        if (!t.oldal.empty()) {
            fs::copy_file(munka / t.azonosito / "lepesek.html", be.mappa / t.oldal,
                          fs::copy_options::overwrite_existing);
        }
    }
    std::ofstream html(be.mappa / "osztaly.html", std::ios::binary);
    Html(html, o);
    std::ofstream csv(be.mappa / "osztaly.csv", std::ios::binary);
    Csv(csv, o);
    Tablazat(std::cout, o);
    std::error_code hiba;
    fs::remove_all(munka, hiba);
    std::cerr << "Kesz: " << (be.mappa / "osztaly.html").u8string() << '\n';
    return html && csv ? 0 : 1;
}
