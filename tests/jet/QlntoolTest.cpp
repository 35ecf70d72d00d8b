// qlntool make and synth as a user runs them: files, exit codes (0 done, 1 failed, 2 usage) and
// messages.
#include <gtest/gtest.h>

#include <QFile>

#include "JetTestSupport.h"

namespace quillon::jet {
namespace {

using testing::runProgram;
using testing::scratchPath;

// QUILLON_BIN_DIR is a string literal set by the build and joined to the name at compile time, so
// the tests run the tool from that directory and not one found on the PATH.
const QString kQlntool = QStringLiteral(QUILLON_BIN_DIR "/qlntool");

// Returns the path of the written file. The QFile closes as it goes out of scope, which flushes
// the text, so a program started afterwards sees the whole of it.
QString writeText(const QString& name, const QByteArray& text) {
    const QString path = scratchPath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

TEST(Qlntool, MakeWritesTheDescribedBoard) {
    const QString desc = writeText(QStringLiteral("make.json"), R"({"tables":[
        {"name":"layout","columns":[{"name":"x","type":"double"},{"name":"y","type":"double"},
                                    {"name":"r","type":"double"}],
         "rows":[[0,0,0],[100,0,0],[100,50,0]]}]})");
    const QString out = scratchPath(QStringLiteral("make.qln"));
    // Takes away what an earlier run may have left, so the table read back below can only come
    // from this run.
    QFile::remove(out);
    // A failed make ends the test at the assertion that follows, with the tool's own message, as
    // there would be nothing worth exporting.
    const auto made = runProgram(kQlntool, {"make", desc, out});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    // With -H the export leaves out the header line, so the expected text is the three rows alone,
    // in the order of the description.
    EXPECT_EQ(runProgram("mdb-export", {"-H", out, "layout"}).out, "0,0,0\n100,0,0\n100,50,0\n");
}

TEST(Qlntool, SynthWritesABoardOfTheAskedSize) {
    const QString out = scratchPath(QStringLiteral("synth.qln"));
    const auto made = runProgram(kQlntool, {"synth", "--pins", "3000", "--parts", "60", "--nails",
                                            "250", "--seed", "9", out});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    // The counts are compared as text, and trimmed because the program ends its output with a
    // newline. They come from mdb-count and not from qlntool, so the tool is not its own witness.
    EXPECT_EQ(runProgram("mdb-count", {out, "pin"}).out.trimmed(), "3000");
    EXPECT_EQ(runProgram("mdb-count", {out, "Nail"}).out.trimmed(), "250");
}

TEST(Qlntool, UsageAndFailures) {
    // This is valid JSON, but its table has no columns. The command line naming it is well formed,
    // so it fails in the work with code 1 and not as a usage error with code 2.
    const QString bad = writeText(QStringLiteral("bad.json"), R"({"tables":[{"name":"t"}]})");
    const QString out = scratchPath(QStringLiteral("never.qln"));
    // Code 2 is for a command line that cannot be accepted, code 1 for an accepted one whose work
    // fails. So "--pins many" gives 2, as it is no number, while "--parts 0" with 10 pins gives 1:
    // zero is a number, but the pins then have no part to belong to.
    const struct {
        QStringList args;
        int exitCode;
        const char* stderrPart;
    } cases[] = {
        {{}, 2, "qlntool make DESC.json OUT.qln"},
        {{"frobnicate"}, 2, "unknown command \"frobnicate\""},
        {{"make", bad}, 2, "usage: qlntool make DESC.json OUT.qln"},
        {{"make", bad, out, "extra"}, 2, "usage: qlntool make"},
        {{"make", bad, out}, 1, "bad.json: table \"t\": \"columns\" is not an array"},
        {{"make", "/nonexistent/desc.json", out}, 1, "/nonexistent/desc.json: cannot be read"},
        {{"synth", "--pins", "many", out}, 2, "usage: qlntool synth"},
        {{"synth", "--pins", "10"}, 2, "usage: qlntool synth"},
        {{"synth", "--pins", "10", "--parts", "0", out}, 1, "at least one part"},
    };
    // The checks in the loop are EXPECTs, so one failing case does not hide the later ones, and
    // the joined arguments in the message tell which case it was.
    for (const auto& c : cases) {
        const auto run = runProgram(kQlntool, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.stderrPart)))
            << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
    }
    // One check is enough for the whole table: the cases that name an output share this path, so a
    // file created by any of them shows here.
    EXPECT_FALSE(QFile::exists(out));
}

