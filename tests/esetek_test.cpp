// The companion on learners' whole files, as golden cases: each folder of
// tests/esetek/ holds a main.cpp as a learner wrote it (the build makes the
// companion lepesenkent_<folder> on it) and, for each input <name>.t2.txt,
// what the companion prints on it (<name>.ki), run with the options in
// <name>.parancs (none there: -t). The outputs are compared whole. After a
// change that is meant to change them, tests/esetek/frissit.cmake writes
// them again, for review in the diff.
#include "segito.h"
#include "utak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using teszt::fs::path;

struct GoldenCase {
    std::string name; // <folder>_<input>, as GoogleTest names it
    std::string eset;
    std::string bemenet;
};

std::vector<GoldenCase> Esetek()
{
    std::vector<GoldenCase> ki;
    const path mappa(teszt::utak::kEsetek);
    std::error_code hiba;
    for (const auto& eset : teszt::fs::directory_iterator(mappa, hiba)) {
        if (!teszt::fs::exists(eset.path() / "main.cpp")) {
            continue;
        }
        for (const auto& fajl : teszt::fs::directory_iterator(eset.path())) {
            const std::string nev = fajl.path().filename().string();
            const std::string vege = ".t2.txt";
            if (nev.size() > vege.size() &&
                nev.compare(nev.size() - vege.size(), vege.size(), vege) == 0) {
                const std::string bemenet = nev.substr(0, nev.size() - vege.size());
                const std::string e = eset.path().filename().string();
                std::string nev_teszt = e;
                nev_teszt += "_";
                nev_teszt += bemenet;
                ki.push_back({nev_teszt, e, bemenet});
            }
        }
    }
    std::sort(ki.begin(), ki.end(),
              [](const GoldenCase& a, const GoldenCase& b) { return a.name < b.name; });
    return ki;
}

// A build that leaves out the companion on learners' edits runs none of
// them: what runs one is left out too.
#ifdef SZOKERESO_TANULOK
std::string Olvas(const path& p)
{
    std::ifstream be(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
}

// What the companion printed, as the golden file holds it: its output with
// LF line ends, then its error output and exit status where there are any.
// The test's own folder is named {mappa}, as the system writes it (under
// Wine, Z:\...).
std::string Atirat(const teszt::RunResult& r, const path& dir)
{
    const auto egyseges = [&dir](std::string t) {
        t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
        std::string windowsos = "Z:" + dir.string();
        std::replace(windowsos.begin(), windowsos.end(), '/', '\\');
        for (const std::string& ut : {dir.string(), windowsos}) {
            for (std::size_t hol = t.find(ut); hol != std::string::npos; hol = t.find(ut, hol)) {
                t.replace(hol, ut.size(), "{mappa}");
                // A file in it, as a path of this system names it.
                hol += std::string("{mappa}").size();
                if (hol < t.size() && t[hol] == '\\') {
                    t[hol] = '/';
                }
            }
        }
        return t;
    };
    std::string ki = egyseges(r.out);
    if (!r.err.empty()) {
        ki += "--- hibakimenet ---\n" + egyseges(r.err);
    }
    if (r.status != 0) {
        ki += "--- kilepesi kod: " + std::to_string(r.status) + " ---\n";
    }
    return ki;
}
#endif

class GoldenCaseTest : public testing::TestWithParam<GoldenCase> {
protected:
    teszt::TempDir dir_;
};

TEST_P(GoldenCaseTest, AsTheCompanionTracesIt)
{
#ifndef SZOKERESO_TANULOK
    GTEST_SKIP() << "this build leaves out the companion on learners' edits "
                    "(SZOKERESO_TANULOK=OFF)";
#else
    const GoldenCase& c = GetParam();
    const path program = teszt::fs::absolute(path(teszt::utak::kValtozatok) /
                                             ("lepesenkent_" + c.eset + SZOKERESO_EXE));
    const path eset = path(teszt::utak::kEsetek) / c.eset;
    teszt::WriteFile(dir_.path() / "t2.txt", Olvas(eset / (c.bemenet + ".t2.txt")));
    teszt::RunOptions options;
    options.args = "-t";
    if (teszt::fs::exists(eset / (c.bemenet + ".parancs"))) {
        options.args = Olvas(eset / (c.bemenet + ".parancs"));
        options.args.erase(options.args.find_last_not_of("\r\n") + 1);
    }
    const std::string got = Atirat(RunProgram(program, dir_.path(), options), dir_.path());
    const path arany = eset / (c.bemenet + ".ki");
    const char* const frissit = std::getenv("SZOKERESO_ESETEK_FRISSIT");
    if (frissit != nullptr && std::string(frissit) == "1") {
        teszt::WriteFile(arany, got);
        return;
    }
    ASSERT_TRUE(teszt::fs::exists(arany))
        << arany << " is missing: cmake -P tests/esetek/frissit.cmake writes it";
    EXPECT_EQ(got, Olvas(arany));
#endif
}

INSTANTIATE_TEST_SUITE_P(Esetek, GoldenCaseTest, testing::ValuesIn(Esetek()), teszt::CaseName());

} // namespace
