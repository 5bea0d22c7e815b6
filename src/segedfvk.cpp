#include "segedfvk.h"

#include <array>
#include <climits>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <new>
#include <system_error>

// The search works with int lengths, so no line may be longer than this.
static const std::size_t LEGHOSSZABB_SOR = INT_MAX;

// The file stream's buffer: larger than the library's default, so a long
// line takes fewer reads. In static storage, so only the pages that a read
// fills are ever mapped: a short file costs one page, where a buffer that is
// allocated and cleared would cost sixteen. The program has one thread, so
// one reader at a time uses it.
static std::array<char, std::size_t{1} << 16> puffer;

// Line 1 is usually the whole file, so its string gets the file's size up
// front instead of growing step by step. Only a hint: a size that cannot be
// known (a directory, a pipe) or memory that cannot be had changes nothing.
static void Foglal(const string& fname, string& sor)
{
    std::error_code hiba;
    const auto meret = std::filesystem::file_size(fname, hiba);
    if (hiba) {
        return;
    }
    try {
        sor.reserve(
            static_cast<std::size_t>(meret < LEGHOSSZABB_SOR + 1 ? meret : LEGHOSSZABB_SOR + 1));
    } catch (const std::bad_alloc&) {
        // The read itself will find out whether the line fits.
    }
}

// Reads one line into sor by the standard line-reading rules and drops a
// carriage return that stood right before the line feed, so a file saved on
// Windows reads the same everywhere. Returns whether a read took place: a
// stream that is no longer good reads nothing and leaves sor as it was.
static bool SortOlvas(std::istream& f, string& sor)
{
    if (!f.good()) {
        return false;
    }
    std::getline(f, sor);
    // Still good means the line ended in a line feed, not at the end of file.
    if (f.good() && !sor.empty() && sor.back() == '\r') {
        sor.pop_back();
    }
    return true;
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
    Foglal(fname, sor1);
    const bool van1 = SortOlvas(f, sor1);
    const bool van2 = SortOlvas(f, sor2);
    // An I/O error or running out of memory mid-line sets badbit: the file
    // could not be read, just as if it could not be opened.
    if (f.bad()) {
        cerr << "Hibas fajlnev\n";
        return false;
    }
    if (sor1.size() > LEGHOSSZABB_SOR || sor2.size() > LEGHOSSZABB_SOR) {
        cerr << "Tul hosszu sor\n";
        return false;
    }
    f.close();

    if (van1) {
        szoveg.swap(sor1);
    }
    if (van2) {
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
