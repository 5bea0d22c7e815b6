/*
 * Supplies the inputs a search program is tried on and judges what a run of it did. Esetek joins
 * the example folders on disk to the cases made in code, Elokeszit lays one case out in a fresh
 * folder, and Osszevet holds a finished run against the expected one. Nothing is kept between
 * calls. The cases leave here with vart at its defaults, so it has to be filled before it goes to
 * Osszevet. Files are read and written as binary, so that CR LF and accented bytes stay as they
 * are.
 */
#include "esetek.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace osztaly {

namespace {

// A file that cannot be opened reads as an empty string, not as an error.
std::string Fajl(const fs::path& p)
{
    std::ifstream be(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
}

// The edges of the search the examples do not show, each a fault's trap:
// the word first and last (a bound one short), absent after a first letter
// that matches (j not set back), overlapping, as long as the text, CR LF,
// accented bytes, no t2.txt at all, and a long line where every position
// compares the whole word.
std::vector<Eset> KeszitettEsetek()
{
    std::vector<Eset> e;
    e.push_back({"eleje", std::string("alma korte szilva\nalma\n"), false, {}});
    e.push_back({"vege", std::string("alma korte szilva\nszilva\n"), false, {}});
    e.push_back({"nincs_benne", std::string("kutya macska\nlo\n"), false, {}});
    e.push_back({"kozepe_elcsuszva", std::string("xyzab\nzz\n"), false, {}});
    // At position 0 "abab" matches and the fifth letter fails; the word starts at position 2,
    // inside the part already matched, so a search that jumps past that part misses it.
    e.push_back({"atfedo", std::string("abababc\nababc\n"), false, {}});
    e.push_back({"egyforma_hossz", std::string("nap\nnap\n"), false, {}});
    e.push_back({"ures_szo_ures_szoveg", std::string("\n\n"), false, {}});
    e.push_back({"crlf_nincs", std::string("alma korte\r\nkortex\r\n"), false, {}});
    e.push_back({"ekezetes_kozepen",
                 std::string("\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91 "
                             "t\xC3\xBCk\xC3\xB6rf\xC3\xBAr\xC3\xB3g\xC3\xA9p\n"
                             "t\xC3\xBCk\xC3\xB6rf\n"),
                 false,
                 {}});
    e.push_back({"nincs_t2", std::nullopt, false, {}});
    // 4000 a's and 49 a's and a b: (n - m + 1) * m = 3951 * 50 comparisons.
    e.push_back({"hosszu_legrosszabb",
                 std::string(4000, 'a') + "\n" + std::string(49, 'a') + "b\n",
                 true,
                 {}});
    return e;
}

// Splits at LF and drops one CR before it, so "a\r\nb" and "a\nb\n" both give a and b. A final
// line end adds no empty line, but "\n" alone is one empty line.
std::vector<std::string> Sorok(const std::string& t)
{
    std::vector<std::string> sorok;
    std::size_t eleje = 0;
    while (eleje < t.size()) {
        std::size_t vege = t.find('\n', eleje);
        if (vege == std::string::npos) {
            vege = t.size();
        }
        std::string sor = t.substr(eleje, vege - eleje);
        if (!sor.empty() && sor.back() == '\r') {
            sor.pop_back();
        }
        sorok.push_back(sor);
        eleje = vege + 1;
    }
    return sorok;
}

// The whole line must match, capitals included: a verdict with a prompt or a space on its line
// does not count.
bool Valasz(const std::string& sor)
{
    return sor == "benne van" || sor == "Nincs benne";
}

} // namespace

std::vector<Eset> Esetek(const fs::path& peldak)
{
    std::vector<Eset> e;
    std::vector<fs::path> mappak;
    for (const fs::directory_entry& d : fs::directory_iterator(peldak)) {
        if (d.is_directory() && fs::exists(d.path() / "t2.txt")) {
            mappak.push_back(d.path());
        }
    }
    // A directory iterator gives no fixed order; sorting keeps the cases the same from run to run.
    std::sort(mappak.begin(), mappak.end());
    std::vector<Eset> keszitett = KeszitettEsetek();
    e.reserve(mappak.size() + keszitett.size());
    std::transform(mappak.begin(), mappak.end(), std::back_inserter(e), [](const fs::path& m) {
        return Eset{m.filename().string(), Fajl(m / "t2.txt"), false, {}};
    });
    e.insert(e.end(), std::make_move_iterator(keszitett.begin()),
             std::make_move_iterator(keszitett.end()));
    return e;
}

void Elokeszit(const Eset& eset, const fs::path& mappa)
{
    // Whatever mappa held is deleted, so no t2.txt of an earlier case is left for one that has
    // none. An error here is ignored, while create_directories throws.
    std::error_code hiba;
    fs::remove_all(mappa, hiba);
    fs::create_directories(mappa);
    if (eset.t2) {
        std::ofstream ki(mappa / "t2.txt", std::ios::binary);
        ki << *eset.t2;
    }
}

std::string Osszevet(const Futas& vart, const Futas& kapott)
{
    // The first test that applies names the fault, so a run both stopped at the time limit and
    // over the output cap is said not to stop.
    if (!kapott.elindult) {
        return "nem indult el";
    }
    if (kapott.idotullepes) {
        return "nem áll meg";
    }
    if (kapott.tul_sok) {
        return "vég nélkül ír";
    }
    if (kapott.osszeomlott) {
        return "összeomlik";
    }
    const std::vector<std::string> v = Sorok(vart.ki);
    const std::vector<std::string> k = Sorok(kapott.ki);
    // An error expected: no verdict, the message on the error output, exit 1.
    if (v.empty()) {
        if (!k.empty()) {
            return "hiba helyett választ ír";
        }
        if (kapott.kod != vart.kod) {
            return "rossz kilépési kód (" + std::to_string(kapott.kod) + ")";
        }
        // Only the first line of the expected message is looked for, anywhere in the error output.
        if (kapott.hiba.find(vart.hiba.substr(0, vart.hiba.find('\n'))) == std::string::npos) {
            return "nem írja ki: " + vart.hiba.substr(0, vart.hiba.find('\n'));
        }
        return "";
    }
    const bool van_valasz = std::any_of(k.begin(), k.end(), Valasz);
    if (!van_valasz) {
        return "nincs válasz";
    }
    // The last expected line is the right verdict. Where "benne van" is due, "Nincs benne" alone
    // is a wrong answer, but both together count as writing too much.
    const bool jo_valasz = std::find(k.begin(), k.end(), v.back()) != k.end();
    const bool rossz_valasz = std::any_of(
        k.begin(), k.end(), [&](const std::string& s) { return Valasz(s) && s != v.back(); });
    if (rossz_valasz && !jo_valasz) {
        return "rossz válasz";
    }
    // Beyond the verdicts only the number of lines is compared, not their text.
    if (k.size() != v.size() || rossz_valasz) {
        return "többet ír ki a válasznál";
    }
    if (kapott.kod != vart.kod) {
        return "rossz kilépési kód (" + std::to_string(kapott.kod) + ")";
    }
    return "";
}

} // namespace osztaly
