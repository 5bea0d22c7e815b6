#include "segedfvk.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <fstream>
#include <new>

// A kereses int hosszakkal dolgozik, ezert egy sor sem lehet ennel hosszabb.
// Annal sem, amennyit a string tarolni tud: 32 bites forditasban az kevesebb
// (a libstdc++ ott kb. 1 GiB-ot), es a beolvaso mindkettot betartja.
static const std::size_t LEGHOSSZABB_SOR = INT_MAX;

// Egy darab merete, es a fajlfolyam puffere: nagyobb a konyvtar
// alapertelmezesenel, igy egy hosszu sor kevesebb olvasasbol all.
static const std::size_t DARAB = 65536;

// Mindket puffer statikus, igy csak azok a lapok kerulnek a memoriaba,
// amelyeket egy olvasas kitolt: egy rovid fajl egy lapba kerul, egy lefoglalt
// es kinullazott puffer tizenhatba. A programnak egy szala van, egyszerre
// csak egy beolvaso hasznalja oket.
static char puffer[DARAB];
static char darab[DARAB];

namespace {

enum Sor {
    Nincs,     // nem volt olvasas: a folyam mar elotte veget ert vagy hibas lett
    Beolvasva, // a sor a stringben van
    TulHosszu  // a sor hosszabb, mint amennyit a kereses vagy a string elbir; ott megallt
};

} // namespace

// A fajl merete, vagy -1, ha a folyam nem tudja (csovezetek). A folyamot a
// fajl elejen hagyja.
static std::streamoff Meret(std::istream& f)
{
    std::streamoff meret = -1;
    if (f.seekg(0, std::ios::end)) {
        meret = f.tellg();
        f.seekg(0, std::ios::beg);
    }
    f.clear();
    return meret;
}

// Egy sort olvas a sor stringbe a szokasos soros olvasas szabalyai szerint,
// es elhagyja a sorveg (LF) elotti kocsivisszat (CR), igy a Windowson mentett
// fajl mindenhol ugyanugy olvashato. A mar nem jo folyambol nem olvas semmit,
// a sort valtozatlanul hagyja. Az atvett a sor minden bajtjat szamolja, amelyet
// a fajlbol kivett; a meret a fajl merete, vagy -1.
static Sor SortOlvas(std::istream& f, string& sor, std::streamoff& atvett, std::streamoff meret)
{
    if (!f.good()) {
        return Nincs;
    }
    sor.clear();
    // A string soha nem no ennel nagyobbra, igy length_error sem lehet: a
    // sort, amely nem fer el, meg a tarolas elott visszautasitja.
    const std::size_t leghosszabb = std::min(LEGHOSSZABB_SOR, sor.max_size());
    bool tovabb = true;
    bool tulhosszu = false;
    while (tovabb && !tulhosszu) {
        // Legfeljebb egy bajttal tobb, mint ami meg elfer, igy az olvasas
        // megall, amint biztos, hogy a sor tul hosszu.
        const std::size_t hely = std::min(DARAB, leghosszabb - sor.size() + 2);
        f.getline(darab, static_cast<std::streamsize>(hely));
        const std::streamsize olvasott = f.gcount();
        atvett += olvasott;
        // A sorveget (LF) kivette es megszamolta, de nem tarolta.
        const bool sorvege = f.good();
        // Csak a failbit: a darab megtelt, mielott a sor veget ert.
        tovabb = f.rdstate() == std::ios::failbit;
        const std::size_t uj = static_cast<std::size_t>(sorvege ? olvasott - 1 : olvasott);
        // A getline a darab megtelte utan is keresi a sorveget, igy az elotte
        // allo CR ugyanabban a darabban jon. Tarolas elott elhagyja, igy a
        // pont elfero sor vele egyutt is elfer.
        const std::size_t adat = sorvege && uj > 0 && darab[uj - 1] == '\r' ? uj - 1 : uj;
        tulhosszu = adat > leghosszabb - sor.size();
        // Az egy darabnal hosszabb sor egyszerre helyet kap a fajl egesz
        // maradekanak, igy a stringje nem no es nem masolodik lepesenkent.
        // Ha a meret nem ismert, a hely egy darabrol indulva duplazodik.
        const std::size_t kell = sor.size() + adat;
        if (tovabb && !tulhosszu && kell > sor.capacity()) {
            const std::streamoff hatra = meret - atvett;
            const std::streamoff cel =
                hatra > 0 ? static_cast<std::streamoff>(kell) + hatra
                          : static_cast<std::streamoff>(std::max(DARAB, 2 * sor.capacity()));
            sor.reserve(
                static_cast<std::size_t>(std::min(static_cast<std::streamoff>(leghosszabb), cel)));
        }
        if (!tulhosszu) {
            sor.append(darab, adat);
        }
        if (tovabb) {
            f.clear();
        }
    }
    return tulhosszu ? TulHosszu : Beolvasva;
}

