// The run: the program's main run once on the recording strings, and what
// it did kept in the record.
#include "kimenet.h"
#include "rogzito.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

namespace kovetes {

using namespace belso;

// The program's main as the build's copy of src/main.cpp has it
// (olvaso/masolat.h writes it after the copy).
int FuttatottProgram();

Rogzito r;
Figyelo figyelo;

void FeladatKezd(bool szo_elobb)
{
    if (r.feladat_melyseg++ == 0) {
        ++r.feladat_hivasok;
        if (r.feladat_hivasok == 1) {
            r.nyom.szo_elobb = szo_elobb;
        }
        r.rejtett = Rejtett();
        // Only the first search is traced; the others run unrecorded. The
        // bytes it reads are those its strings hold now.
        gyors.fut = r.feladat_hivasok == 1;
        if (gyors.fut && kolcson.s != nullptr &&
            kolcson.s->size() >= static_cast<std::size_t>(r.n)) {
            r.sd = kolcson.s->Bajtok();
        }
        if (gyors.fut && kolcson.p != nullptr &&
            kolcson.p->size() >= static_cast<std::size_t>(r.m)) {
            r.pd = kolcson.p->Bajtok();
        }
    }
}

void FeladatVege()
{
    if (--r.feladat_melyseg == 0) {
        gyors.fut = false;
    }
}

Nyomkovetes Kovet(KovetettSzoveg& s, KovetettSzoveg& p)
{
    r = Rogzito();
    gyors = Gyors();
    figyelo.Torol();
    s.szerep = Honnan::Szoveg;
    p.szerep = Honnan::Szo;
    r.sd = s.Bajtok();
    r.pd = p.Bajtok();
    r.n = static_cast<std::int64_t>(s.size());
    r.m = static_cast<std::int64_t>(p.size());
    gyors.tankonyv_kesz = r.n < r.m; // no position fits: the textbook tries none
    gyors.m = r.m;
    gyors.utolso_hely = r.n - r.m;
    r.nyom.forditas = Forditasa();
    r.bemenet_s = &s;
    r.bemenet_p = &p;
    kolcson = Kolcson();
    // Where the calls of Feladat are not seen, all that main does is its search.
    gyors.fut = !r.nyom.forditas.feladat;
    {
        Elfogas elfogas;
        try {
            r.nyom.kilepesi_kod = FuttatottProgram();
        } catch (const Kilepes& k) {
            r.nyom.kilepesi_kod = k.kod;
        } catch (const Elszabadult& e) {
            r.nyom.megallt = e.miert;
        } catch (const std::exception& e) {
            // The program would end here, as the library's exception leaves
            // main; at_kivul says where, when it was an at() the recorder
            // threw.
            r.nyom.kivetel = e.what();
            if (r.dobott && r.nyom.kivetel == "std::out_of_range") {
                r.nyom.at_kivul = r.dobott;
                r.dobott.reset();
            }
        }
        // One the program caught is its own business: said, and the scan goes on.
        if (r.dobott && !r.nyom.elkapott) {
            r.nyom.elkapott = r.dobott;
        }
        gyors.fut = false;
        // Strings of the program that outlive main (a static one) give the
        // bytes back here.
        for (KovetettSzoveg* x : {kolcson.s, kolcson.p}) {
            if (x != nullptr) {
                Visszaad(*x);
            }
        }
        r.nyom.kimenet = elfogas.Kimenet();
        r.nyom.hibakimenet = elfogas.Hibakimenet();
    }
    r.bemenet_s = nullptr;
    r.bemenet_p = nullptr;
    Nyomkovetes& nyom = r.nyom;
    if (nyom.forditas.feladat) {
        nyom.feladat_hivasai = r.feladat_hivasok;
    }
    const bool vegig = nyom.megallt.empty() && nyom.kivetel.empty();
    Anyagiasit();
    Egyeztet();
    if (r.nyitva) {
        if (r.hivasban) {
            Zar(false, !vegig);
        } else {
            KivulZar();
        }
    }
    Magany();
    Valaszolt(nyom);
    nyom.osszes_pozicio = r.poziciok;
    nyom.osszes_osszehasonlitas = gyors.osszes;
    nyom.utolso_elotti = r.utolso_elotti;

    UtolsoPozicio(nyom);
    // A number Egyezik returned says nothing found of itself: the caller
    // took it as a match where the scan stopped after it and the program
    // answered "benne van".
    if (vegig && nyom.valaszolt && nyom.l && !nyom.poziciok.empty() && nyom.poziciok.back().szam) {
        Pozicio& utolso = nyom.poziciok.back();
        utolso.eredmeny = true;
        if (nyom.tankonyv.kod.szam && nyom.tankonyv.kod.sorszam == utolso.sorszam) {
            nyom.tankonyv.kod.eredmeny = true;
        }
    }
    // Where the calls of Egyezik cannot be seen, no position is one.
    if (nyom.forditas.szint != Szint::Teljes) {
        for (Pozicio& poz : nyom.poziciok) {
            poz.egyezik_hivas = true;
        }
        nyom.tankonyv.kod.egyezik_hivas = true;
    }
    Tankonyvhoz(s.Tartalom(), p.Tartalom(), vegig, nyom);
    gyors = Gyors();
    s.szerep = Honnan::Egyik;
    p.szerep = Honnan::Egyik;
    return std::move(r.nyom);
}

} // namespace kovetes
