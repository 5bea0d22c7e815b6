// The search. It lives in the program's main source file, beside the entry
// point, and has no header there; the companion and the tests compile that
// file with its entry point renamed and call the search through this one.
#ifndef SZOKERESO_KERESES_H
#define SZOKERESO_KERESES_H

#include <string>

bool Egyezik(int i, std::string& s, std::string& p);
bool Feladat(std::string& s, std::string& p);

#endif
