#include "konzol.h"

#include <cctype>

Iras KonzolIrasa(const Konzol& konzol)
{
    if (konzol.windows_konzol) {
        return konzol.utf16_iras ? Iras::EkezetesKonzol : Iras::Konzol;
    }
    // "UTF-8" as glibc and macOS name it, "utf8" as some others do.
    std::string nev;
    for (const char c : konzol.kodkeszlet) {
        if (c != '-' && c != '_') {
            nev += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return nev == "utf8" ? Iras::EkezetesKonzol : Iras::Konzol;
}