TEST(Qlntool, DashHIsHelp) {
    // Help that was asked for is a success: exit code 0 with the text on standard output, where a
    // usage error gives 2 and writes to standard error.
    for (const char* flag : {"-h", "--help"}) {
        const auto run = runProgram(kQlntool, {flag});
        EXPECT_EQ(run.exitCode, 0) << flag;
        EXPECT_TRUE(run.out.contains("qlntool load --picture W,H FILE.qln")) << flag;
    }
}

TEST(Qlntool, EveryUsageErrorSaysWhatIsWrong) {
    const QString desc = writeText(QStringLiteral("usage.json"), R"({"tables":[]})");
    const QString out = scratchPath(QStringLiteral("usage.qln"));
    // Each what is a fragment looked for anywhere in standard error. A fragment may stop before a
    // detail the test does not fix, such as the upper limit after "a whole number from 0 to".
    const struct {
        QStringList args;
        const char* what;
    } cases[] = {
        {{}, "qlntool: no command given"},
        {{"load", "--picture", "900x600", out},
         "qlntool load: --picture 900x600: W,H expected, in twips"},
        {{"load", "--picture", "0,600", out},
         "--picture 0,600: W,H expected, in twips, both greater than 0"},
        {{"run", "--picture", "900,600", out, "frobnicate"},
         "qlntool run: unknown or malformed step \"frobnicate\""},
        {{"load", out}, "--picture W,H expected first"},
        {{"load", "--picture", "900,600"}, "--picture W,H and a board file expected"},
        {{"dump"}, "qlntool dump: one board file expected, 0 arguments given"},
        {{"dump", "--json", out}, "qlntool dump: unknown option \"--json\""},
        {{"make", desc}, "qlntool make: a description and an output file expected, 1 arguments"},
        {{"make", "-v", desc, out}, "unknown option \"-v\""},
        {{"synth", "--pins", "many", out}, "qlntool synth: --pins many: a whole number from 0 to"},
        {{"synth", "--pins"}, "--pins needs a number"},
        {{"synth", "--size", "3", out}, "unknown option \"--size\""},
        {{"synth", out, out}, "one output file expected"},
        {{"synth", "--pins", "10"}, "no output file given"},
    };
    for (const auto& c : cases) {
        const auto run = runProgram(kQlntool, c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.what)))
            << c.args.join(' ').toStdString() << ": " << run.err.toStdString();
        // The usage text has to come along with the specific message, not in place of it.
        EXPECT_TRUE(run.err.contains("usage:")) << c.args.join(' ').toStdString();
    }
}

TEST(Qlntool, AValueThatDoesNotFitNamesTheDescriptionNotTheOutput) {
    // The first row fits the long column and the second, 1.5, does not. The message must therefore
    // say row 2, which shows that rows are counted from 1.
    const QString desc = writeText(QStringLiteral("values.json"), R"({"tables":[
        {"name":"pin","columns":[{"name":"Pin","type":"long"}],"rows":[[1],[1.5]]}]})");
    const QString out = scratchPath(QStringLiteral("values.qln"));
    QFile::remove(out);
    const auto run = runProgram(kQlntool, {"make", desc, out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(desc + QStringLiteral(": table \"pin\", row 2, column \"Pin\"")))
        << run.err.toStdString();
    // The fault lies in the description, so naming the output path would send the user to the
    // wrong file. The output must not exist afterwards either, although the first row was good.
    EXPECT_FALSE(run.err.contains(out)) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
}  // namespace quillon::jet
