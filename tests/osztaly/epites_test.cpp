// The class check's build of a pupil's file with Visual Studio's cl, as a
// teacher in a Developer Command Prompt has it: the very command line that
// osztaly/epites.cpp gives cl, carried out here by the Visual Studio
// stand-in (tests/osztaly/cl over ../shared/msvc/build), and the .exe it
// makes run under Wine. Where the stand-in or its tools are missing, the
// tests skip and say which.
#include "epites.h"
#include "segito.h"
#include "utak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using osztaly::Beallitasok;
using osztaly::Forditas;
using osztaly::Futas;
using osztaly::Futtat;
using osztaly::Korlatok;
using teszt::ReadFile;
using teszt::TempDir;
using teszt::WriteFile;
namespace fs = std::filesystem;

const fs::path kForras = teszt::utak::kForras;
const fs::path kCl = kForras / "tests" / "osztaly" / "cl";
const fs::path kWine = kForras / "cmake" / "wine";

// No cap on memory: Wine reserves more address space than any cap would let
// through.
Korlatok Boven()
{
    Korlatok k;
    k.masodperc = 400;
    k.kimenet = 4ULL * 1024 * 1024;
    k.memoria = std::numeric_limits<std::uintmax_t>::max();
    return k;
}

struct Tanulo {
    std::string name;
    std::string fajl;   // in the test class, tests/osztaly/osztaly
    bool lefordul;      // Forditas::sikerult
    unsigned sor;       // the first error's line, where it does not build
    std::string valasz; // its answer on the alma case, where it builds
};

void PrintTo(const Tanulo& t, std::ostream* os)
{
    *os << t.name;
}

// The test's own Wine prefix made and its server started, or stopped; not
// through the runner, whose caps on a file's size a new prefix exceeds.
void Wine(const std::string& mit)
{
    const std::string parancs = "'" + kWine.string() + "' " + mit + " '" +
                                std::string(teszt::utak::kOsztalyWinePrefix) + "'";
    ASSERT_EQ(std::system(parancs.c_str()), 0) << parancs; // NOLINT(cert-env33-c): the test's own
}

// What this machine lacks for the stand-in, or empty (asked of tests/osztaly/cl).
std::string Hiany()
{
    const TempDir tmp;
    return Futtat({kCl.string(), "--hianyzik"}, tmp.path(), tmp.path() / "cl", Boven(), false).ki;
}

// A pupil's file built as the class check builds it with --fordito cl.
class ClForditas : public testing::TestWithParam<Tanulo> {
protected:
    static void SetUpTestSuite()
    {
        hiany_ = new std::string(Hiany());
        if (hiany_->empty()) {
            Wine("start");
        }
    }

    static void TearDownTestSuite()
    {
        if (hiany_->empty()) {
            Wine("stop");
        }
        delete hiany_;
        hiany_ = nullptr;
    }

    void SetUp() override
    {
        if (!hiany_->empty()) {
            GTEST_SKIP() << *hiany_;
        }
        WriteFile(tmp_.path() / "osztaly.utak", "PROJEKT=" + kForras.string() + "\n");
        fs::create_directories(program());
        fs::copy_file(kForras / "tests" / "osztaly" / "osztaly" / fs::u8path(GetParam().fajl),
                      program() / "main.cpp");
    }

    [[nodiscard]] fs::path program() const { return tmp_.path() / "program"; }

    // The built .exe under Wine, in a folder holding only its t2.txt.
    [[nodiscard]] Futas Fut(const std::string& t2) const
    {
        const fs::path eset = tmp_.path() / "eset";
        fs::create_directories(eset);
        WriteFile(eset / "t2.txt", t2);
        return Futtat({kWine.string(), "run", teszt::utak::kOsztalyWinePrefix,
                       (program() / "szokereso.exe").string()},
                      eset, tmp_.path() / "kimenet", Boven(), false);
    }

    [[nodiscard]] Beallitasok Utak() const { return Beallitasok(tmp_.path() / "osztaly.utak"); }

    // Built: no error said, and the .exe answers as the pupil's code does.
    void Valaszol(const Forditas& f, const Tanulo& t) const
    {
        EXPECT_EQ(f.hiba, "");
        const Futas r = Fut("Az alma nem esik messze a fajatol.\nalma\n");
        EXPECT_EQ(r.kod, 0) << r.hiba;
        EXPECT_EQ(r.ki, t.valasz);
    }

    // Not built: the first error in cl's form, main.cpp(line) (clang-cl adds
    // the column), and no .exe.
    void NemFordul(const Forditas& f, const Tanulo& t) const
    {
        EXPECT_EQ(f.hiba.rfind("main.cpp(" + std::to_string(t.sor), 0), 0U) << f.hiba;
        EXPECT_FALSE(fs::exists(program() / "szokereso.exe"));
    }

private:
    static std::string* hiany_;
    TempDir tmp_;
};

std::string* ClForditas::hiany_ = nullptr;

