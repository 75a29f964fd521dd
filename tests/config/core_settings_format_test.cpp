/*
 * Tests the text form of CoreSettings: what writeText emits for start values, presets and marks,
 * and what readText accepts. The version string decides the layout: "0.5" writes the processor
 * option lines, while later versions write one use-slow-geometry line instead. A round-trip test
 * writes settings, reads them back and compares. A table test checks each reading rule on single
 * lines, and a final test feeds oversized or malformed input under a time limit.
 */
#include "common/clock.h"
#include "config/core_settings.h"
#include "config_test_support.h"
#include "support/golden_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>

namespace kolv {
namespace {

using test::binaryJunk;
using test::kAppPath;
using test::repeated;

// A fixed moment, so the ";Created with" header line in every expected file is fixed too.
const std::tm kMoment = makeLocalTime(2004, 10, 24, 7, 19, 5);

// The lines every version writes: the header with the timestamp, the sound lines with the ROMs
// folder, then the stereo line.
const std::string kStartLines = ";Created with Quen's KoLv Front End 2004-10-24 07:19:05\r\n"
                                + test::golden::coreSoundLines("/emu/roms")
                                + std::string(test::golden::kCoreStereoLine);

const std::string kStartFileV05 = kStartLines + std::string(test::golden::kCoreProcessorLines);

TEST(CoreFileWriter, StartValuesGiveTheExampleFile)
{
    // Versions 0.9, 1.0, 1.01 and 1.02 write the same start file: no processor lines, only
    // use-slow-geometry=no.
    EXPECT_EQ(CoreSettings(kAppPath, "0.5").writeText(kMoment), kStartFileV05);
    for (const char* later : {"0.9", "1.0", "1.01", "1.02"}) {
        EXPECT_EQ(CoreSettings(kAppPath, later).writeText(kMoment),
                  kStartLines + "--use-slow-geometry=no\r\n")
            << later;
    }
}

struct PresetFileCase {
    std::string version;
    int preset;
    std::string file;
};

TEST(CoreFileWriter, PresetsGiveTheirFiles)
{
    // Preset 1 under 0.5 turns the interpreter on and writes every processor line, buffer sizes of
    // 8192 included.
    const std::string preset1V05 = kStartLines
                                   + "--use-fast-mem=yes\r\n"
                                     "--use-fast-ram-lookup=yes\r\n"
                                     "--code-buffer-size=8192\r\n"
                                     "--use-interpreter=yes\r\n"
                                     "--use-fast-geometry=no\r\n"
                                     "--trop-buffer-size=8192\r\n"
                                     "--disable-self-mod-check=no\r\n";
    const PresetFileCase cases[] = {
        {"0.5", 0, kStartFileV05},
        {"0.5", 1, preset1V05},
        {"1.02", 0, kStartLines + "--use-slow-geometry=no\r\n"},
        {"1.02", 1, kStartLines + "--use-slow-geometry=yes\r\n"},
    };
    // Before each preset, the ROMs folder, the stereo exciter, the multiplier mark and the
    // self-mod check are moved off their start values. The expected files show that a preset
    // resets all four: preset 0 gives back exactly the start file.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version + " preset " + std::to_string(c.preset));
        CoreSettings values(kAppPath, c.version);
        values.setRomsDirectory("/elsewhere");
        values.setCheck(CoreCheck::StereoExciter, true);
        values.setCheck(CoreCheck::SurroundLiteMultiplierMark, true);
        values.setCheck(CoreCheck::SelfModCheckOff, true);
        values.applyPreset(c.preset);
        EXPECT_EQ(values.writeText(kMoment), c.file);
    }
}

TEST(CoreFileWriter, PresetAfterAnEditedMultiplierWritesItsLine)
{
    // Editing the multiplier to 55 and clearing its mark keeps the line out. Preset 1 then sets
    // the multiplier to 40 and writes its line just before the stereo exciter line.
    CoreSettings values(kAppPath, "1.02");
    values.editNumber(CoreNumber::SurroundLiteMultiplier, "55");
    values.setCheck(CoreCheck::SurroundLiteMultiplierMark, false);
    values.applyPreset(1);
    EXPECT_EQ(values.writeText(kMoment), kStartLines.substr(0, kStartLines.find("--sound-stereo"))
                                             + "--sound-surround-lite-multiplier=40\r\n"
                                               "--sound-stereo-exciter=no\r\n"
                                               "--use-slow-geometry=yes\r\n");
}

TEST(CoreFileWriter, MarksDecideTheOptionalLinesButNotTheCutoff)
{
    CoreSettings values(kAppPath, "0.5");
    values.editNumber(CoreNumber::FilterCutoff, "");
    values.setCheck(CoreCheck::FilterCutoffMark, false);
    values.editNumber(CoreNumber::SurroundLiteMultiplier, "45");
    values.setCheck(CoreCheck::CodeBufferSizeMark, false);
    values.setCheck(CoreCheck::TropBufferSizeMark, false);
    const std::string text = values.writeText(kMoment);
    EXPECT_NE(text.find("\r\n--sound-filter-cutoff=\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n--sound-surround-lite-multiplier=45\r\n"), std::string::npos);
    EXPECT_EQ(text.find("--code-buffer-size"), std::string::npos);
    EXPECT_EQ(text.find("--trop-buffer-size"), std::string::npos);
}

TEST(CoreFileWriter, DateTextIsZeroPadded)
{
    // Each field below the year is padded to two digits: month 1 becomes "01", second 5 becomes
    // "05".
    EXPECT_EQ(dateTimeText(makeLocalTime(1999, 1, 2, 3, 4, 5)), "1999-01-02 03:04:05");
}

// Every value of the model away from its start value, with texts that read back as written.
CoreSettings everythingSet(const std::string& version)
{
    CoreSettings values("/emu/", version);
    const bool all = version == "0.5";
    for (int i = 0; i < kCoreCheckCount; ++i) {
        const auto check = static_cast<CoreCheck>(i);
        // For versions other than 0.5, only checks 0 to 5 and Geometry are flipped. The later
        // layouts write no processor lines, so flipping any other check would not survive a round
        // trip.
        const bool shown = all || i <= 5 || check == CoreCheck::Geometry;
        if (shown)
            values.setCheck(check, !values.check(check));
    }
    values.setCheck(CoreCheck::FilterCutoffMark, true);  // the cutoff line always sets it
    values.editNumber(CoreNumber::FilterCutoff, "44100");
    values.editNumber(CoreNumber::SurroundLiteMultiplier, "7");
    // The buffer sizes are edited only for 0.5, the one layout that writes their lines.
    if (all) {
        values.editNumber(CoreNumber::CodeBufferSize, "4096");
        values.editNumber(CoreNumber::TropBufferSize, "2048");
    }
    values.setRomsDirectory("/mnt/arcade/roms");
    return values;
}

TEST(CoreFileReader, WhatTheWriterWroteReadsBackTheSame)
{
    for (const char* version : {"0.5", "0.9", "1.02"}) {
        SCOPED_TRACE(version);
        for (const CoreSettings& written :
             {CoreSettings("/emu/", version), everythingSet(version)}) {
            // Each version reads both the start values and everythingSet back unchanged, apart
            // from the cutoff mark that reading always sets.
            CoreSettings read("/emu/", version);
            read.readText(written.writeText(kMoment));
            CoreSettings expected = written;
            expected.setCheck(CoreCheck::FilterCutoffMark, true);
            EXPECT_EQ(read, expected);
        }
    }
}

struct ReadCase {
    std::string name;
    std::string version;
    std::string text;
    // Applied to fresh settings of the same version, this gives what readText must produce from
    // text.
    std::function<void(CoreSettings&)> expectedChange;
};

TEST(CoreFileReader, AppliesEachKnownLine)
{
    using N = CoreNumber;
    using C = CoreCheck;
    // A number line both sets the number's mark and stores the value as normalised text. Junk
    // gives "0", and blanks inside are removed ("44 1 00" becomes "44100"). Leading digits are
    // kept ("055x" becomes "55"), fractions and exponents are normalised ("12.50" to "12.5", "1e3"
    // to "1000"), and negatives are kept. Values of 1e15 and above, or infinite ones, leave the
    // line without effect.
    const auto number = [](N which, const char* text) {
        return [which, text](CoreSettings& v) {
            v.setCheck(markOf(which), true);
            v.editNumber(which, text);
        };
    };
    const auto check = [](C which, bool on) {
        return [which, on](CoreSettings& v) { v.setCheck(which, on); };
    };
    const auto roms = [](const char* path) {
        return [path](CoreSettings& v) { v.setRomsDirectory(path); };
    };
    // The line is ignored, or it leaves the start value as it was.
    const auto nothing = [](CoreSettings&) {};
    // A line counts only when "--" starts it at column one and an "=" follows. Keys and values
    // ignore case and surrounding spaces, but tabs do not count as blanks. Only the exact value
    // "yes" turns a switch on, so "y" and "yes please" turn it off. A later line overrides an
    // earlier one.
    const ReadCase cases[] = {
        {"capitals and blanks", "0.5", "-- USE-SOUND =  NO  \r\n", check(C::UseSound, false)},
        {"later line wins", "0.5", "--use-sound=no\r\n--Use-Sound= Yes\r\n", nothing},
        {"yes only", "0.5", "--use-sound=y\r\n", check(C::UseSound, false)},
        {"value with more", "0.5", "--use-sound=yes please\r\n", check(C::UseSound, false)},
        {"no hyphens", "0.5", "use-sound=no\r\n", nothing},
        {"leading blank", "0.5", " --use-sound=no\r\n", nothing},
        {"no equals", "0.5", "--use-sound no\r\n", nothing},
        {"comment", "0.5", ";--use-sound=no\r\n", nothing},
        {"tab is not a blank", "0.5", "--use-sound\t=no\r\n", nothing},
        {"unknown key", "0.5", "--use-sound-x=no\r\n--=no\r\n", nothing},
        {"lone CR and LF end lines", "0.5",
         "--use-sound=no\r--stereo-x=1\n--sound-stereo-exciter=yes",
         [](CoreSettings& v) {
             // A lone CR or LF also ends a line, and a final line without an ending is still read.
             // The unknown "--stereo-x" line in between is skipped.
             v.setCheck(C::UseSound, false);
             v.setCheck(C::StereoExciter, true);
         }},
        {"empty roms directory", "0.5", "--roms-directory=\r\n", nothing},
        {"quoted roms directory", "0.5", "--roms-directory=\"/Mnt/Arcade Roms\"\r\n",
         roms("/mnt/arcade roms")},
        {"lower-cased roms directory", "0.5", "--roms-directory= /Games/ROMS \r\n",
         roms("/games/roms")},
        {"empty quotes", "0.5", "--roms-directory=\"\"\r\n", nothing},
        {"lone quote", "0.5", "--roms-directory=\"\r\n", nothing},
        {"unterminated quote", "0.5", "--roms-directory=\"/roms\r\n", roms("\"/roms")},
        {"not a number", "0.5", "--sound-filter-cutoff=abc\r\n", number(N::FilterCutoff, "0")},
        {"same number sets the mark", "0.5", "--sound-filter-cutoff=22050\r\n",
         number(N::FilterCutoff, "22050")},
        {"blanks inside", "0.5", "--sound-filter-cutoff= 44 1 00 \r\n",
         number(N::FilterCutoff, "44100")},
        {"older multiplier key", "1.02", "--sound-surround_lite-multiplier=55\r\n",
         number(N::SurroundLiteMultiplier, "55")},
        {"multiplier key", "1.02", "--sound-surround-lite-multiplier=055x\r\n",
         number(N::SurroundLiteMultiplier, "55")},
        {"fraction", "0.5", "--code-buffer-size=12.50\r\n", number(N::CodeBufferSize, "12.5")},
        {"negative zero", "0.5", "--code-buffer-size=-0\r\n", number(N::CodeBufferSize, "0")},
        {"exponent", "0.5", "--trop-buffer-size=1e3\r\n", number(N::TropBufferSize, "1000")},
        {"beyond 16 bits", "0.5", "--trop-buffer-size=70000\r\n",
         number(N::TropBufferSize, "70000")},
        {"negative", "0.5", "--trop-buffer-size=-40000\r\n", number(N::TropBufferSize, "-40000")},
        {"largest shown", "0.5", "--trop-buffer-size=999999999999999\r\n",
         number(N::TropBufferSize, "999999999999999")},
        {"too large", "0.5",
         "--trop-buffer-size=1e15\r\n--code-buffer-size=99999999999999999999\r\n", nothing},
        {"infinite", "0.5", "--sound-filter-cutoff=1e400\r\n", nothing},
        {"fast geometry under a later version", "1.02", "--use-fast-geometry=yes\r\n",
         check(C::Geometry, true)},
        {"slow geometry under 0.5", "0.5", "--use-slow-geometry=no\r\n", check(C::Geometry, false)},
        {"hidden options still read", "1.0", "--use-interpreter=yes\r\n--use-fast-mem=no\r\n",
         [](CoreSettings& v) {
             // Options that 1.0 does not write are still applied when read.
             v.setCheck(C::Interpreter, true);
             v.setCheck(C::FastMemory, false);
         }},
        {"every switch", "0.5",
         "--sound-filter-enable=yes\r\n--sound-surround-lite-enable=yes\r\n"
         "--sound-stereo-exciter=yes\r\n--use-fast-ram-lookup=no\r\n"
         "--disable-self-mod-check=yes\r\n",
         [](CoreSettings& v) {
             v.setCheck(C::FilterEnable, true);
             v.setCheck(C::SurroundLiteEnable, true);
             v.setCheck(C::StereoExciter, true);
             v.setCheck(C::FastRamLookup, false);
             v.setCheck(C::SelfModCheckOff, true);
         }},
    };
    // Each case starts from fresh settings of its own version, so the expected change is the only
    // difference allowed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoreSettings read(kAppPath, c.version);
        read.readText(c.text);
        CoreSettings expected(kAppPath, c.version);
        c.expectedChange(expected);
        EXPECT_EQ(read, expected);
    }
}

