#include "segedfvk.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <fstream>
#include <new>

// The search works with int lengths, so no line may be longer than this.
// Nor may it be longer than the string can hold: on a 32-bit build that is
// less (libstdc++ holds about 1 GiB there), and the reader keeps to both.
static const std::size_t LEGHOSSZABB_SOR = INT_MAX;

// The size of one piece, and of the file stream's buffer: larger than the
// library's default, so a long line takes fewer reads.
static const std::size_t DARAB = 65536;

// Both buffers are static, so only the pages that a read fills are ever
// mapped: a short file costs one page, where a buffer that is allocated and
// cleared would cost sixteen. The program has one thread, so one reader at a
// time uses them.
static char puffer[DARAB];
static char darab[DARAB];

namespace {

enum Sor {
    Nincs,     // no read took place: the stream had ended or failed before
    Beolvasva, // the line is in the string
    TulHosszu  // the line is longer than the search or the string takes; reading stopped there
};

} // namespace

// Where the file ends, or -1 when the stream cannot tell (a pipe). Leaves
// the stream at the start of the file.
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

// Reads one line into sor by the standard line-reading rules and drops a
// carriage return that stood right before the line feed, so a file saved on
// Windows reads the same everywhere. A stream that is no longer good reads
// nothing and leaves sor as it was. atvett counts every byte the line took
// from the file; meret is the file's size, or -1.
static Sor SortOlvas(std::istream& f, string& sor, std::streamoff& atvett, std::streamoff meret)
{
    if (!f.good()) {
        return Nincs;
    }
    sor.clear();
    // The string never grows past this, so it never has to throw
    // length_error: a line that does not fit is refused before it is stored.
    const std::size_t leghosszabb = std::min(LEGHOSSZABB_SOR, sor.max_size());
    bool tovabb = true;
    bool tulhosszu = false;
    while (tovabb && !tulhosszu) {
        // At most one byte more than still fits, so reading stops as soon as
        // the line is sure to be too long.
        const std::size_t hely = std::min(DARAB, leghosszabb - sor.size() + 2);
        f.getline(darab, static_cast<std::streamsize>(hely));
        const std::streamsize olvasott = f.gcount();
        atvett += olvasott;
        // The line feed was taken, and counted, but not stored.
        const bool sorvege = f.good();
        // Failed alone: the piece filled up before the line ended.
        tovabb = f.rdstate() == std::ios::failbit;
        const std::size_t uj = static_cast<std::size_t>(sorvege ? olvasott - 1 : olvasott);
        // getline looks for the line feed even once the piece is full, so a
        // carriage return before it comes in the same piece. It is dropped
        // before it is stored, so a line that just fits still fits with it.
        const std::size_t adat = sorvege && uj > 0 && darab[uj - 1] == '\r' ? uj - 1 : uj;
        tulhosszu = adat > leghosszabb - sor.size();
        // A line longer than one piece gets room for the rest of the file at
        // once, so its string does not grow, and copy itself, step by step.
        // Where the size is unknown, its room doubles from one piece on.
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

// The name is taken by value: the reader works on its own copy.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool AdatokFajlbol(string fname, string& szoveg, string& szo) // cppcheck-suppress passedByValue
{
    std::ifstream f;
    // Must come before open() to take effect.
    f.rdbuf()->pubsetbuf(puffer, static_cast<std::streamsize>(DARAB));
    // Binary, so every byte arrives as it is on every platform: Windows text
    // mode would also end the file at a Ctrl-Z byte. The one thing text mode
    // is wanted for, CR LF read as LF, SortOlvas does everywhere.
    f.open(fname.c_str(), std::ios::in | std::ios::binary);
    if (!f) {
        cerr << "Hibas fajlnev\n";
        return false;
    }

    // The lines go to the caller's strings only once both were read well, so
    // a failure never hands back half a file.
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
        // No memory for a line that is within the limit: too long for this
        // machine, as a line past the limit is for every machine. (Its name
        // is not at fault, so "Hibas fajlnev" would mislead.)
        elso = TulHosszu;
    }
    // An I/O error sets badbit where the library reports it. Where it takes
    // a failed read for the end of the file instead, the file ended before
    // it said it would; and a folder, which some libraries open as a file,
    // reads as empty though it does not say it is. Either way the file could
    // not be read, just as if it could not be opened.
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
    // cin is tied to cout, so each prompt shows before its read waits.
    cout << "Kerem a szoveget:\n";
    std::getline(cin, szoveg);
    cout << "Kerem a keresett szot:\n";
    cin >> szo;
}
