#include "nevelo.h"

#include <algorithm>
#include <array>
#include <cstddef>

const char* Nevelo(std::int64_t szam)
{
    if (szam <= 0) {
        return "a"; // nulla, minusz
    }
    // The number is read from its first group of three digits: 1 234 is
    // "ezerketszaz...", 5 000 000 "otmillio". Only that group decides.
    std::int64_t csoport = szam;
    while (csoport >= 1000) {
        csoport /= 1000;
    }
    // egy (1), ot (5), otven (50-59), otszaz (500-599); alone "egy", before
    // a thousand "ezer", before a million "egymillio": a vowel each time.
    const bool maganhangzo = csoport == 1 || csoport == 5 || (csoport >= 50 && csoport <= 59) ||
                             (csoport >= 500 && csoport <= 599);
    return maganhangzo ? "az" : "a";
}

std::string NeveloSorszam(std::int64_t szam)
{
    return std::string(Nevelo(szam)) + " " + std::to_string(szam) + ".";
}

namespace {

struct Ragok {
    const char* targy;
    const char* szor;
};

const char* const OT = "\xC3\xB6t";     // ot, with o umlaut
const char* const SZOR = "sz\xC3\xB6r"; // szor, with o umlaut

// The suffixes of the number's last word read aloud. A number ends in its
// ones (harom), else its tens (harminc), else szaz, else the name of its
// lowest group of three that is not 000 (ezer, millio, milliard...).
Ragok Utolso(const std::string& szamjegyek)
{
    // egy, ketto, harom, negy, ot, hat, het, nyolc, kilenc
    const std::array<Ragok, 10> egyes{
        Ragok{"t", "szor"}, {"et", "szer"}, {"t", "szer"},  {"at", "szor"}, {"et", "szer"},
        {OT, SZOR},         {"ot", "szor"}, {"et", "szer"}, {"at", "szor"}, {"et", "szer"}};
    // tiz, husz, harminc, negyven, otven, hatvan, hetven, nyolcvan, kilencven
    const std::array<Ragok, 10> tizes{
        Ragok{"", ""},  {"et", "szer"}, {"at", "szor"}, {"at", "szor"}, {"et", "szer"},
        {"et", "szer"}, {"at", "szor"}, {"et", "szer"}, {"at", "szor"}, {"et", "szer"}};
    const std::size_t eleje = szamjegyek.compare(0, 1, "-") == 0 ? 1 : 0;
    std::size_t vege = szamjegyek.size();
    std::size_t csoport = 0;
    while (vege > eleje) {
        const std::size_t tol = vege >= eleje + 3 ? vege - 3 : eleje;
        if (szamjegyek.find_first_not_of('0', tol) < vege) {
            break;
        }
        vege = tol;
        ++csoport;
    }
    if (vege == eleje) {
        return egyes[0]; // nulla: nullat, nullaszor
    }
    if (csoport == 1) {
        return Ragok{"et", "szer"}; // ezret, ezerszer
    }
    if (csoport > 1) {
        // millio, milliard, billio, billiard...: -t after -io, -ot after -iard
        return csoport % 2 == 0 ? Ragok{"t", "szor"} : Ragok{"ot", "szor"};
    }
    const auto jegy = [&szamjegyek](std::size_t k) {
        return static_cast<std::size_t>(szamjegyek[k] - '0');
    };
    if (jegy(vege - 1) != 0) {
        return egyes.at(jegy(vege - 1));
    }
    if (vege >= eleje + 2 && jegy(vege - 2) != 0) {
        return tizes.at(jegy(vege - 2));
    }
    return Ragok{"at", "szor"}; // szazat, szazszor
}

} // namespace

std::string Targyrag(const std::string& szamjegyek)
{
    return Utolso(szamjegyek).targy;
}

std::string Szorrag(const std::string& szamjegyek)
{
    return Utolso(szamjegyek).szor;
}

std::string Targyrag(std::int64_t szam)
{
    return Targyrag(std::to_string(szam));
}

std::string Szorrag(std::int64_t szam)
{
    return Szorrag(std::to_string(szam));
}

std::string EkezetNelkul(const std::string& utf8)
{
    // The second byte of each accented Hungarian letter after its first
    // (C3 or C5), and the letter without the accent.
    struct Betu {
        unsigned char elso;
        unsigned char masodik;
        char alap;
    };
    static const std::array<Betu, 18> BETUK{
        Betu{0xC3, 0xA1, 'a'}, {0xC3, 0x81, 'A'}, {0xC3, 0xA9, 'e'}, {0xC3, 0x89, 'E'},
        {0xC3, 0xAD, 'i'},     {0xC3, 0x8D, 'I'}, {0xC3, 0xB3, 'o'}, {0xC3, 0x93, 'O'},
        {0xC3, 0xB6, 'o'},     {0xC3, 0x96, 'O'}, {0xC5, 0x91, 'o'}, {0xC5, 0x90, 'O'},
        {0xC3, 0xBA, 'u'},     {0xC3, 0x9A, 'U'}, {0xC3, 0xBC, 'u'}, {0xC3, 0x9C, 'U'},
        {0xC5, 0xB1, 'u'},     {0xC5, 0xB0, 'U'}};
    const Betu* const vege = BETUK.data() + BETUK.size();
    std::string ki;
    ki.reserve(utf8.size());
    for (std::size_t k = 0; k < utf8.size(); ++k) {
        const Betu* betu = vege;
        if (k + 1 < utf8.size()) {
            const auto elso = static_cast<unsigned char>(utf8[k]);
            const auto masodik = static_cast<unsigned char>(utf8[k + 1]);
            betu = std::find_if(BETUK.data(), vege, [&](const Betu& b) {
                return b.elso == elso && b.masodik == masodik;
            });
        }
        if (betu != vege) {
            ki += betu->alap;
            ++k;
        } else {
            ki += utf8[k];
        }
    }
    return ki;
}

const char* Nevelo(const std::string& nev)
{
    if (nev.empty()) {
        return "a";
    }
    const char c = nev[0];
    const bool maganhangzo = std::string("aeiouAEIOU").find(c) != std::string::npos;
    // A lone consonant is read by its name: ef, el, em, en, er, es, iksz, ipszilon.
    const bool nevevel =
        nev.size() == 1 && std::string("flmnrsxyFLMNRSXY").find(c) != std::string::npos;
    return maganhangzo || nevevel ? "az" : "a";
}