// Bad input: every case must end quickly, leave the model sound and apply what it can.
struct BadCase {
    // Case label, the input text, and the check run on the settings after readText.
    std::string name;
    std::string text;
    std::function<void(const CoreSettings&)> check;
};

TEST(CoreFileReader, BadInputEndsQuicklyAndKeepsWhatItCannotRead)
{
    using namespace std::string_literals;
    const CoreSettings start(kAppPath, "0.5");
    const auto unchanged = [&start](const CoreSettings& v) { EXPECT_EQ(v, start); };
    // 50,000,000 bytes, for the single-line cases.
    const std::size_t big = 50u * 1000u * 1000u;
    // Binary junk is 1 MiB from seed 12345; only the presence of processor options is checked. A
    // 50 MB number counts as too large and changes nothing. A 50 MB path is kept but lower-cased.
    // After the two alternating lines repeated 500,000 times, the last values win.
    const BadCase cases[] = {
        {"binary junk", binaryJunk(1 << 20, 12345),
         [](const CoreSettings& v) { EXPECT_EQ(v.hasProcessorOptions(), true); }},
        {"NUL bytes", "--use-sound=\0yes\r\n--use-so\0und=no\r\n\0--use-fast-mem=no"s,
         [&start](const CoreSettings& v) {
             // "\0yes" is not "yes", so sound turns off. The NUL inside "use-so\0und" makes that
             // key unknown. The third line starts with a NUL rather than "--", so fast memory
             // stays unchanged.
             CoreSettings expected = start;
             expected.setCheck(CoreCheck::UseSound, false);
             EXPECT_EQ(v, expected);
         }},
        {"one 50 MB number", "--sound-filter-cutoff=" + std::string(big, '9'), unchanged},
        {"one 50 MB path", "--roms-directory=" + std::string(big, 'A'),
         [big](const CoreSettings& v) { EXPECT_EQ(v.romsDirectory(), std::string(big, 'a')); }},
        {"one 50 MB line without equals", "--" + std::string(big, 'x'), unchanged},
        {"a million lines", repeated("--use-sound=no\r\n--sound-filter-cutoff=7\r\n", 500000),
         [&start](const CoreSettings& v) {
             CoreSettings expected = start;
             expected.setCheck(CoreCheck::UseSound, false);
             expected.editNumber(CoreNumber::FilterCutoff, "7");
             EXPECT_EQ(v, expected);
         }},
        {"a million empty lines", std::string(1000000, '\n'), unchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reads into a copy of the 0.5 start values, so "unchanged" means equal to
        // start.
        CoreSettings read = start;
        const auto began = std::chrono::steady_clock::now();
        read.readText(c.text);
        const auto took = std::chrono::steady_clock::now() - began;
        // Far above a linear read even unoptimised under the sanitizers on a busy machine, far
        // below a quadratic one (days for 50 MB).
        EXPECT_LT(took, std::chrono::seconds(60));
        // The time limit is checked first, so a slow read fails even when the content check would
        // pass.
        c.check(read);
    }
}

}  // namespace
}  // namespace kolv
