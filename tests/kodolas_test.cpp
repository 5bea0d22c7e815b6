// What the guides promise about the encodings Notepad saves t2.txt in, held
// against both built programs: UTF-8, with or without a byte-order mark,
// gives the answers one expects (the mark counts in n); ANSI works when the
// text and the word are in it alike; UTF-16 is unreliable: some words are
// found, others that are in the text are not. Every file is written as
// Notepad writes it: CR LF line ends, the mark first where it has one.
#include "segito.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using teszt::Line;
using teszt::RunProgram;
using teszt::TempDir;

// The Notepad choices; the word's own encoding is the text's but where said.
enum class Encoding {
    Utf8,
    Utf8Bom,
    Ansi,             // Windows-1250, what "ANSI" is on a Hungarian Windows
    AnsiTextUtf8Word, // the two lines in different encodings
    Utf16Le,
    Utf16Be,
};

// The letters of the (UTF-8) source as code points; only Latin-1 and
// Latin Extended-A letters occur here.
std::vector<std::uint16_t> CodePoints(const std::string& utf8)
{
    std::vector<std::uint16_t> out;
    for (std::size_t k = 0; k < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[k]);
        if (c < 0x80) {
            out.push_back(c);
            k += 1;
        } else {
            const auto d = static_cast<unsigned char>(utf8[k + 1]);
            out.push_back(static_cast<std::uint16_t>(((c & 0x1FU) << 6U) | (d & 0x3FU)));
            k += 2;
        }
    }
    return out;
}

// Windows-1250 has the Hungarian letters where Latin-1 has them (á is E1),
// but ő, Ő, ű and Ű, which Latin-1 lacks.
char Windows1250(std::uint16_t c)
{
    switch (c) {
    case 0x150:
        return '\xD5';
    case 0x151:
        return '\xF5';
    case 0x170:
        return '\xDB';
    case 0x171:
        return '\xFB';
    default:
        return c < 0x100 ? static_cast<char>(c) : '?';
    }
}

std::string Windows1250(const std::string& utf8)
{
    std::string out;
    for (const std::uint16_t c : CodePoints(utf8)) {
        out += Windows1250(c);
    }
    return out;
}

