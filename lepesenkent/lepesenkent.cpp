// The companion of szokereso: reads the same t2.txt (or asks on the console)
// and shows, step by step, what the program's own search does: its Egyezik
// and Feladat as they were built, a learner's edit included.
#include "nem_tekerheto.h"
#include "oldal/beagyazott.h"
#include "oldal/oldal.h"
#include "rogzites/kovetes.h"
#include "segedfvk.h"
#include "szavak/gepi.h"
#include "szavak/konzol.h"
#include "szavak/lepesek.h"
#include "szavak/uzenetek.h"
#include "terminal.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

bool Kiir(Iras konzol)
{
    cout.flush();
    if (!cout) {
        cerr << IrasiHiba(string(), konzol) << '\n';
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
class Sorfigyelo : public NemTekerheto {
public:
    Sorfigyelo(std::streambuf* forras, std::ostream& ki, Iras konzol)
        : forras_(forras), ki_(ki), konzol_(konzol)
    {
    }

    // What is left unread of the line the word came from.
    [[nodiscard]] string Maradek() const { return {gptr(), egptr()}; }

protected:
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
            ki_ << UresSor(konzol_) << '\n' << std::flush;
        }
        setg(sor_.data(), sor_.data(), sor_.data() + sor_.size());
        return traits_type::to_int_type(*gptr());
    }

private:
    std::streambuf* forras_;
    std::ostream& ki_;
    Iras konzol_;
    string sor_;
    int sorok_ = 0;
};

// The length of the well-formed UTF-8 character at t[k], or 0 where there
// is none: overlong forms, surrogates and code points past U+10FFFF are not.
std::size_t Utf8Hossz(const string& t, std::size_t k)
{
    const auto c = static_cast<unsigned char>(t[k]);
    if (c < 0x80) {
        return 1;
    }
    std::size_t hossz = 0;
    unsigned char also = 0x80; // the bounds of the second byte
    unsigned char felso = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        hossz = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        hossz = 3;
        also = c == 0xE0 ? 0xA0 : 0x80;
        felso = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        hossz = 4;
        also = c == 0xF0 ? 0x90 : 0x80;
        felso = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (t.size() - k < hossz) {
        return 0;
    }
    for (std::size_t f = 1; f < hossz; ++f) {
        const auto d = static_cast<unsigned char>(t[k + f]);
        if (d < (f == 1 ? also : 0x80) || d > (f == 1 ? felso : 0xBF)) {
            return 0;
        }
    }
    return hossz;
}

// The first byte that is not part of a well-formed UTF-8 character, or npos.
std::size_t NemUtf8(const string& t)
{
    std::size_t k = 0;
    while (k < t.size()) {
        const std::size_t hossz = Utf8Hossz(t, k);
        if (hossz == 0) {
            return k;
        }
        k += hossz;
    }
    return string::npos;
}

// One note on how the file is encoded, where it is worth one: a byte-order
// mark, or bytes that are not UTF-8. The search compares bytes, so what the
// note says is what holds for the answer. It is written for where it goes.
string Kodolas(const string& szoveg, const string& szo, Iras iras)
{
    const auto kezdodik = [&](const char* jel) { return szoveg.rfind(jel, 0) == 0; };
    if (kezdodik("\xEF\xBB\xBF")) {
        return BomMegjegyzes(iras);
    }
    if (kezdodik("\xFF\xFE") || kezdodik("\xFE\xFF")) {
        return Utf16Megjegyzes(iras, kezdodik("\xFF\xFE"));
    }
    std::size_t hol = NemUtf8(szoveg);
    const string* ahol = &szoveg;
    if (hol == string::npos) {
        hol = NemUtf8(szo);
        ahol = &szo;
    }
    if (hol == string::npos) {
        return "";
    }
    return AnsiMegjegyzes(iras, static_cast<unsigned char>((*ahol)[hol]));
}

