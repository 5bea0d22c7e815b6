// The search and the driver live in the program's main source file, which
// has no header of its own; the tests compile that file with its entry point
// renamed (see tests/CMakeLists.txt) and declare what they call here.
#ifndef SZOKERESO_TESTS_KERESES_H
#define SZOKERESO_TESTS_KERESES_H

#include <string>

bool Egyezik(int i, std::string& s, std::string& p);
bool Feladat(std::string& s, std::string& p);

#endif
