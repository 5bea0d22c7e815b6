// The companion of szokereso: reads the same t2.txt (or asks on the console)
// and shows, step by step, how the search looks for the word in the text.
#include "kereses.h"
#include "lepesek.h"
#include "segedfvk.h"

#include <climits>
#include <string>

namespace {

const char* const SEGITSEG =
    "Hasznalat: lepesenkent [-b | --billentyuzet] [-h | --help]\n"
    "\n"
    "Lepesrol lepesre megmutatja, hogyan keresi a szokereso a szot a szovegben.\n"
    "Bemenet: a munkakonyvtar t2.txt fajlja, mint a szokeresonel (1. sor a szoveg,\n"
    "2. sor a szo). -b, --billentyuzet: a billentyuzetrol kerdezi; ekkor a szoveg\n"
    "egy egesz sor, a szo viszont egyetlen, szokoz nelkuli szo.\n"
    "Kimenet: minden kiprobalt i kezdopoziciora a szoveg (s), alatta a szo (p) az\n"
    "i. helytol, alattuk az osszehasonlitott karakterek (= egyezo, x eltero), es\n"
    "az osszehasonlitasok szama. Utana a valasz, ugyanaz, mint a szokeresoe\n"
    "(benne van / Nincs benne), vegul a kiprobalt poziciok es az osszehasonlitasok\n"
    "szama, es a legtobb lehetseges: (n - m + 1) * m. Hosszu szovegbol egy ablakot\n"
    "mutat; az elso 30 pozicio utan egy sor osszegzi a tobbit, az utolso kiprobalt\n"
    "poziciot ismet teljesen mutatja.\n"
    "Hibak: Hibas fajlnev, Tul hosszu sor, Irasi hiba (kilepesi kod 1), mint a\n"
    "szokeresonel; ismeretlen kapcsolo: 2.\n";

bool Kiir()
{
    cout.flush();
    if (!cout) {
        cerr << "Irasi hiba\n";
        return false;
    }
    return true;
}

} // namespace

// The language fixes main's parameters, argv's constness among them.
// cppcheck-suppress constParameter
int main(int argc, char* argv[])
{
    bool billentyuzet = false;
    bool segitseg = false;
    for (int k = 1; k < argc; ++k) {
        const string kapcsolo = argv[k];
        if (kapcsolo == "-b" || kapcsolo == "--billentyuzet") {
            billentyuzet = true;
        } else if (kapcsolo == "-h" || kapcsolo == "--help") {
            segitseg = true;
        } else {
            cerr << "Ismeretlen kapcsolo: " << kapcsolo << " (lepesenkent --help)\n";
            return 2;
        }
    }
    if (segitseg) {
        cout << SEGITSEG;
        return Kiir() ? 0 : 1;
    }

    string szoveg;
    string szo;
    if (billentyuzet) {
        AdatokBillrol(szoveg, szo);
        cout << '\n';
        // The file reader refuses such lines; the console reader does not.
        if (szoveg.size() > INT_MAX || szo.size() > INT_MAX) {
            cerr << "Tul hosszu sor\n";
            return 1;
        }
    } else if (!AdatokFajlbol("t2.txt", szoveg, szo)) {
        return 1;
    }

    const Osszesites o = Lepesenkent(szoveg, szo, cout);
    // The verdict is the program's own, and where the steps stopped must be
    // where Egyezik matches; the steps above only count what it compares.
    const bool l = Feladat(szoveg, szo);
    if (l != o.l || (l && !Egyezik(static_cast<int>(o.hol), szoveg, szo))) {
        cerr << "Belso hiba: a lepesek mast mutatnak, mint a kereses\n";
        return 3;
    }
    cout << (l ? "benne van\n" : "Nincs benne\n");
    cout << "Kiprobalt poziciok: " << o.poziciok << ", osszehasonlitasok: " << o.osszehasonlitasok
         << ", legfeljebb (n - m + 1) * m = "
         << Korlat(static_cast<std::int64_t>(szoveg.size()), static_cast<std::int64_t>(szo.size()))
         << '\n';
    return Kiir() ? 0 : 1;
}