struct Kapcsolok {
    bool billentyuzet = false;
    bool tomor = false;
    bool html = false;
    bool osszegzes = false; // key=value lines for a program (the class check)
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
        } else if (kapcsolo == "--osszegzes") {
            k.osszegzes = true;
        } else if (kapcsolo == "-h" || kapcsolo == "--help") {
            k.segitseg = true;
        } else {
            k.ismeretlen = kapcsolo;
        }
    }
    return k;
}

// The text and the word from the console, through the program's reader.
// The notes are written as iras shows them, the errors as the console does.
bool Billentyurol(KovetettSzoveg& szoveg, KovetettSzoveg& szo, std::vector<string>& megjegyzesek,
                  Iras iras, Iras konzol)
{
    Sorfigyelo figyelo(cin.rdbuf(), cout, konzol);
    std::streambuf* const eredeti = cin.rdbuf(&figyelo);
    AdatokBillrol(szoveg.Tartalom(), szo.Tartalom());
    const string maradek = figyelo.Maradek();
    cin.rdbuf(eredeti);
    cout << '\n';
    if (!Ures(maradek)) {
        megjegyzesek.push_back(CsakAzElsoSzo(iras, szo.Tartalom()));
    }
    // The file reader refuses such lines; the console reader does not.
    if (szoveg.size() > INT_MAX || szo.size() > INT_MAX) {
        cerr << TulHosszuSor(konzol) << '\n';
        return false;
    }
    return true;
}

// The text and the word from t2.txt, through the program's reader, whose
// message names the folder it looked in here.
bool Fajlbol(KovetettSzoveg& szoveg, KovetettSzoveg& szo, std::vector<string>& megjegyzesek,
             Iras iras, Iras konzol)
{
    std::ostringstream uzenet;
    std::streambuf* const hibakimenet = cerr.rdbuf(uzenet.rdbuf());
    const bool rendben = AdatokFajlbol("t2.txt", szoveg.Tartalom(), szo.Tartalom());
    cerr.rdbuf(hibakimenet);
    if (!rendben) {
        const string mappa = Mappa();
        if (uzenet.str() == "Hibas fajlnev\n" && !mappa.empty()) {
            cerr << HibasFajlnevItt(mappa, konzol) << '\n';
        } else {
            cerr << uzenet.str();
        }
        return false;
    }
    const string kodolas = Kodolas(szoveg.Tartalom(), szo.Tartalom(), iras);
    if (!kodolas.empty()) {
        megjegyzesek.push_back(kodolas);
    }
    return true;
}

// Where the file this companion's search was copied from has changed since
// (an edit not built yet, or one that did not compile), its steps are
// another code's: it says so instead of showing them. A file it cannot read
// (a companion taken to another machine) is not held against it.
bool Elavult(Iras konzol)
{
    const string utja = Osszefuz(FORRAS_UTJA);
    if (utja.empty()) {
        return false;
    }
    std::ifstream fajl(std::filesystem::u8path(utja), std::ios::binary);
    std::ostringstream most;
    most << fajl.rdbuf();
    if (!fajl || most.str() == Osszefuz(FORRAS_SZOVEGE)) {
        return false;
    }
    cerr << ElavultKod(utja, konzol) << '\n';
    return true;
}

// The page, with the notes of the trace on it, and one line that says where.
// A scan that was stopped, or that would end the program, gets its page too:
// its steps and why it ended there, with no verdict.
int Html(const KovetettSzoveg& szoveg, const KovetettSzoveg& szo, const kovetes::Nyomkovetes& nyom,
         std::vector<string> megjegyzesek, Iras konzol)
{
    const string leallas = Leallas(nyom);
    std::ofstream oldal("lepesek.html", std::ios::binary);
    Oldal(oldal, Adatok(szoveg.Tartalom(), szo.Tartalom(), nyom,
                        Megjegyzesek(std::move(megjegyzesek), nyom), leallas));
    oldal.close();
    if (!oldal) {
        cerr << IrasiHiba("lepesek.html", konzol) << '\n';
        return 1;
    }
    // The verdict too, as the program printed it, so the console answers as
    // szokereso's does.
    if (leallas.empty()) {
        const string kimenet = ProgramKimenete(nyom, konzol);
        if (!kimenet.empty()) {
            cout << kimenet << '\n';
        }
        cout << (nyom.valaszolt ? string(Valasz(nyom.l)) : Irva(konzol, NincsValasz())) << '\n';
    }
    const string hely = Mappa("lepesek.html");
    cout << OldalKesz(hely, konzol) << '\n';
    if (!Kiir(konzol)) {
        return 1;
    }
    if (!leallas.empty()) {
        cerr << Irva(konzol, leallas) << '\n';
        return 1;
    }
    return 0;
}

} // namespace

