// The companion of szokereso: reads the same t2.txt (or asks on the console)
// and shows, step by step, what the program's own search does: its Egyezik
// and Feladat as they were built, a learner's edit included.
#include "kovetes.h"
#include "lepesek.h"
#include "oldal.h"
#include "segedfvk.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const SEGITSEG =
    "Hasznalat: lepesenkent [-b | --billentyuzet] [-t | --tomor] [--html] [-h | --help]\n"
    "\n"
    "Lepesrol lepesre megmutatja, mit csinal a szokereso keresese, ugy, ahogy a\n"
    "src/main.cpp-bol lefordult: ha atirod az Egyezik vagy a Feladat fuggvenyt, es\n"
    "ujraforditod, a te kodod lepeseit latod.\n"
    "Bemenet: a munkakonyvtar t2.txt fajlja, mint a szokeresonel (1. sor a szoveg,\n"
    "2. sor a szo). -b, --billentyuzet: a billentyuzetrol kerdezi; ekkor a szoveg\n"
    "egy egesz sor, a szo viszont egyetlen, szokoz nelkuli szo.\n"
    "Kimenet: minden kiprobalt i kezdopoziciora a szoveg (s), alatta a szo (p) az\n"
    "i. helytol, alattuk az osszehasonlitott karakterek (= egyezo, x eltero); a nem\n"
    "kiirhato bajtok C++-os jelolessel (\\t, \\0, \\xC3). Utana a valasz, ugyanaz,\n"
    "mint a szokeresoe (benne van / Nincs benne), a kiprobalt poziciok es az\n"
    "osszehasonlitasok szama, es a legtobb lehetseges: (n - m + 1) * m. Ha a kod\n"
    "mashogy keres, mint a tankonyvi kereses, ezt is megmondja. Az elso 30 pozicio\n"
    "utan egy sor osszegzi a tobbit, az utolso kiprobalt poziciot ismet mutatja.\n"
    "-t, --tomor: pozicionkent egyetlen sor.\n"
    "--html: a lepeseket a lepesek.html oldalba irja (ebbe a mappaba); nyisd meg\n"
    "egy bongeszoben, es lepkedj rajta a nyilakkal.\n"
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

bool Ures(const string& t)
{
    return t.find_first_not_of(" \t\r\n\v\f") == string::npos;
}

// The folder the program was started in, or a file in it, as far as its
// name can be written; empty where it cannot.
string Mappa(const char* fajl = nullptr)
{
    try {
        const std::filesystem::path mappa = std::filesystem::current_path();
        return (fajl == nullptr ? mappa : mappa / fajl).string();
    } catch (...) {
        return "";
    }
}

// Hands the console's input on line by line, and watches it: a blank line
// where the word is awaited gets a hint, since the reader skips it and waits
// on in silence.
class Sorfigyelo : public std::streambuf {
public:
    Sorfigyelo(std::streambuf* forras, std::ostream& ki) : forras_(forras), ki_(ki) {}

    // What is left unread of the line the word came from.
    [[nodiscard]] string Maradek() const { return {gptr(), egptr()}; }

protected:
    // The console cannot be wound back. The base class says the same; saying
    // it here spares the runtime library's copy, which the Windows runtime
    // of CI's Visual Studio build lacks.
    pos_type seekoff(off_type /*unused*/, std::ios::seekdir /*unused*/,
                     std::ios::openmode /*unused*/) override
    {
        return {off_type(-1)};
    }
    pos_type seekpos(pos_type /*unused*/, std::ios::openmode /*unused*/) override
    {
        return {off_type(-1)};
    }

