// The Hungarian article and suffixes around a number written in digits:
// "az 1.", "a 2.", "s[5]-ot", "4-szer". They follow the number as it is
// read aloud, so the code picks them instead of the messages' writing
// "a(z)" or a bare "-t".
#ifndef SZOKERESO_NEVELO_H
#define SZOKERESO_NEVELO_H

#include <cstdint>
#include <string>

// "az" when the number read aloud starts with a vowel (egy, ot, otven,
// otszaz, ezer, egymillio...), "a" otherwise; negative numbers are read
// "minusz", so they take "a".
const char* Nevelo(std::int64_t szam);

// The article before a name of the code as it is read aloud: "az i", "az
// m" (em), "az eredmeny", but "a j", "a talalt".
const char* Nevelo(const std::string& nev);

// The article and the ordinal: "az 1.", "a 2.".
std::string NeveloSorszam(std::int64_t szam);

// The suffixes after a number, in UTF-8, chosen by the last word of the
// number read aloud: the object's (0-t, 1-et, 3-at, 5-\xC3\xB6t, 6-ot,
// 1000-et, 1000000-t) and how many times (1-szer, 3-szor, 5-sz\xC3\xB6r).
// szamjegyek: the digits, a minus sign before them allowed.
std::string Targyrag(const std::string& szamjegyek);
std::string Szorrag(const std::string& szamjegyek);
std::string Targyrag(std::int64_t szam);
std::string Szorrag(std::int64_t szam);

// The console's form of a Hungarian text in UTF-8: each accented letter as
// its letter without the accent (\xC3\xB6 as o), the rest as it is.
std::string EkezetNelkul(const std::string& utf8);

#endif
