// The input: the companion's bytes given to the program's readers, lent to
// its strings and given back.
#include "rogzito.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace kovetes {

Kolcson kolcson;

void Visszaad(KovetettSzoveg& x)
{
    KovetettSzoveg* const gazda = &x == kolcson.s ? r.bemenet_s : r.bemenet_p;
    (&x == kolcson.s ? kolcson.s : kolcson.p) = nullptr;
    if (gazda == nullptr) {
        return;
    }
    const Honnan szerep = gazda->szerep;
    gazda->swap(x);
    gazda->szerep = szerep;
    // A program that made its string shorter leaves no less than the
    // recorder has seen: the steps kept refer to those bytes.
    const std::int64_t hossz = gazda == r.bemenet_s ? r.n : r.m;
    if (static_cast<std::int64_t>(gazda->size()) < hossz) {
        gazda->resize(static_cast<std::size_t>(hossz));
    }
    (gazda == r.bemenet_s ? r.sd : r.pd) = gazda->Bajtok();
}

} // namespace kovetes

// The program's readers in the copy: the bytes the companion read, as the
// text and the word, whatever file or console the program names. The file's
// name is taken by value, as segedfvk.h declares the reader they stand for.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool kovetett_AdatokFajlbol(std::string /*fname*/, KovetettSzoveg& szoveg, KovetettSzoveg& szo)
{
    kovetett_AdatokBillrol(szoveg, szo);
    return true;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool kovetett_AdatokFajlbol(std::string /*fname*/, std::string& szoveg, std::string& szo)
{
    kovetett_AdatokBillrol(szoveg, szo);
    return true;
}

void kovetett_AdatokBillrol(KovetettSzoveg& szoveg, KovetettSzoveg& szo)
{
    using kovetes::kolcson;
    if (kovetes::r.bemenet_s == nullptr || kovetes::r.bemenet_p == nullptr) {
        return;
    }
    // Where each call of Feladat is seen, the recorder follows the bytes
    // to the program's strings, and a long line is lent, not copied. Lent
    // once: a second read gets a copy.
    if (kovetes::Forditasa().feladat && kolcson.s == nullptr && kolcson.p == nullptr &&
        &szoveg != &szo) {
        szoveg.swap(*kovetes::r.bemenet_s);
        szo.swap(*kovetes::r.bemenet_p);
        szoveg.szerep = kovetes::Honnan::Szoveg;
        szo.szerep = kovetes::Honnan::Szo;
        kolcson.s = &szoveg;
        kolcson.p = &szo;
        return;
    }
    szoveg = kolcson.s != nullptr ? *kolcson.s : *kovetes::r.bemenet_s;
    szo = kolcson.p != nullptr ? *kolcson.p : *kovetes::r.bemenet_p;
}

void kovetett_AdatokBillrol(std::string& szoveg, std::string& szo)
{
    using kovetes::kolcson;
    if (kovetes::r.bemenet_s != nullptr && kovetes::r.bemenet_p != nullptr) {
        szoveg = (kolcson.s != nullptr ? *kolcson.s : *kovetes::r.bemenet_s).Tartalom();
        szo = (kolcson.p != nullptr ? *kolcson.p : *kovetes::r.bemenet_p).Tartalom();
    }
}