std::string Utf16(const std::string& utf8, bool bigEndian)
{
    std::string out;
    for (const std::uint16_t c : CodePoints(utf8)) {
        const auto hi = static_cast<char>(c >> 8U);
        const auto lo = static_cast<char>(c & 0xFFU);
        out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return out;
}

// t2.txt as Notepad saves the two lines, with or without a line break after
// the second.
std::string Saved(Encoding e, const std::string& text, const std::string& word, bool finalBreak)
{
    std::string lines = text + "\r\n" + word + (finalBreak ? "\r\n" : "");
    switch (e) {
    case Encoding::Utf8:
        return lines;
    case Encoding::Utf8Bom:
        return "\xEF\xBB\xBF" + lines;
    case Encoding::Ansi:
        return Windows1250(lines);
    case Encoding::AnsiTextUtf8Word:
        return Windows1250(text) + "\r\n" + word + (finalBreak ? "\r\n" : "");
    case Encoding::Utf16Le:
        return "\xFF\xFE" + Utf16(lines, false);
    case Encoding::Utf16Be:
        return "\xFE\xFF" + Utf16(lines, true);
    }
    return "";
}

// The text the cases search: its first word, a word after a space, a word
// right after an accented letter (ő), the last word, and the whole line.
const std::string kText = "alma erdőszél tűz körte";

// What lepesenkent says about the file before its steps.
enum class Note { None, ByteOrderMark, Utf16, Ansi };

struct EncodingCase {
    const char* name;
    Encoding encoding;
    bool finalBreak;
    std::string word; // in UTF-8 here, saved in the case's encoding
    const char* verdict;
    Note note;
    std::int64_t n; // the text's length in bytes as lepesenkent shows it
};

class EncodingTest : public testing::TestWithParam<EncodingCase> {
protected:
    TempDir dir_;
};

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST_P(EncodingTest, BothProgramsAnswerAsTheGuideSays)
{
    const EncodingCase& c = GetParam();
    teszt::WriteFile(dir_.path() / "t2.txt", Saved(c.encoding, kText, c.word, c.finalBreak));

    const auto program = RunProgram(teszt::ProgramPath(), dir_.path());
    EXPECT_EQ(program.out, Line(c.verdict));
    EXPECT_EQ(program.err, "");
    EXPECT_EQ(program.status, 0);

    // The companion: the same verdict, the note on the encoding, and n.
    teszt::RunOptions options;
    options.args = "-t";
    const auto companion = RunProgram(teszt::CompanionPath(), dir_.path(), options);
    EXPECT_TRUE(Has(companion.out, Line(c.verdict))) << companion.out;
    EXPECT_TRUE(Has(companion.out, ", n = " + std::to_string(c.n))) << companion.out;
    EXPECT_EQ(companion.status, 0);
    const std::string& out = companion.out;
    EXPECT_EQ(Has(out, "UTF-8 bajtsorrend-jellel (BOM: EF BB BF) kezdodik. A valaszt ez nem "
                       "valtoztatja meg, de ez a 3 bajt a szoveg elejehez tartozik: beleszamit "
                       "az n-be."),
              c.note == Note::ByteOrderMark)
        << out;
    EXPECT_EQ(Has(out, "UTF-16 kodolasu"), c.note == Note::Utf16) << out;
    // In Windows-1250 the first byte that is not UTF-8 is the ő (F5).
    EXPECT_EQ(Has(out, "valoszinuleg ANSI kodolasu") &&
                  Has(out, "\\xF5 = egy bajt, amelynek erteke hexadecimalisan F5."),
              c.note == Note::Ansi)
        << out;
    // Never advice against what the guides call good.
    EXPECT_FALSE(Has(out, "BOM-mal")) << out;
}

// The text's length: 23 characters, 27 bytes in UTF-8 (four accented
// letters), 23 in ANSI. In UTF-16, 2 bytes each after the 2 of the mark, and
// what is left of the line break before its line feed byte: the CR's 2 bytes
// (0D 00), and in big-endian the line feed's first byte too (00 0D 00).
constexpr std::int64_t kUtf8 = 27;
constexpr std::int64_t kAnsi = 23;
constexpr std::int64_t kUtf16Le = 2 + 2 * 23 + 2;
constexpr std::int64_t kUtf16Be = 2 + 2 * 23 + 3;

INSTANTIATE_TEST_SUITE_P(
    Encodings, EncodingTest,
    testing::Values(
        // UTF-8, with or without the mark: the answers one expects.
        EncodingCase{"Utf8_FirstWord", Encoding::Utf8, true, "alma", "benne van", Note::None,
                     kUtf8},
        EncodingCase{"Utf8_AfterAccent", Encoding::Utf8, true, "szél", "benne van", Note::None,
                     kUtf8},
        EncodingCase{"Utf8_WholeLine", Encoding::Utf8, false, kText, "benne van", Note::None,
                     kUtf8},
        EncodingCase{"Utf8_Unaccented", Encoding::Utf8, true, "tuz", "Nincs benne", Note::None,
                     kUtf8},
        EncodingCase{"Utf8Bom_FirstWord", Encoding::Utf8Bom, true, "alma", "benne van",
                     Note::ByteOrderMark, 3 + kUtf8},
        EncodingCase{"Utf8Bom_AfterAccent", Encoding::Utf8Bom, false, "szél", "benne van",
                     Note::ByteOrderMark, 3 + kUtf8},
        EncodingCase{"Utf8Bom_WholeLine", Encoding::Utf8Bom, true, kText, "benne van",
                     Note::ByteOrderMark, 3 + kUtf8},
        EncodingCase{"Utf8Bom_LastWord", Encoding::Utf8Bom, true, "körte", "benne van",
                     Note::ByteOrderMark, 3 + kUtf8},
        EncodingCase{"Utf8Bom_NotInText", Encoding::Utf8Bom, true, "tükör", "Nincs benne",
                     Note::ByteOrderMark, 3 + kUtf8},
        // ANSI, text and word alike: the same answers.
        EncodingCase{"Ansi_FirstWord", Encoding::Ansi, true, "alma", "benne van", Note::Ansi,
                     kAnsi},
        EncodingCase{"Ansi_AccentedWord", Encoding::Ansi, true, "tűz", "benne van", Note::Ansi,
                     kAnsi},
        EncodingCase{"Ansi_AfterAccent", Encoding::Ansi, false, "szél", "benne van", Note::Ansi,
                     kAnsi},
        EncodingCase{"Ansi_WholeLine", Encoding::Ansi, true, kText, "benne van", Note::Ansi, kAnsi},
        EncodingCase{"Ansi_NotInText", Encoding::Ansi, true, "tükör", "Nincs benne", Note::Ansi,
                     kAnsi},
        // Not alike: an accented word is other bytes in the other encoding.
        EncodingCase{"AnsiTextUtf8Word_AccentedWord", Encoding::AnsiTextUtf8Word, true, "tűz",
                     "Nincs benne", Note::Ansi, kAnsi},
        // UTF-16: in each file a word that is found, and one that is in the
        // text and is not. (In big-endian without the final line break the
        // Hungarian words are found alike: that file is reliable by chance,
        // and the same words are missed in the others.)
        EncodingCase{"Utf16Le_Found", Encoding::Utf16Le, true, "körte", "benne van", Note::Utf16,
                     kUtf16Le},
        EncodingCase{"Utf16Le_Missed", Encoding::Utf16Le, true, "tűz", "Nincs benne", Note::Utf16,
                     kUtf16Le},
        EncodingCase{"Utf16Le_MissedWholeLine", Encoding::Utf16Le, true, kText, "Nincs benne",
                     Note::Utf16, kUtf16Le},
        EncodingCase{"Utf16LeNoBreak_Found", Encoding::Utf16Le, false, "tűz", "benne van",
                     Note::Utf16, kUtf16Le},
        EncodingCase{"Utf16LeNoBreak_MissedFirst", Encoding::Utf16Le, false, "alma", "Nincs benne",
                     Note::Utf16, kUtf16Le},
        EncodingCase{"Utf16LeNoBreak_MissedAfterAccent", Encoding::Utf16Le, false, "szél",
                     "Nincs benne", Note::Utf16, kUtf16Le},
        EncodingCase{"Utf16Be_Found", Encoding::Utf16Be, true, "körte", "benne van", Note::Utf16,
                     kUtf16Be},
        EncodingCase{"Utf16Be_MissedFirst", Encoding::Utf16Be, true, "alma", "Nincs benne",
                     Note::Utf16, kUtf16Be},
        EncodingCase{"Utf16BeNoBreak_FoundFirst", Encoding::Utf16Be, false, "alma", "benne van",
                     Note::Utf16, kUtf16Be},
        EncodingCase{"Utf16BeNoBreak_FoundAfterAccent", Encoding::Utf16Be, false, "szél",
                     "benne van", Note::Utf16, kUtf16Be}),
    teszt::CaseName());

} // namespace