// A nevet ertek szerint veszi at: a beolvaso a sajat masolatan dolgozik.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool AdatokFajlbol(string fname, string& szoveg, string& szo) // cppcheck-suppress passedByValue
{
    std::ifstream f;
    // Az open() elott kell, kulonben nem hat.
    f.rdbuf()->pubsetbuf(puffer, static_cast<std::streamsize>(DARAB));
    // Binaris, igy minden bajt valtozatlanul erkezik minden rendszeren: a
    // Windows szoveges modja egy Ctrl-Z bajtnal veget is vetne a fajlnak. Amit
    // a szoveges modtol varnank, a CR LF-et LF-kent, a SortOlvas mindenhol megteszi.
    f.open(fname.c_str(), std::ios::in | std::ios::binary);
    if (!f) {
        cerr << "Hibas fajlnev\n";
        return false;
    }

    // A sorok csak akkor kerulnek a hivo stringjeibe, ha mindketto jol
    // beolvasott, igy hiba utan sosem ad vissza fel fajlt.
    string sor1;
    string sor2;
    const std::streamoff meret = Meret(f);
    std::streamoff atvett = 0;
    Sor elso = Nincs;
    Sor masodik = Nincs;
    try {
        elso = SortOlvas(f, sor1, atvett, meret);
        if (elso != TulHosszu) {
            masodik = SortOlvas(f, sor2, atvett, meret);
        }
    } catch (const std::bad_alloc&) {
        // Nincs memoria egy hatar alatti sorra: ennek a gepnek tul hosszu,
        // ahogy a hatar feletti minden gepnek. (A fajl neve nem hibas, igy a
        // "Hibas fajlnev" felrevezetne.)
        elso = TulHosszu;
    }
    // Az olvasasi hiba a badbitet allitja, ahol a konyvtar jelzi. Ahol a
    // sikertelen olvasast a fajl vegenek veszi, ott a fajl elobb ert veget,
    // mint ahogy a merete igerte; a mappa pedig, amelyet nemely konyvtar
    // fajlkent nyit meg, uresnek latszik, bar nem ures. A fajl igy sem
    // olvashato, mintha meg sem lehetett volna nyitni.
    const std::streamoff vart = meret >= 0 ? meret : 1;
    if (f.bad() || (f.eof() && atvett < vart && elso != TulHosszu)) {
        cerr << "Hibas fajlnev\n";
        return false;
    }
    if (elso == TulHosszu || masodik == TulHosszu) {
        cerr << "Tul hosszu sor\n";
        return false;
    }
    f.close();

    if (elso == Beolvasva) {
        szoveg.swap(sor1);
    }
    if (masodik == Beolvasva) {
        szo.swap(sor2);
    }
    return true;
}

void AdatokBillrol(string& szoveg, string& szo)
{
    // A cin a couthoz kotott, igy a kerdes mindig latszik, mielott az olvasas var.
    cout << "Kerem a szoveget:\n";
    std::getline(cin, szoveg);
    cout << "Kerem a keresett szot:\n";
    cin >> szo;
}
