// The page's own search: a text and a word typed in the page, run through
// the same copy of the search and the same recorder as the console's, and
// given back as the data the page steps through. The build compiles this
// to WebAssembly (lepesenkent/CMakeLists.txt); the page's worker calls it.
#include "oldal.h"
#include "rogzites/kovetes.h"
#include "szavak/lepesek.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

// The answer stays here until the next call: the page copies it out first.
std::string valasz;

} // namespace

// The page's data for the szoveg_hossza bytes at szoveg and the szo_hossza
// bytes at szo, as a JSON object with a null at its end; on a code that
// cannot run, {"hiba": ...}.
extern "C" const char* lepesenkent_kovet(const char* szoveg, std::size_t szoveg_hossza,
                                         const char* szo, std::size_t szo_hossza)
{
    KovetettSzoveg s(szoveg, szoveg_hossza);
    KovetettSzoveg p(szo, szo_hossza);
    const kovetes::Forditas forditas = kovetes::Forditasa();
    std::vector<std::string> megjegyzesek;
    if (forditas.szint == kovetes::Szint::Futtathatatlan) {
        valasz = HibaAdatok(Forditasrol(forditas));
        return valasz.c_str();
    }
    if (forditas.szint != kovetes::Szint::Teljes) {
        megjegyzesek.push_back(Forditasrol(forditas));
    }
    const kovetes::Nyomkovetes nyom = kovetes::Kovet(s, p);
    valasz =
        Adatok(s.Tartalom(), p.Tartalom(), nyom, Megjegyzesek(megjegyzesek, nyom), Leallas(nyom));
    return valasz.c_str();
}