// The language fixes main's parameters, argv's constness among them.
// cppcheck-suppress constParameter
int main(int argc, char* argv[])
{
    // Whether the console shows accents, decided once; every text the
    // console gets is written so.
    const Terminal terminal;
    const Iras konzol = KonzolIrasa(terminal.Allapota());
    const Kapcsolok k = Kapcsolokat(std::vector<string>(argv + 1, argv + argc));
    if (!k.ismeretlen.empty()) {
        cerr << IsmeretlenKapcsolo(k.ismeretlen, konzol) << '\n';
        return 2;
    }
    if (k.segitseg) {
        cout << Segitseg(konzol);
        return Kiir(konzol) ? 0 : 1;
    }
    if (Elavult(konzol)) {
        return 1;
    }

    // Read straight into the recording strings: no copy of a long line.
    KovetettSzoveg szoveg;
    KovetettSzoveg szo;
    std::vector<string> megjegyzesek;
    // The notes are written for where they go: the page, or the console.
    const Iras iras = k.html ? Iras::Oldal : konzol;
    const bool beolvasva = k.billentyuzet ? Billentyurol(szoveg, szo, megjegyzesek, iras, konzol)
                                          : Fajlbol(szoveg, szo, megjegyzesek, iras, konzol);
    if (!beolvasva) {
        return 1;
    }

    const kovetes::Forditas forditas = kovetes::Forditasa();
    if (forditas.szint == kovetes::Szint::Futtathatatlan) {
        cerr << Irva(konzol, Forditasrol(forditas)) << '\n';
        return 1;
    }
    if (forditas.szint != kovetes::Szint::Teljes) {
        megjegyzesek.push_back(Irva(iras, Forditasrol(forditas)));
    }
    const kovetes::Nyomkovetes nyom = kovetes::Kovet(szoveg, szo);
    if (k.osszegzes) {
        GepiOsszegzes(cout, szoveg.Tartalom(), szo.Tartalom(), nyom);
        return Kiir(konzol) ? 0 : 1;
    }
    if (k.html) {
        return Html(szoveg, szo, nyom, megjegyzesek, konzol);
    }
    if (!nyom.megallt.empty() || !nyom.kivetel.empty()) {
        Lepesek(cout, szoveg.Tartalom(), szo.Tartalom(), nyom, k.tomor, konzol);
        const string figyelmeztetesek = Figyelmeztetesek(nyom);
        if (!figyelmeztetesek.empty()) {
            cout << '\n' << Irva(konzol, figyelmeztetesek);
        }
        const string kimenet = ProgramKimenete(nyom, konzol);
        if (!kimenet.empty()) {
            cout << '\n' << kimenet;
        }
        cout.flush();
        cerr << Irva(konzol, Leallas(nyom)) << '\n';
        return 1;
    }
    for (const string& megjegyzes : megjegyzesek) {
        cout << megjegyzes << '\n';
    }
    if (!megjegyzesek.empty()) {
        cout << '\n';
    }
    Lepesek(cout, szoveg.Tartalom(), szo.Tartalom(), nyom, k.tomor, konzol);
    Osszegzes(cout, szoveg.Tartalom(), szo.Tartalom(), nyom, konzol);
    return Kiir(konzol) ? 0 : 1;
}