TEST_P(ClForditas, AsTheClassCheckBuildsIt)
{
    const Tanulo& t = GetParam();
    const Forditas f = osztaly::Program(Utak(), kCl.string(), program());
    EXPECT_EQ(f.sikerult, t.lefordul) << f.hiba;
    EXPECT_EQ(f.sor, t.sor) << f.hiba;
    if (t.lefordul) {
        Valaszol(f, t);
    } else {
        NemFordul(f, t);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tanulok, ClForditas,
    testing::Values(Tanulo{"Right", "Kovács Éva.cpp", true, 0, "benne van\r\n"},
                    Tanulo{"PrintsMore", "Takács Levente.cpp", true, 0,
                           "benne van\r\nhossz: 34\r\n"},
                    Tanulo{"DoesNotCompile", "Balogh Máté.cpp", false, 26, ""}),
    teszt::CaseName());

// The companion's parts as a Visual Studio build of the project compiles
// them: the sources its targets hold (listed by the build), the page's
// template as this build made it, and the calls the stand-in's runtime
// lacks, as .ci/modes links them.
std::vector<fs::path> Reszek()
{
    std::vector<fs::path> ki = {teszt::utak::kOsztalySablon};
    std::istringstream sorok(ReadFile(teszt::utak::kLepesenkentReszek));
    for (std::string sor; std::getline(sorok, sor);) {
        if (!sor.empty()) {
            ki.push_back(kForras / sor);
        }
    }
    ki.push_back(kForras / ".ci" / "msvc" / "standin_fs.cpp");
    return ki;
}

// A pupil's traced copy and its companion built as the class check builds
// them where the project was built with Visual Studio: the companion's parts
// compiled once by cl, the pupil's copy compiled and linked with them by the
// cl line of osztaly/epites.cpp. Its account of the pupil's scan is held
// against the companion built by this build's own compiler.
class ClKovetett : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        hiany_ = new std::string(Hiany());
        if (!hiany_->empty()) {
            return;
        }
        Wine("start");
        reszek_ = new TempDir;
        std::string objektumok;
        const std::vector<fs::path> forrasok = Reszek();
        for (const fs::path& forras : forrasok) {
            const fs::path obj = reszek_->path() / (forras.stem().string() + ".obj");
            const Futas r =
                Futtat({kCl.string(), "/nologo", "/c", "/EHsc", "/O2", "-std:c++17",
                        "/I" + (kForras / "lepesenkent").string(),
                        "/I" + (kForras / "src").string(), "/Fo:" + obj.string(), forras.string()},
                       reszek_->path(), reszek_->path() / "naplo", Boven(), false);
            ASSERT_EQ(r.kod, 0) << forras << ": " << r.ki << r.hiba;
            objektumok += (objektumok.empty() ? "" : ";") + obj.string();
        }
        // What a Visual Studio build writes beside the tool; the rest as this
        // build has it.
        const Beallitasok sajat(teszt::utak::kOsztalyUtak);
        std::string utak;
        for (const char* kulcs : {"PROJEKT", "CMAKE", "MASOLO"}) {
            utak += std::string(kulcs) + "=" + sajat.Ertek(kulcs) + "\n";
        }
        utak += "CXX=" + kCl.string() +
                "\nFAJTA=MSVC\nSTD=-std:c++17\n"
                "CXX_FLAGS=/DWIN32 /D_WINDOWS /GR /EHsc\nLINK_FLAGS=/machine:x64\n"
                "OBJEKTUMOK=" +
                objektumok + "\nKONYVTARAK=\n";
        WriteFile(reszek_->path() / "osztaly.utak", utak);
    }

    static void TearDownTestSuite()
    {
        if (hiany_->empty()) {
            Wine("stop");
        }
        delete reszek_;
        reszek_ = nullptr;
        delete hiany_;
        hiany_ = nullptr;
    }

    void SetUp() override
    {
        if (!hiany_->empty()) {
            GTEST_SKIP() << *hiany_;
        }
        ASSERT_NE(reszek_, nullptr) << "the companion's parts did not compile with cl";
    }

    // The companion's summary of the scan on t2 (a CR LF line end read as
    // the Windows build writes it).
    [[nodiscard]] std::string Osszegzes(const std::vector<std::string>& kovetett,
                                        const std::string& t2) const
    {
        const fs::path eset = tmp_.path() / "eset";
        fs::create_directories(eset);
        WriteFile(eset / "t2.txt", t2);
        std::vector<std::string> parancs = kovetett;
        parancs.emplace_back("--osszegzes");
        const Futas r = Futtat(parancs, eset, tmp_.path() / "kimenet", Boven(), false);
        EXPECT_EQ(r.kod, 0) << r.hiba;
        std::string ki;
        for (const char c : r.ki) {
            if (c != '\r') {
                ki += c;
            }
        }
        return ki;
    }

    static std::string* hiany_;
    static TempDir* reszek_;
    TempDir tmp_;
};

std::string* ClKovetett::hiany_ = nullptr;
TempDir* ClKovetett::reszek_ = nullptr;

TEST_F(ClKovetett, CompanionOfAPupilSaysAsTheBuildsOwn)
{
    const fs::path forras = tmp_.path() / "forras";
    fs::create_directories(forras);
    fs::copy_file(kForras / "tests" / "osztaly" / "osztaly" / fs::u8path("Kiss Dóra.cpp"),
                  forras / "main.cpp");
    const fs::path cl = osztaly::Kovetett(Beallitasok(reszek_->path() / "osztaly.utak"), forras,
                                          tmp_.path() / "cl");
    ASSERT_FALSE(cl.empty()) << ReadFile(tmp_.path() / "cl" / "naplo.ki");
    EXPECT_EQ(cl.filename(), "lepesenkent.exe");
    const fs::path sajat =
        osztaly::Kovetett(Beallitasok(teszt::utak::kOsztalyUtak), forras, tmp_.path() / "sajat");
    ASSERT_FALSE(sajat.empty());
    for (const std::string t2 : {"aaab\naab\n", "Az alma nem esik messze a fajatol.\nalma\n"}) {
        const std::string vart = Osszegzes({sajat.string()}, t2);
        EXPECT_NE(vart.find("elteres="), std::string::npos) << vart;
        EXPECT_EQ(
            Osszegzes({kWine.string(), "run", teszt::utak::kOsztalyWinePrefix, cl.string()}, t2),
            vart)
            << t2;
    }
}

} // namespace
