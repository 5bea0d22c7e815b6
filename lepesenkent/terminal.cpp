#include "terminal.h"

#ifdef _WIN32
#include "nem_tekerheto.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <streambuf>

// The calls of kernel32 it makes, declared by hand: the MSVC-mode build of
// .ci/modes compiles with Wine's headers, whose windows.h clashes with
// clang-cl's builtins (as .ci/msvc/standin_fs.cpp says).
extern "C" {
__declspec(dllimport) void* __stdcall GetStdHandle(unsigned long);
__declspec(dllimport) unsigned long __stdcall GetFileType(void*);
__declspec(dllimport) int __stdcall GetConsoleMode(void*, unsigned long*);
__declspec(dllimport) int __stdcall MultiByteToWideChar(unsigned, unsigned long, const char*, int,
                                                        wchar_t*, int);
__declspec(dllimport) int __stdcall WriteConsoleW(void*, const void*, unsigned long, unsigned long*,
                                                  void*);
}
#else
#include <clocale>
#include <langinfo.h>
#include <string>
#endif

#ifdef _WIN32

namespace {

const unsigned long STD_OUTPUT = static_cast<unsigned long>(-11); // STD_OUTPUT_HANDLE
const unsigned long STD_ERROR = static_cast<unsigned long>(-12);  // STD_ERROR_HANDLE
const unsigned long KARAKTERES = 2;                               // FILE_TYPE_CHAR
const unsigned UTF8 = 65001;                                      // CP_UTF8

// The console behind a standard handle, or null where it is a pipe or a
// file.
void* Konzolja(unsigned long melyik)
{
    void* const h = GetStdHandle(melyik);
    unsigned long mod = 0;
    // INVALID_HANDLE_VALUE is the all-ones pointer.
    const bool konzol = h != nullptr && h != reinterpret_cast<void*>(~std::uintptr_t{0}) &&
                        GetFileType(h) == KARAKTERES && GetConsoleMode(h, &mod) != 0;
    return konzol ? h : nullptr;
}

// A stream buffer that hands a Windows console its UTF-8 bytes as UTF-16
// (WriteConsoleW): every Windows console shows that with its accents,
// whatever its code page. Bytes written in UTF-8 after SetConsoleOutputCP
// did not: Wine's console showed them in the old code page all the same,
// "Kipróbált" as "KiprÃ³bÃ¡lt".
class KonzolIro : public NemTekerheto {
public:
    explicit KonzolIro(void* konzol) : konzol_(konzol) { setp(bajtok_, bajtok_ + MERET); }

protected:
    int_type overflow(int_type c) override
    {
        if (!Kiad(false)) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override { return Kiad(true) ? 0 : -1; }

private:
    static constexpr int MERET = 4096;

    // Where the bytes [0, hossz) end in whole UTF-8 sequences: before a
    // sequence cut at the end, which waits for the rest of its bytes.
    static int Egesz(const char* b, int hossz)
    {
        for (int k = hossz - 1; k >= 0 && k >= hossz - 4; --k) {
            const auto c = static_cast<unsigned char>(b[k]);
            if ((c & 0xC0) == 0x80) {
                continue;
            }
            const int kell = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            return hossz - k < kell ? k : hossz;
        }
        return hossz;
    }

    // Writes the buffer to the console (minden: a cut sequence too, which
    // the console shows as a replacement character), and keeps the rest.
    bool Kiad(bool minden)
    {
        const auto hossz = static_cast<int>(pptr() - pbase());
        const int vege = minden ? hossz : Egesz(pbase(), hossz);
        bool jo = true;
        if (vege > 0) {
            const int db = MultiByteToWideChar(UTF8, 0, pbase(), vege, szeles_, MERET);
            int kiirt = 0;
            while (jo && kiirt < db) {
                unsigned long most = 0;
                jo = WriteConsoleW(konzol_, szeles_ + kiirt, static_cast<unsigned long>(db - kiirt),
                                   &most, nullptr) != 0 &&
                     most > 0;
                kiirt += static_cast<int>(most);
            }
            jo = jo && db > 0;
        }
        const auto marad = static_cast<std::size_t>(hossz - vege);
        std::memmove(bajtok_, bajtok_ + vege, marad);
        setp(bajtok_, bajtok_ + MERET);
        pbump(static_cast<int>(marad));
        return jo;
    }

    void* konzol_;
    char bajtok_[MERET] = {};
    wchar_t szeles_[MERET] = {};
};

} // namespace

struct Terminal::Atiras {
    KonzolIro ki;
    KonzolIro hiba;
    std::streambuf* regi_ki;
    std::streambuf* regi_hiba;

    Atiras(void* kimenet, void* hibakimenet)
        : ki(kimenet), hiba(hibakimenet), regi_ki(std::cout.rdbuf(&ki)),
          regi_hiba(std::cerr.rdbuf(&hiba))
    {
    }
    ~Atiras()
    {
        std::cout.flush();
        std::cerr.flush();
        std::cout.rdbuf(regi_ki);
        std::cerr.rdbuf(regi_hiba);
    }
    Atiras(const Atiras&) = delete;
    Atiras& operator=(const Atiras&) = delete;
    Atiras(Atiras&&) = delete;
    Atiras& operator=(Atiras&&) = delete;
};

// Standard output and error are both a console (not a pipe or a file): the
// companion writes them as UTF-16, with the accents. Where either goes
// elsewhere, both stay as they are, in bytes without accents, so that a
// file gets the same text as ever.
Terminal::Terminal()
{
    void* const ki = Konzolja(STD_OUTPUT);
    void* const hiba = Konzolja(STD_ERROR);
    konzol_.windows_konzol = ki != nullptr;
    if (ki != nullptr && hiba != nullptr) {
        atiras_ = std::make_unique<Atiras>(ki, hiba);
        konzol_.utf16_iras = true;
    }
}

Terminal::~Terminal() = default;

#else

struct Terminal::Atiras {};

// The codeset of the locale the environment names, read without keeping
// that locale: the learner's code, traced, runs in the C locale as
// szokereso does (tolower and the like would answer otherwise).
Terminal::Terminal()
{
    const char* const most = std::setlocale(LC_CTYPE, nullptr);
    const std::string eredeti = most == nullptr ? "C" : most;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        const char* const kodkeszlet = nl_langinfo(CODESET);
        konzol_.kodkeszlet = kodkeszlet == nullptr ? "" : kodkeszlet;
    }
    // The name setlocale gave back is one it takes again.
    static_cast<void>(std::setlocale(LC_CTYPE, eredeti.c_str()));
}

Terminal::~Terminal() = default;

#endif
