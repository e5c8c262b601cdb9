// The text of the settings file: numbers, parsing damaged files, and writing
// files that always read back as they were written.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "engine/settings_file.hpp"

namespace {

using vantora::platform::formatReal;
using vantora::platform::IniDocument;
using vantora::platform::parseReal;

// Checks formatReal and parseReal as a pair, then sets IniDocument's parse, serialize, set and get
// against each other. Numbers go to text and back and are compared bit by bit. Damaged input is
// parsed and serialized, and that output goes through the same two calls again and must come out
// unchanged. Names and values stored through set are read with get and must survive being
// serialized and parsed. Each test builds its own documents, so the tests can run in any order.
constexpr double infinity = std::numeric_limits<double>::infinity();

// ---- numbers ---------------------------------------------------------------

class RealRoundTrip : public ::testing::TestWithParam<double> {};

TEST_P(RealRoundTrip, ReadsBackTheSameBits) {
    const double value = GetParam();
    const auto back = parseReal(formatReal(value));
    ASSERT_TRUE(back.has_value()) << formatReal(value);
    // Comparing bits rather than values keeps the sign of zero in the test: -0.0 == 0.0 is true,
    // but their bits differ.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(value))
        << formatReal(value);
}

INSTANTIATE_TEST_SUITE_P(Reals, RealRoundTrip,
                         ::testing::Values(5.0, 0.1, 12.083333333333334, 1e-7, 1e300, -3.25, 0.0,
                                           -0.0, 1.0 / 3, 0.7, 59.99999999999999, 5e-324,
                                           std::numeric_limits<double>::max(), infinity,
                                           -infinity));

struct RealText {
    double value;
    const char* text;
};

// GoogleTest picks this up by overload and shows the text in a failure, instead of the raw bytes
// of the struct.
void PrintTo(const RealText& c, std::ostream* out) { *out << c.text; }

class RealFormat : public ::testing::TestWithParam<RealText> {};

TEST_P(RealFormat, WritesTheShortestText) {
    EXPECT_EQ(formatReal(GetParam().value), GetParam().text);
}

// A NaN loses its sign in the text. It is missing from the round-trip values above because
// parseReal refuses "nan".
INSTANTIATE_TEST_SUITE_P(Reals, RealFormat,
                         ::testing::Values(RealText{5, "5"}, RealText{0.1, "0.1"},
                                           RealText{12.083333333333334, "12.083333333333334"},
                                           RealText{1e56, "1e+56"}, RealText{-2.5, "-2.5"},
                                           RealText{infinity, "inf"}, RealText{-infinity, "-inf"},
                                           RealText{std::nan(""), "nan"},
                                           RealText{-std::nan(""), "nan"}));

TEST(ParseReal, RejectsWhatIsNotWhollyANumber) {
    // "1e999" is too large for a double and must be refused rather than become infinity, although
    // "inf" written out is accepted. Text left over after a valid number, as in "2.5abc", refuses
    // the whole.
    for (const char* text : {"", " ", "\t", "abc", "2.5abc", "2.5 x", "1,5", "nan", "NaN", "-nan",
                             "1e999", "-1e999", "+-2", "++2", "+", "- 2", "0x10"}) {
        EXPECT_FALSE(parseReal(text).has_value()) << '"' << text << '"';
    }
}

TEST(ParseReal, AcceptsNumbersWithBlanksAndSigns) {
    // Blanks and tabs around the number are skipped, and one leading plus is allowed.
    const struct {
        const char* text;
        double value;
    } cases[] = {{" 7 ", 7},          {"\t+2\t", 2},          {"inf", infinity},
                 {"-inf", -infinity}, {"infinity", infinity}, {"+inf", infinity},
                 {"1e-7", 1e-7},      {"-3.25", -3.25}};
    for (const auto& c : cases) {
        const auto value = parseReal(c.text);
        ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
    }
}

// ---- parsing damaged or hand-edited files ------------------------------------

struct HostileInput {
    std::string name;
    std::string bytes;
    std::string expected;  // the serialized document
    // False for the random inputs, whose result is not known beforehand; `expected` is then
    // ignored and only the stability checks run.
    bool checkExpected = true;
};

void PrintTo(const HostileInput& c, std::ostream* out) { *out << c.name; }

std::string randomBytes(unsigned seed, std::size_t size) {
    // The standard fixes the sequence of mt19937, so a seed gives the same bytes on every platform
    // and a failing case can be repeated.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Garbage that is mostly INI syntax, so that the parser's branches all run.
std::string randomIniLike(unsigned seed, std::size_t size) {
    // The NUL in the middle belongs to the alphabet, so its length has to come from sizeof; strlen
    // would stop there.
    static constexpr char alphabet[] = "[]=;# \t\r\n\0ab\xEF";
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    // The minus one leaves out the literal's terminating NUL, which would otherwise make NUL twice
    // as likely.
    for (char& c : bytes) c = alphabet[random() % (sizeof alphabet - 1)];
    return bytes;
}

std::vector<HostileInput> hostileInputs() {
    using namespace std::string_literals;
    const std::string mebibyte(1 << 20, 'x');
    std::string duplicates = "[s]\n";
    // Each round writes the same key and opens the same section again, so 20000 headers and keys
    // must fold into one entry holding the last value, 19999.
    for (int i = 0; i < 20000; ++i) duplicates += "a=" + std::to_string(i) + "\n[s]\n";
    // Inputs with a NUL inside need the s suffix or an explicit length, since a plain literal
    // would end at the first NUL. A rejected header does not end the section before it: after
    // "[abc" the key b still lands in [s].
    std::vector<HostileInput> inputs = {
        {"Empty", "", ""},
        {"AllNul", std::string(4096, '\0'), ""},
        {"ByteOrderMark", "\xEF\xBB\xBF[s]\na=1\n", "[s]\na=1\n"},
        {"CrLf", "[s]\r\na=1\r\nb=2\r\n", "[s]\na=1\nb=2\n"},
        {"LoneCr", "[s]\ra=1\rb=2", "[s]\na=1\nb=2\n"},
        {"MebibyteValue", "[s]\nk=" + mebibyte, "[s]\nk=" + mebibyte + "\n"},
        {"MebibyteLineWithoutEquals", "[s]\n" + mebibyte + "\nk=1\n", "[s]\nk=1\n"},
        {"UnterminatedHeader", "[s]\na=1\n[abc\nb=2\n", "[s]\na=1\nb=2\n"},
        {"LinesWithoutEquals", "[s]\njunk\na=1\n  \n", "[s]\na=1\n"},
        {"Comments", "; top\n[s]\n;a=1\n  ; b=2\nc=3\n", "[s]\nc=3\n"},
        {"KeysBeforeAnySection", "a=1\n[s]\nb=2\n", "[]\na=1\n\n[s]\nb=2\n"},
        {"BlanksAroundNames", "  [ s ]  \n\t key \t=\t value \t\n", "[s]\nkey=value\n"},
        {"TextAfterHeader", "[s] trailing\na=1\n", "[s]\na=1\n"},
        {"NulInsideLines", "[s]\n[t\0x]\na\0b=c\0d\nk=1\n"s, "[s]\nk=1\n"},
        {"LinesThatAreNoText",
         "[s]\na=1\x93\nb=\x01\nc=caf\xC3\xA9\nd=\xC3\ne=\xED\xA0\x80\nf=\xC0\xAF\n"
         "g=\tx\n",
         "[s]\nc=caf\xC3\xA9\ng=x\n"},
        {"EmptyKey", "[s]\n=v\n \t= w\nk=\n", "[s]\nk=\n"},
        {"EmptySectionKept", "[firstuse]\n[s]\n", "[firstuse]\n\n[s]\n"},
        {"ManyDuplicates", duplicates, "[s]\na=19999\n"},
    };
    for (unsigned seed = 1; seed <= 3; ++seed) {
        inputs.push_back(
            {"Binary" + std::to_string(seed), randomBytes(seed, 64 * 1024), "", false});
        inputs.push_back(
            {"IniLike" + std::to_string(seed), randomIniLike(seed, 64 * 1024), "", false});
    }
    return inputs;
}

class ParseHostile : public ::testing::TestWithParam<HostileInput> {};

TEST_P(ParseHostile, ReadsWhatItCanAndWritesAStableFile) {
    const IniDocument doc = IniDocument::parse(GetParam().bytes);
    const std::string written = doc.serialize();
    if (GetParam().checkExpected) {
        EXPECT_EQ(written, GetParam().expected);
    }
    // Saving again must not change the file: no line may grow or come back.
    const IniDocument reread = IniDocument::parse(written);
    EXPECT_EQ(reread, doc);
    EXPECT_EQ(reread.serialize(), written);
}

// Test names must be unique and made of letters and digits, which is why the random cases carry
// their seed in the name.
INSTANTIATE_TEST_SUITE_P(Inputs, ParseHostile, ::testing::ValuesIn(hostileInputs()),
                         [](const auto& info) { return info.param.name; });

TEST(IniDocument, MergesDuplicatesAtTheirFirstPlace) {
    const IniDocument doc =
        IniDocument::parse("[s]\na=1\nb=2\n[t]\nc=3\n[s]\na=9\nd=4\na=7\n[t]\nc=5\n");
    // In [s], a goes from 1 to 9 to 7 but stays ahead of b, while the new key d is added after b.
    // The second [t] only replaces c.
    EXPECT_EQ(doc.serialize(), "[s]\na=7\nb=2\nd=4\n\n[t]\nc=5\n");
}

TEST(IniDocument, KeepsTheOrderOfSectionsAndKeys) {
    IniDocument doc = IniDocument::parse("[b]\nz=1\na=2\n[a]\ny=3\n");
    // A new section goes to the end of the document and a new key to the end of its section;
    // setting z again changes its value in place.
    doc.set("c", "k", "v");
    doc.set("b", "m", "4");
    doc.set("b", "z", "5");
    EXPECT_EQ(doc.serialize(), "[b]\nz=5\na=2\nm=4\n\n[a]\ny=3\n\n[c]\nk=v\n");
}

// ---- writing values that must come back unchanged ----------------------------

class ValueRoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(ValueRoundTrip, ReadsBackUnchanged) {
    IniDocument doc;
    // These values hold characters that mean something at the start of a line. Behind
    // "workout_name=" they are plain text, and only the first equals sign splits the line.
    doc.set("workoutdata7", "workout_name", GetParam());
    const IniDocument reread = IniDocument::parse(doc.serialize());
    EXPECT_EQ(reread.get("workoutdata7", "workout_name"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Values, ValueRoundTrip,
                         ::testing::Values("Punching Combinations, Movement#and Punches",
                                           "# starts with a hash", "a=b=c", "x:y",
                                           "; not a comment", "[not a section]", "caf\xC3\xA9",
                                           ""));

struct Unsafe {
    const char* name;
    std::string section, key, value;
    // What set is expected to keep of the three strings above once they are cleaned.
    std::string storedSection, storedKey, storedValue;
};

void PrintTo(const Unsafe& c, std::ostream* out) { *out << c.name; }

class SetCleansNames : public ::testing::TestWithParam<Unsafe> {};

TEST_P(SetCleansNames, StoresWhatTheFileCanHold) {
    const Unsafe& c = GetParam();
    IniDocument doc;
    // The sections before and after are neighbours that a badly cleaned name or value could spill
    // into; the comparison of whole documents at the end would show it.
    doc.set("before", "k", "1");
    ASSERT_TRUE(doc.set(c.section, c.key, c.value));
    doc.set("after", "k", "2");
    EXPECT_EQ(doc.get(c.storedSection, c.storedKey), c.storedValue);
    EXPECT_EQ(doc.get(c.section, c.key), c.storedValue) << "reading with the same names";
    EXPECT_EQ(IniDocument::parse(doc.serialize()), doc) << doc.serialize();
}

using namespace std::string_literals;
// Line breaks and control characters become blanks, and blanks at the ends are trimmed, so "v\r\n"
// is stored as "v". A closing bracket is replaced in a section name, but in a key only a leading ;
// or [ is. A byte that is not valid UTF-8 turns into a question mark. The control-character value
// is split into two literals because \x01b would be read as a single escape.
INSTANTIATE_TEST_SUITE_P(
    Names, SetCleansNames,
    ::testing::Values(Unsafe{"NewlineInValue", "s", "k", "two\nlines", "s", "k", "two lines"},
                      Unsafe{"CrInKey", "s", "a\rb", "v", "s", "a b", "v"},
                      Unsafe{"NulInSection", "s\0t"s, "k", "v", "s t", "k", "v"},
                      Unsafe{"TrailingNewline", "s", "k", "v\r\n", "s", "k", "v"},
                      Unsafe{"BracketInSection", "a]b", "k", "v", "a)b", "k", "v"},
                      Unsafe{"NewlineInSection", "a\n[b]", "k", "v", "a [b)", "k", "v"},
                      Unsafe{"EqualsInKey", "s", "a=b", "v", "s", "a:b", "v"},
                      Unsafe{"CommentKey", "s", ";k", "v", "s", "_k", "v"},
                      Unsafe{"HeaderKey", "s", "[k]", "v", "s", "_k]", "v"},
                      Unsafe{"Blanks", " s ", "\tk ", "  v  ", "s", "k", "v"},
                      Unsafe{"ControlInValue", "s", "k",
                             "a\x01"
                             "b\x7F",
                             "s", "k", "a b"},
                      Unsafe{"NoUtf8InValue", "s", "k", "caf\xE9 \xC3\xA9", "s", "k",
                             "caf? \xC3\xA9"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniDocument, SetSaysWhetherAnythingChanged) {
    IniDocument doc;
    EXPECT_TRUE(doc.set("s", "k", "v"));
    EXPECT_FALSE(doc.set("s", "k", "v"));
    EXPECT_FALSE(doc.set(" s", "k\t", "v ")) << "the same names and value once cleaned";
    EXPECT_TRUE(doc.set("s", "k", "w"));
    EXPECT_FALSE(doc.set("t", " ", "v")) << "a blank key is no key";
    // The refused set must not leave an empty section behind.
    EXPECT_FALSE(doc.hasSection("t"));
}

}  // namespace
