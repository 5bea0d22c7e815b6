// The library calls that compare for the code (==, compare, find,
// strncmp ...): their comparisons counted, each named by its kind and line.
#include "rogzito.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace kovetes {

using namespace belso;

namespace {

// Pairs of bytes compared from the start of a and b, n at most: up to and
// including the first that differs; and whether none did.
std::pair<std::int64_t, bool> Parok(const char* a, const char* b, std::size_t n)
{
    for (std::size_t k = 0; k < n; ++k) {
        if (a[k] != b[k]) {
            return {static_cast<std::int64_t>(k) + 1, false};
        }
    }
    return {static_cast<std::int64_t>(n), true};
}

// The bytes of keszlet compared with b in turn, up to and including the
// first that is b; and whether one was.
std::pair<std::int64_t, bool> Halmazban(char b, std::string_view keszlet)
{
    const std::size_t hol = keszlet.find(b);
    if (hol == std::string_view::npos) {
        return {static_cast<std::int64_t>(keszlet.size()), false};
    }
    return {static_cast<std::int64_t>(hol) + 1, true};
}

} // namespace

// A library call on line sor that compared c pairs of bytes for the code
// (none: substr): named once a kind and line, where a position is open
// with it, and its comparisons counted there and in all.
void belso::Konyvtari(Konyvtar mi, std::int64_t c, unsigned sor)
{
    Anyagiasit();
    gyors.szabad = false;
    r.nyom.konyvtari += c;
    gyors.osszes += c;
    if (r.nyitva) {
        r.konyvtari += c;
        r.konyvtar_hasonlit = r.konyvtar_hasonlit || !CsakMasol(mi);
    }
    auto& lista = r.nyitva ? r.konyvtar : r.nyom.konyvtar_kivul;
    const bool volt = std::any_of(lista.begin(), lista.end(), [&](const KonyvtarHivasa& x) {
        return x.mi == mi && x.sor == sor;
    });
    const std::size_t legfeljebb = 4;
    if (!volt && lista.size() < legfeljebb) {
        lista.push_back({mi, sor});
    }
}

void KonyvtarHivas(Konyvtar mi, const KovetettSzoveg* /*a*/, const std::string* /*b*/, unsigned sor)
{
    if (!gyors.fut) {
        return;
    }
    if (LatatlanulOlvas(mi)) {
        const std::size_t legfeljebb = 4;
        r.nyom.rejtett = true;
        auto& lista = r.nyom.lathatatlan;
        const bool volt = std::any_of(lista.begin(), lista.end(),
                                      [sor](const KonyvtarHivasa& x) { return x.sor == sor; });
        if (!volt && lista.size() < legfeljebb) {
            lista.push_back({mi, sor});
        }
        return;
    }
    // Anything else that does not say what it compares (substr, <<)
    // compares nothing.
    Konyvtari(mi, 0, sor);
}

void Egyenloseg(std::string_view a, std::string_view b, unsigned sor)
{
    if (gyors.fut) {
        // Strings of other lengths are told apart by their sizes alone.
        Konyvtari(Konyvtar::Egyenlo,
                  a.size() == b.size() ? Parok(a.data(), b.data(), a.size()).first : 0, sor);
    }
}

void Sorrend(Konyvtar mi, std::string_view a, std::string_view b, unsigned sor)
{
    if (gyors.fut) {
        Konyvtari(mi, Parok(a.data(), b.data(), std::min(a.size(), b.size())).first, sor);
    }
}

void Kereses(std::string_view hol, std::string_view mit, std::size_t tol, bool vissza, unsigned sor)
{
    if (!gyors.fut) {
        return;
    }
    std::int64_t c = 0;
    if (mit.size() <= hol.size()) {
        const std::size_t utolso = hol.size() - mit.size();
        // Each place from tol on (rfind: from tol back), until the word is there.
        std::size_t k = vissza ? std::min(tol, utolso) : tol;
        while (k <= utolso) {
            const auto [db, egyezik] = Parok(hol.data() + k, mit.data(), mit.size());
            c += db;
            if (egyezik || (vissza && k == 0)) {
                break;
            }
            if (vissza) {
                --k;
            } else {
                ++k;
            }
        }
    }
    Konyvtari(Konyvtar::Find, c, sor);
}

void KeszletKereses(Konyvtar mi, std::string_view hol, std::string_view keszlet, std::size_t tol,
                    unsigned sor)
{
    if (!gyors.fut) {
        return;
    }
    const bool vissza = mi == Konyvtar::FindLastOf || mi == Konyvtar::FindLastNotOf;
    const bool nem = mi == Konyvtar::FindFirstNotOf || mi == Konyvtar::FindLastNotOf;
    std::int64_t c = 0;
    if (!hol.empty() && (vissza || tol < hol.size())) {
        // Each byte in turn, from tol on (or back), until it is the answer:
        // the first in the set, or the first that is in none of it.
        std::size_t k = vissza ? std::min(tol, hol.size() - 1) : tol;
        while (true) {
            const auto [db, benne] = Halmazban(hol[k], keszlet);
            c += db;
            const bool utolso = vissza ? k == 0 : k + 1 == hol.size();
            if (benne != nem || utolso) {
                break;
            }
            k = vissza ? k - 1 : k + 1;
        }
    }
    Konyvtari(mi, c, sor);
}

void CHasonlitas(const void* a, const void* b, std::size_t n, bool nullaig, unsigned sor)
{
    if (!gyors.fut) {
        return;
    }
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    std::int64_t c = 0;
    for (std::size_t k = 0; k < n; ++k) {
        ++c;
        if (x[k] != y[k] || (nullaig && x[k] == 0)) {
            break;
        }
    }
    Konyvtari(nullaig ? Konyvtar::Strncmp : Konyvtar::Memcmp, c, sor);
}

unsigned Sora(const KovetettSzoveg& a, const KovetettSzoveg* b)
{
    return a.forrassor != 0 ? a.forrassor : b != nullptr ? b->forrassor : 0;
}

} // namespace kovetes
