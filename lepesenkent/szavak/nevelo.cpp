#include "nevelo.h"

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