    int_type underflow() override
    {
        if (gptr() < egptr()) {
            return traits_type::to_int_type(*gptr());
        }
        sor_.clear();
        int_type c = forras_->sbumpc();
        while (!traits_type::eq_int_type(c, traits_type::eof())) {
            sor_ += traits_type::to_char_type(c);
            if (sor_.back() == '\n') {
                break;
            }
            c = forras_->sbumpc();
        }
        if (sor_.empty()) {
            return traits_type::eof();
        }
        ++sorok_;
        if (sorok_ > 1 && Ures(sor_)) {
            ki_ << "(Ures sor: meg egy szot kerek, szokoz nelkul.)\n" << std::flush;
        }
        setg(sor_.data(), sor_.data(), sor_.data() + sor_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::streambuf* forras_;
    std::ostream& ki_;
    string sor_;
    int sorok_ = 0;
};

// A byte-order mark at the start of the file, named: the search compares
// bytes, so the mark is part of the text.
string Bajtsorrend(const string& szoveg)
{
    const auto kezdodik = [&](const char* jel) { return szoveg.rfind(jel, 0) == 0; };
    if (kezdodik("\xEF\xBB\xBF")) {
        return "A t2.txt UTF-8 bajtsorrend-jellel (BOM: EF BB BF) kezdodik: a kereses bajtokat "
               "hasonlit ossze, igy ez a 3 bajt a szoveg eleje. Jegyzettomb: Fajl > Mentes "
               "maskent, Kodolas: UTF-8 (nem \"UTF-8 BOM-mal\").";
    }
    if (kezdodik("\xFF\xFE") || kezdodik("\xFE\xFF")) {
        return string("A t2.txt UTF-16 kodolasu (BOM: ") +
               (kezdodik("\xFF\xFE") ? "FF FE" : "FE FF") +
               "): minden betu ket bajt, a kereses pedig bajtokat hasonlit ossze, ezert a "
               "valasza nem megbizhato. Jegyzettomb: Fajl > Mentes maskent, Kodolas: UTF-8.";
    }
    return "";
}

struct Kapcsolok {
    bool billentyuzet = false;
    bool tomor = false;
    bool html = false;
    bool segitseg = false;
    string ismeretlen; // the first option it does not know
};

Kapcsolok Kapcsolokat(const std::vector<string>& kapcsolok)
{
    Kapcsolok k;
    for (const string& kapcsolo : kapcsolok) {
        if (!k.ismeretlen.empty()) {
            break;
        }
        if (kapcsolo == "-b" || kapcsolo == "--billentyuzet") {
            k.billentyuzet = true;
        } else if (kapcsolo == "-t" || kapcsolo == "--tomor") {
            k.tomor = true;
        } else if (kapcsolo == "--html") {
            k.html = true;
        } else if (kapcsolo == "-h" || kapcsolo == "--help") {
            k.segitseg = true;
        } else {
            k.ismeretlen = kapcsolo;
        }
    }
    return k;
}

// The text and the word from the console, through the program's reader.
bool Billentyurol(KovetettSzoveg& szoveg, KovetettSzoveg& szo, std::vector<string>& megjegyzesek)
{
    Sorfigyelo figyelo(cin.rdbuf(), cout);
    std::streambuf* const eredeti = cin.rdbuf(&figyelo);
    AdatokBillrol(szoveg, szo);
    const string maradek = figyelo.Maradek();
    cin.rdbuf(eredeti);
    cout << '\n';
    if (!Ures(maradek)) {
        megjegyzesek.push_back("Csak az elso szot keresem: \"" + szo +
                               "\". A billentyuzetrol olvasott szo nem lehet szokozes; "
                               "szokozes kifejezest a t2.txt 2. soraba irhatsz.");
    }
    // The file reader refuses such lines; the console reader does not.
    if (szoveg.size() > INT_MAX || szo.size() > INT_MAX) {
        cerr << "Tul hosszu sor\n";
        return false;
    }
    return true;
}

// The text and the word from t2.txt, through the program's reader, whose
// message names the folder it looked in here.
bool Fajlbol(KovetettSzoveg& szoveg, KovetettSzoveg& szo, std::vector<string>& megjegyzesek)
{
    std::ostringstream uzenet;
    std::streambuf* const hibakimenet = cerr.rdbuf(uzenet.rdbuf());
    const bool rendben = AdatokFajlbol("t2.txt", szoveg, szo);
    cerr.rdbuf(hibakimenet);
    if (!rendben) {
        const string mappa = Mappa();
        if (uzenet.str() == "Hibas fajlnev\n" && !mappa.empty()) {
            cerr << "Hibas fajlnev (a t2.txt-t ebben a mappaban kerestem: " << mappa << ")\n";
        } else {
            cerr << uzenet.str();
        }
        return false;
    }
    const string bom = Bajtsorrend(szoveg);
    if (!bom.empty()) {
        megjegyzesek.push_back(bom);
    }
    return true;
}

// The page, with the notes of the trace on it, and one line that says where.
int Html(const KovetettSzoveg& szoveg, const KovetettSzoveg& szo, const kovetes::Nyomkovetes& nyom,
         std::vector<string> megjegyzesek)
{
    std::istringstream elteres(TankonyviElteres(nyom) + Figyelmeztetesek(nyom));
    for (string sor; std::getline(elteres, sor);) {
        megjegyzesek.push_back(sor);
    }
    std::ofstream oldal("lepesek.html", std::ios::binary);
    Oldal(oldal, Adatok(szoveg, szo, nyom, megjegyzesek));
    oldal.close();
    if (!oldal) {
        cerr << "Irasi hiba: lepesek.html\n";
        return 1;
    }
    const string hely = Mappa("lepesek.html");
    cout << "Kesz a lepesek.html, nyisd meg egy bongeszoben"
         << (hely.empty() ? string() : ": " + hely) << '\n';
    return Kiir() ? 0 : 1;
}

// What the build could not follow in src/main.cpp, said before the steps.
string Forditasrol(const kovetes::Forditas& f)
{
    const string hol =
        f.sor == 0 ? string() : " (src/main.cpp, " + std::to_string(f.sor) + ". sor)";
    switch (f.szint) {
    case kovetes::Szint::Teljes:
        return "";
    case kovetes::Szint::Olvasasok:
        return "Az Egyezik hivasait nem tudom kulon kovetni" + hol +
               ": a poziciokat az osszehasonlitasokbol szamolom.";
    case kovetes::Szint::Nem:
        return "Ennek a kodnak az olvasasait nem tudom kovetni" + hol +
               ": a valasz a Feladate, a lepesei nem latszanak.";
    case kovetes::Szint::Futtathatatlan:
        return "A kodban nincs Feladat(s, p) alakban hivhato Feladat" + hol +
               ": a lepesenkent ezt hivja, igy nincs mit mutatnom.";
    }
    return "";
}

} // namespace

// The language fixes main's parameters, argv's constness among them.
// cppcheck-suppress constParameter
int main(int argc, char* argv[])
{
    const Kapcsolok k = Kapcsolokat(std::vector<string>(argv + 1, argv + argc));
    if (!k.ismeretlen.empty()) {
        cerr << "Ismeretlen kapcsolo: " << k.ismeretlen << " (lepesenkent --help)\n";
        return 2;
    }
    if (k.segitseg) {
        cout << SEGITSEG;
        return Kiir() ? 0 : 1;
    }

    // Read straight into the recording strings: no copy of a long line.
    KovetettSzoveg szoveg;
    KovetettSzoveg szo;
    std::vector<string> megjegyzesek;
    const bool beolvasva = k.billentyuzet ? Billentyurol(szoveg, szo, megjegyzesek)
                                          : Fajlbol(szoveg, szo, megjegyzesek);
    if (!beolvasva) {
        return 1;
    }

    const kovetes::Forditas forditas = kovetes::Forditasa();
    if (forditas.szint == kovetes::Szint::Futtathatatlan) {
        cerr << Forditasrol(forditas) << '\n';
        return 1;
    }
    if (forditas.szint != kovetes::Szint::Teljes) {
        megjegyzesek.push_back(Forditasrol(forditas));
    }
    const kovetes::Nyomkovetes nyom = kovetes::Kovet(szoveg, szo);
    if (!nyom.megallt.empty() || !nyom.kivetel.empty()) {
        if (!k.html) {
            Lepesek(cout, szoveg, szo, nyom, k.tomor);
            const string figyelmeztetesek = Figyelmeztetesek(nyom);
            if (!figyelmeztetesek.empty()) {
                cout << '\n' << figyelmeztetesek;
            }
            cout.flush();
        }
        if (!nyom.kivetel.empty()) {
            cerr << "A szokereso itt leallna: " << nyom.kivetel << '\n';
        } else {
            cerr << "A keresest megallitottam: " << nyom.megallt << '\n';
        }
        return 1;
    }
    if (k.html) {
        return Html(szoveg, szo, nyom, megjegyzesek);
    }
    for (const string& megjegyzes : megjegyzesek) {
        cout << megjegyzes << '\n';
    }
    if (!megjegyzesek.empty()) {
        cout << '\n';
    }
    Lepesek(cout, szoveg, szo, nyom, k.tomor);
    Osszegzes(cout, szoveg, szo, nyom);
    return Kiir() ? 0 : 1;
}
