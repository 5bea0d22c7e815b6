#include "segedfvk.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

// The search works with int lengths, so no line may be longer than this.
static const std::size_t LEGHOSSZABB_SOR = INT_MAX;

// A line is taken in piece by piece, and at most this much of it: one byte
// more than the longest line, so a carriage return before its line feed
// still fits, and reading stops as soon as the line is sure to be too long.
static const std::size_t KORLAT = LEGHOSSZABB_SOR + 1;

// The file stream's buffer: larger than the library's default, so a long
// line takes fewer reads. In static storage, so only the pages that a read
// fills are ever mapped: a short file costs one page, where a buffer that is
// allocated and cleared would cost sixteen. The program has one thread, so
// one reader at a time uses it.
static std::array<char, std::size_t{1} << 16> puffer;

// Where each piece of a line goes on its way to the line's string; static
// for the same reason as the stream's buffer.
static std::array<char, std::size_t{1} << 16> darab;

enum class Sor {
    Nincs,     // no read took place: the stream had ended or failed before
    Beolvasva, // the line is in the string
    TulHosszu, // the line is longer than LEGHOSSZABB_SOR; reading stopped there
};

// The file's size, or 0 when that cannot be known (a pipe, a device). Only a
// hint for the size of a long line.
static std::uintmax_t Meret(const string& fname)
{
    std::error_code hiba;
    const auto meret = std::filesystem::file_size(fname, hiba);
    return hiba ? 0 : meret;
}

// Reads one line into sor by the standard line-reading rules and drops a
// carriage return that stood right before the line feed, so a file saved on
// Windows reads the same everywhere. A stream that is no longer good reads
// nothing and leaves sor as it was. hatra is what is left of the file, and
// goes down by what this line took.
static Sor SortOlvas(std::istream& f, string& sor, std::uintmax_t& hatra)
{
    if (!f.good()) {
        return Sor::Nincs;
    }
    sor.clear();
    bool tovabb = true;
    bool tulhosszu = false;
    bool sorvege = false; // the line ended at a line feed, not at the end of file
    while (tovabb && !tulhosszu) {
        const std::size_t hely = std::min(darab.size(), KORLAT - sor.size() + 1);
        f.getline(darab.data(), static_cast<std::streamsize>(hely));
        const auto olvasott = static_cast<std::size_t>(f.gcount());
        hatra -= std::min<std::uintmax_t>(hatra, olvasott);
        sorvege = f.good(); // the line feed was taken, and counted, but not stored
        // Failed alone: the piece filled up before the line ended.
        tovabb = f.rdstate() == std::ios::failbit;
        const std::size_t uj = sorvege ? olvasott - 1 : olvasott;
        // A line longer than one piece gets room for the rest of the file at
        // once, so its string does not grow, and copy itself, step by step.
        // Where the size is unknown, its room doubles from one piece up to
        // KORLAT: both are powers of two, so it never goes past.
        const std::size_t kell = sor.size() + uj;
        if (tovabb && kell > sor.capacity()) {
            const std::uintmax_t cel =
                hatra > 0 ? kell + hatra : std::max(darab.size(), 2 * sor.capacity());
            sor.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(KORLAT, cel)));
        }
        sor.append(darab.data(), uj);
        if (tovabb) {
            tulhosszu = sor.size() > LEGHOSSZABB_SOR;
            f.clear();
        }
    }
    if (sorvege && !sor.empty() && sor.back() == '\r') {
        sor.pop_back();
    }
    return tulhosszu || sor.size() > LEGHOSSZABB_SOR ? Sor::TulHosszu : Sor::Beolvasva;
}

// The name is taken by value: the reader works on its own copy.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
bool AdatokFajlbol(string fname, string& szoveg, string& szo)
{
    std::ifstream f;
    // Must come before open() to take effect.
    f.rdbuf()->pubsetbuf(puffer.data(), static_cast<std::streamsize>(puffer.size()));
    // Binary, so every byte arrives as it is on every platform: Windows text
    // mode would also end the file at a Ctrl-Z byte. The one thing text mode
    // is wanted for, CR LF read as LF, SortOlvas does everywhere.
    f.open(fname, std::ios::in | std::ios::binary);
    // Some standard libraries open a folder as a file, which then reads as
    // an empty one.
    std::error_code hiba;
    if (!f || std::filesystem::is_directory(fname, hiba)) {
        cerr << "Hibas fajlnev\n";
        return false;
    }

    // The lines go to the caller's strings only once both were read well, so
    // a failure never hands back half a file.
    string sor1;
    string sor2;
    std::uintmax_t hatra = Meret(fname);
    Sor elso = Sor::Nincs;
    Sor masodik = Sor::Nincs;
    try {
        elso = SortOlvas(f, sor1, hatra);
        if (elso != Sor::TulHosszu) {
            masodik = SortOlvas(f, sor2, hatra);
        }
    } catch (const std::bad_alloc&) {
        // No memory for a line that is within the limit: too long for this
        // machine, as a line past the limit is for every machine. (Its name
        // is not at fault, so "Hibas fajlnev" would mislead.)
        elso = Sor::TulHosszu;
    }
    // An I/O error sets badbit: the file could not be read, just as if it
    // could not be opened.
    if (f.bad()) {
        cerr << "Hibas fajlnev\n";
        return false;
    }
    if (elso == Sor::TulHosszu || masodik == Sor::TulHosszu) {
        cerr << "Tul hosszu sor\n";
        return false;
    }
    f.close();

    if (elso == Sor::Beolvasva) {
        szoveg.swap(sor1);
    }
    if (masodik == Sor::Beolvasva) {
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
