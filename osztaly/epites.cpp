/*
 * Builds a pupil's program in two forms by running outside tools through Futtat. Program compiles
 * main.cpp with the project's helper files and sums up the outcome in a Forditas, with ElsoHiba
 * picking the error to quote. Kovetett generates a traced copy and links it with objects and
 * libraries the project has already built. Both take their paths from Beallitasok, a table of
 * key=value lines, which must therefore be loaded first. A failed tool run comes back as a value:
 * a filled Forditas or an empty path.
 */
#include "epites.h"

#include <fstream>
#include <sstream>

namespace osztaly {

namespace {

Korlatok ForditasKorlatai()
{
    Korlatok k;
    k.masodperc = 300;
    k.kimenet = 4ULL * 1024 * 1024;
    // The product is 4294967296, too large for a 32-bit int; the ULL on the first factor makes the
    // whole multiplication 64-bit.
    k.memoria = 4ULL * 1024 * 1024 * 1024;
    return k;
}

// Splits t at each jel and drops empty pieces, so "a;;b" gives a and b, and an empty setting adds
// no empty argument to a command line. There is no quoting: a single item cannot contain jel.
std::vector<std::string> Darabok(const std::string& t, char jel)
{
    std::vector<std::string> d;
    std::stringstream be(t);
    std::string x;
    while (std::getline(be, x, jel)) {
        if (!x.empty()) {
            d.push_back(x);
        }
    }
    return d;
}

// The first line a compiler marks as an error, and its line number in
// main.cpp: "main.cpp:12:5: error: ..." (GCC, Clang) or
// "main.cpp(12): error C2065: ..." (Visual Studio). Read by splitting at the
// separators the compilers print, not by a pattern.
void ElsoHiba(const std::string& kimenet, Forditas& f)
{
    std::stringstream be(kimenet);
    std::string sor;
    std::string linker;
    while (std::getline(be, sor)) {
        // getline removes just the newline, so output with Windows line ends would leave a
        // carriage return at the end of the quoted error.
        if (!sor.empty() && sor.back() == '\r') {
            sor.pop_back();
        }
        const std::size_t hiba = sor.find("error");
        if (hiba == std::string::npos) {
            continue;
        }
        const std::size_t fajl = sor.find("main.cpp");
        if (fajl != std::string::npos && fajl < hiba &&
            sor.compare(fajl, 12, "segedfvk.cpp") != 0) {
            // 8 is the length of "main.cpp", so k lands on the separator. In "main.cpp:12:5:
            // error" the digits 1 and 2 build 12, and the second colon ends the number.
            std::size_t k = fajl + 8;
            if (k < sor.size() && (sor[k] == ':' || sor[k] == '(')) {
                ++k;
                unsigned szam = 0;
                while (k < sor.size() && sor[k] >= '0' && sor[k] <= '9') {
                    szam = szam * 10 + static_cast<unsigned>(sor[k] - '0');
                    ++k;
                }
                f.sor = szam;
                // Starting at the file name cuts off any folder the compiler printed before it.
                f.hiba = sor.substr(fajl);
                return;
            }
        }
        // The first error line without a position is kept as a fallback, but the search goes on,
        // since a later line may still name a place in main.cpp.
        if (linker.empty()) {
            linker = sor;
        }
    }
    // With no error line at all, the first line of the output is quoted. f.sor is left untouched
    // on this path, and Program chooses its sentence by it.
    f.hiba = linker.empty() ? kimenet.substr(0, kimenet.find('\n')) : linker;
}

} // namespace

Beallitasok::Beallitasok(const fs::path& fajl)
{
    std::ifstream be(fajl, std::ios::binary);
    std::string sor;
    while (std::getline(be, sor)) {
        // The split is at the first equals sign, so a value may hold more of them: STD=-std=c++17
        // gives the key STD and the value -std=c++17. A repeated key keeps its last value.
        const std::size_t hol = sor.find('=');
        if (hol != std::string::npos) {
            ertekek_[sor.substr(0, hol)] = sor.substr(hol + 1);
        }
    }
}

// An unknown key and an empty value look the same to the caller. A file that could not be opened
// leaves the table empty, so each lookup then gives an empty string.
std::string Beallitasok::Ertek(const std::string& kulcs) const
{
    const auto it = ertekek_.find(kulcs);
    return it == ertekek_.end() ? std::string() : it->second;
}

std::string Futtathato(const std::string& nev)
{
#ifdef _WIN32
    return nev + ".exe";
#else
    return nev;
#endif
}

// main.cpp must already be in mappa, because just the helper files are copied there.
Forditas Program(const Beallitasok& b, const std::string& fordito, const fs::path& mappa)
{
    const fs::path src = fs::u8path(b.Ertek("PROJEKT")) / "src";
    for (const char* fajl : {"segedfvk.cpp", "segedfvk.h"}) {
        // Overwriting makes the project's own helpers replace any that are in the folder. A failed
        // copy throws instead of returning a Forditas.
        fs::copy_file(src / fajl, mappa / fajl, fs::copy_options::overwrite_existing);
    }
    std::vector<std::string> parancs;
    // stem drops the folder and the extension, so a full path ending in cl.exe matches, while
    // clang-cl does not and gets the GCC-style command.
    const bool cl = fs::path(fordito).stem() == "cl";
    // cl's line names the .exe itself, wherever it runs.
    const std::string program = cl ? "szokereso.exe" : Futtathato("szokereso");
    if (cl) {
        parancs = {fordito,          "/nologo",  "/EHsc",       "/O2",
                   "/Fe:" + program, "main.cpp", "segedfvk.cpp"};
    } else {
        parancs = {fordito, "-O2", "-o", program, "main.cpp", "segedfvk.cpp"};
    }
    const Futas r =
        Futtat(parancs, mappa, mappa.parent_path() / "forditas", ForditasKorlatai(), false);
    Forditas f;
    // Exit code 0 alone is not enough: the program file must be there too, since the caller will
    // want to run it.
    f.sikerult =
        r.elindult && !r.idotullepes && !r.osszeomlott && r.kod == 0 && fs::exists(mappa / program);
    if (f.sikerult) {
        return f;
    }
    if (!r.elindult) {
        f.hiba = fordito + ": nem indul el";
        f.mondat = "A fordító nem indult el, ezért ezt a munkát nem lehetett ellenőrizni.";
        return f;
    }
    // Both streams are searched because cl prints its errors to standard output, GCC and Clang to
    // standard error.
    ElsoHiba(r.ki + r.hiba, f);
    f.mondat = f.sor > 0 ? "Nem fordul le: a fordító az első hibát a " + std::to_string(f.sor) +
                               ". sorban találta."
                         : "Lefordul, de nem áll össze belőle program: egy függvény hiányzik, "
                           "vagy kétszer van megírva (ezt a linker mondja).";
    return f;
}

// The order of the runs matters: the copier writes main.cpp and beagyazott.cpp, the CMake script
// writes modul.cpp, and the last command compiles all three. A step that fails ends the work with
// an empty path.
fs::path Kovetett(const Beallitasok& b, const fs::path& forras_mappa, const fs::path& mappa)
{
    fs::create_directories(mappa);
    const fs::path projekt = fs::u8path(b.Ertek("PROJEKT"));
    const fs::path lep = projekt / "lepesenkent";
    const std::string cmake = b.Ertek("CMAKE");
    const std::string cxx = b.Ertek("CXX");
    const Korlatok k = ForditasKorlatai();
    const fs::path naplo = mappa / "naplo";
    // The traced copy: the pupil's code with the recording string.
    Futas r = Futtat({b.Ertek("MASOLO"), "--forras", (forras_mappa / "main.cpp").string(),
                      "--masolat", (mappa / "main.cpp").string(), "--beagyazott",
                      (mappa / "beagyazott.cpp").string(), "--cxx", cxx, "--fajta",
                      b.Ertek("FAJTA"), "--std", b.Ertek("STD"), "--jelzok", b.Ertek("CXX_FLAGS"),
                      "--include", lep.string(), "--include", (projekt / "src").string()},
                     mappa, naplo, k, false);
    if (r.kod != 0) {
        return {};
    }
    // The page's module: without em++ the page replays the data it holds.
    r = Futtat({cmake, "-DKI=" + (mappa / "modul.cpp").string(), "-P",
                (lep / "oldal" / "modul.cmake").string()},
               mappa, naplo, k, false);
    if (r.kod != 0) {
        return {};
    }
    std::vector<std::string> parancs = {cxx};
    // cl's /Fe: makes an .exe whatever it is named.
    const std::string kimenet = b.Msvc() ? "lepesenkent.exe" : Futtathato("lepesenkent");
    if (b.Msvc()) {
        // The define renames main in the three sources compiled here, so the pupil's main becomes
        // an ordinary function and the executable's real entry point has to come from the linked
        // objects.
        parancs.insert(parancs.end(), {"/nologo", "/EHsc", "/O1", "/w", "/utf-8", b.Ertek("STD"),
                                       "/Dmain=kovetett_main", "/I" + lep.string(),
                                       "/I" + (projekt / "src").string(), "/Fe:" + kimenet});
    } else {
        parancs.insert(parancs.end(),
                       {b.Ertek("STD"), "-O1", "-w", "-Dmain=kovetett_main", "-I" + lep.string(),
                        "-I" + (projekt / "src").string(), "-o", kimenet});
    }
    // The build's own flags (a sanitizer's, libc++, -m32), which its parts
    // were compiled with and must be linked with.
    const auto hozza = [&parancs](const std::vector<std::string>& d) {
        parancs.insert(parancs.end(), d.begin(), d.end());
    };
    const std::vector<std::string> linker = Darabok(b.Ertek("LINK_FLAGS"), ' ');
    hozza(Darabok(b.Ertek("CXX_FLAGS"), ' '));
    if (!b.Msvc()) {
        hozza(linker);
    }
    // Bare names are enough, as the compiler runs in mappa, where the earlier steps put these
    // files.
    hozza({"main.cpp", "beagyazott.cpp", "modul.cpp"});
    // Objects go before libraries because many Unix linkers take from a static library just what
    // earlier inputs still need.
    hozza(Darabok(b.Ertek("OBJEKTUMOK"), ';'));
    hozza(Darabok(b.Ertek("KONYVTARAK"), ';'));
    // cl hands the linker only what follows /link (Visual Studio's build
    // gives it /machine:x64); before it cl would ignore them with a warning.
    if (b.Msvc() && !linker.empty()) {
        parancs.emplace_back("/link");
        hozza(linker);
    }
    r = Futtat(parancs, mappa, naplo, k, false);
    if (r.kod != 0 || !fs::exists(mappa / kimenet)) {
        return {};
    }
    return mappa / kimenet;
}

} // namespace osztaly
