// Building a pupil's work: the program as the README's one-line build makes
// it, and the companion on its traced copy. Every call that makes a traced
// copy or builds a companion is in Kovetett(), so that the way the copy is
// made can change in one place.
#ifndef SZOKERESO_OSZTALY_EPITES_H
#define SZOKERESO_OSZTALY_EPITES_H

#include "futtatas.h"

#include <map>
#include <string>

namespace osztaly {

// What the build of this tool knows (osztaly.utak, written beside it): the
// compiler, the project's folders, the companion's parts built once.
class Beallitasok {
public:
    explicit Beallitasok(const fs::path& fajl);
    [[nodiscard]] std::string Ertek(const std::string& kulcs) const;
    [[nodiscard]] bool Msvc() const { return Ertek("FAJTA") == "MSVC"; }

private:
    std::map<std::string, std::string> ertekek_;
};

struct Forditas {
    bool sikerult = false;
    std::string hiba;   // the compiler's first error, one line
    unsigned sor = 0;   // its line in the pupil's file, or 0 (the linker's)
    std::string mondat; // one Hungarian sentence
};

// g++ -O2 -o szokereso main.cpp segedfvk.cpp (cl /EHsc /O2 ... with Visual
// Studio) in mappa, which holds the pupil's main.cpp; the project's reader
// is copied beside it.
Forditas Program(const Beallitasok& b, const std::string& fordito, const fs::path& mappa);

// The companion built on the pupil's main.cpp in forras_mappa, into mappa;
// its path, or empty where it could not be built.
fs::path Kovetett(const Beallitasok& b, const fs::path& forras_mappa, const fs::path& mappa);

// The program's name on this platform: "szokereso" or "szokereso.exe".
std::string Futtathato(const std::string& nev);

} // namespace osztaly

#endif
