// Files the program must refuse rather than wait on, fill memory with or
// load by another name: module files, question banks, and what a bank may
// hold that the quiz cannot use.
#include <gtest/gtest.h>
#include <QFile>
#include <dlfcn.h>
#include <memory>
#include <ostream>
#include "framework/quiz/BanqueQuestions.h"
#include "platform/Files.h"
#include "platform/ModuleHost.h"
#include "platform/Scope.h"
#include "platform/Stage.h"
#include "tests/platform/kit_support.h"

using namespace lab;
using labtest::LogCapture;
using labtest::TempProgramDir;

namespace {

// Asks the dynamic loader whether the file is already in the process. RTLD_NOLOAD keeps the
// question from loading it, and RTLD_NOW is there because dlopen requires a binding mode in every
// call. A handle that is found adds a reference, so it is closed again; otherwise the library
// would stay loaded because of the check.
bool fileLoaded(const QString& path)
{
    void* h = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

// ---------------------------------------------------------------- module files

class ModuleFiles : public labtest::Faultless {
protected:
    // The host goes first, while its stage still exists, then whatever is still queued on the
    // stage runs. The base class comes last, after both have had their chance to report a fault.
    void TearDown() override
    {
        host.reset();
        stage.runPosted();
        Faultless::TearDown();
    }
    // Loads a module by name and checks it was refused once, naming `path`.
    void expectRefused(const QString& module, const QString& path, const QString& says)
    {
        LogCapture log;
        const int before = faultCount();
        host->load(module);
        // The outcome is read only after the stage has run its posted work, so the checks hold
        // even for a part of the load that is put off. The same host is used for several refusals
        // in a row, so each call also shows that an earlier failure does not block the next load.
        stage.runPosted();
        EXPECT_EQ(host->state(), ModuleHost::State::Failed);
        EXPECT_EQ(host->module(), nullptr);
        EXPECT_EQ(faultCount() - before, 1) << log.all();
        EXPECT_TRUE(log.contains(path)) << log.all();
        EXPECT_TRUE(log.contains(says)) << log.all();
        acceptFaults();
    }
    TempProgramDir program;
    Stage stage;
    // Built from the stage, so it must be declared after it. Members are destroyed in reverse
    // order, so the stage also outlives the host, and the program directory outlives both.
    std::unique_ptr<ModuleHost> host = std::make_unique<ModuleHost>(stage, stage.rootRef());
};

TEST_F(ModuleFiles, OnlyTheExactFileNameIsLoaded)
{
    // A real module under the library's usual name, libSubst.so: a loader
    // that tried names of its own would run it for "Subst".
    const QString real = program.previous() + QStringLiteral("/modules/Fixture.so");
    const QString lib = program.path(QStringLiteral("modules/libSubst.so"));
    ASSERT_TRUE(QFile::copy(real, lib));
    // More near misses: no suffix, a version suffix, and the lib prefix without a suffix. All are
    // copies of a real module, so picking any of them would succeed and the refusal below would
    // not come.
    for (const char* other : {"modules/Subst", "modules/Subst.so.1", "modules/libSubst"})
        ASSERT_TRUE(QFile::copy(real, program.path(QString::fromLatin1(other))));
    expectRefused(QStringLiteral("Subst"), ModuleHost::libraryPath(QStringLiteral("Subst")), QStringLiteral("no such file"));
    EXPECT_TRUE(ModuleHost::libraryPath(QStringLiteral("Subst")).endsWith(QLatin1String("/modules/Subst.so")));
    // Checked apart from the host's state: a library that was loaded and then rejected would
    // already have run its initialisers.
    EXPECT_FALSE(fileLoaded(lib)) << "libSubst.so was loaded for Subst";
    EXPECT_EQ(stage.root().numChildren(), 0);
}

TEST_F(ModuleFiles, AModuleFileThatIsNotARegularFileIsRefusedAtOnce)
{
    {
        // Opening a FIFO for reading normally blocks until a writer comes, so the file's type has
        // to be checked before any open. The block keeps the FIFO alive until waitedOn has been
        // asked.
        labtest::Fifo fifo(program.path(QStringLiteral("modules/Tube.so")));
        ASSERT_TRUE(fifo.ok());
        expectRefused(QStringLiteral("Tube"), fifo.path(), QStringLiteral("not a regular file"));
        EXPECT_FALSE(fifo.waitedOn()) << "the loader opened the FIFO and waited on it";
    }
    {
        // /dev/zero never ends, so reading it whole would fill memory. It is reached through a
        // link, so the type that counts is that of the link's target.
        labtest::Link zero(QStringLiteral("/dev/zero"), program.path(QStringLiteral("modules/Zero.so")));
        ASSERT_TRUE(zero.ok());
        expectRefused(QStringLiteral("Zero"), zero.path(), QStringLiteral("not a regular file"));
    }
    ASSERT_TRUE(QDir().mkpath(program.path(QStringLiteral("modules/Dossier.so"))));
    expectRefused(QStringLiteral("Dossier"), program.path(QStringLiteral("modules/Dossier.so")), QStringLiteral("not a regular file"));
}

// A module file cut short, as a copy that stopped half-way leaves it: the
// system's loader would fault on the missing pages; the host names the file
// as damaged and stays empty.
TEST_F(ModuleFiles, ATruncatedModuleFileIsDamagedNotACrash)
{
    QFile real(program.previous() + QStringLiteral("/modules/AC409_ConservMass.so"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray whole = real.readAll();
    // Makes each cut below a real one: with more than 200000 bytes, n - 100000 still leaves over
    // 100000, well above the fixed sizes that follow.
    ASSERT_GT(whole.size(), 200000);
    struct Case {
        qsizetype kept;
        const char* says;
    };
    const qsizetype n = whole.size();
    // The cuts run from one missing byte to an empty file. The message changes between 64 and 63
    // bytes: 64 is the length of a 64-bit ELF header, so a shorter file cannot even be recognised
    // as a library, while one with its header whole is a library that lacks the rest.
    const Case cases[] = {
        {n - 1, "is damaged"},        {n - 1000, "is damaged"},     {n - 10000, "is damaged"},
        {n - 100000, "is damaged"},   {n / 2, "is damaged"},        {4096, "is damaged"},
        {100, "is damaged"},          {64, "is damaged"},           {63, "not a shared library"},
        {0, "not a shared library"},
    };
    const QString path = program.path(QStringLiteral("modules/Coupe.so"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept);
        // Each case rewrites the same path, so the host must judge the file afresh every time. The
        // fileLoaded check below also shows that no earlier cut is still mapped when the next one
        // is written.
        ASSERT_TRUE(program.write(QStringLiteral("modules/Coupe.so"), whole.left(c.kept)));
        expectRefused(QStringLiteral("Coupe"), path, QString::fromUtf8(c.says));
        EXPECT_FALSE(fileLoaded(path));
        EXPECT_EQ(stage.root().numChildren(), 0);
    }
}

// ---------------------------------------------------------------- text files

// A bank (or any text read by program-relative path) that is not a regular
// file, or is too large, is refused at once with its path; the load
// delivers nothing.
TEST(TextFiles, SpecialAndOversizedFilesAreRefusedAtOnce)
{
    // The directory comes first because the FIFO, the link and the banks all live in it, and is
    // therefore removed last. The scope likewise needs its stage to outlive it.
    TempProgramDir program;
    Stage stage;
    Scope scope(stage, QStringLiteral("Lecteur"));
    labtest::Fifo fifo(program.path(QStringLiteral("xml/fifo.xml")));
    ASSERT_TRUE(fifo.ok());
    labtest::Link zero(QStringLiteral("/dev/zero"), program.path(QStringLiteral("xml/zero.xml")));
    ASSERT_TRUE(zero.ok());
    ASSERT_TRUE(program.write(QStringLiteral("xml/grand.xml"), QByteArray("<ph/>")));
    // Starts with a valid small bank and is stretched to 1048577 bytes, one over the limit, so its
    // size is the only ground for refusal. Its neighbour juste.xml holds exactly 1048576 bytes and
    // must be read.
    ASSERT_TRUE(QFile(program.path(QStringLiteral("xml/grand.xml"))).resize(files::kMaxTextBytes + 1));
    ASSERT_TRUE(program.write(QStringLiteral("xml/juste.xml"), QByteArray(files::kMaxTextBytes, ' ')));

    struct Case {
        const char* file;
        const char* says;
    };
    for (const Case& c : {Case{"xml/fifo.xml", "not a regular file"}, Case{"xml/zero.xml", "not a regular file"},
                          Case{"xml/grand.xml", "larger than 1048576 bytes"}, Case{"xml/absent.xml", "No such file"},
                          Case{"xml", "not a regular file"}}) {
        SCOPED_TRACE(c.file);
        LogCapture log;
        const int before = faultCount();
        int delivered = 0;
        // The callback counts deliveries in a local of this pass, so the posted work has to run
        // before the pass ends. A refused file must never reach the callback, not even with an
        // empty text.
        scope.loadText(QString::fromLatin1(c.file), [&](const QString&) { ++delivered; });
        stage.runPosted();
        EXPECT_EQ(delivered, 0);
        EXPECT_EQ(faultCount() - before, 1) << log.all();
        EXPECT_TRUE(log.contains(program.path(QString::fromLatin1(c.file)))) << log.all();
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.says))) << log.all();
    }
    EXPECT_FALSE(fifo.waitedOn()) << "the FIFO was opened and waited on";
    const int before = faultCount();
    auto full = files::readText(QStringLiteral("xml/juste.xml"));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->size(), files::kMaxTextBytes) << "a file of exactly the limit is read";
    EXPECT_EQ(faultCount(), before);
}

TEST(TextFiles, InvalidUtf8IsLoggedOnceAndReadWithReplacementCharacters)
{
    TempProgramDir program;
    // Three spots are invalid: the bytes ff and fe, which UTF-8 never uses, and e2 82, a
    // three-byte character cut short by the closing tag. They still make one fault for the file.
    // The second file holds only valid sequences, among them e2 80 af, which is U+202F.
    ASSERT_TRUE(program.write(QStringLiteral("xml/casse.xml"), QByteArray("<ph>caf\xc3\xa9 \xff\xfe fin \xe2\x82</ph>")));
    ASSERT_TRUE(program.write(QStringLiteral("xml/bon.xml"), QByteArray("<ph>caf\xc3\xa9 \xe2\x80\xaf!</ph>")));
    LogCapture log;
    const int before = faultCount();
    auto bad = files::readText(QStringLiteral("xml/casse.xml"));
    ASSERT_TRUE(bad);
    EXPECT_TRUE(bad->startsWith(QStringLiteral("<ph>café ")));
    EXPECT_TRUE(bad->contains(QChar(QChar::ReplacementCharacter)));
    EXPECT_EQ(faultCount() - before, 1) << log.all();
    EXPECT_TRUE(log.contains(QStringLiteral("invalid UTF-8 in %1").arg(program.path(QStringLiteral("xml/casse.xml"))))) << log.all();
    auto good = files::readText(QStringLiteral("xml/bon.xml"));
    ASSERT_TRUE(good);
    EXPECT_EQ(*good, QStringLiteral("<ph>café \u202f!</ph>"));
    // Still 1, the fault of the first file: reading the valid one added nothing.
    EXPECT_EQ(faultCount() - before, 1);
}

// ---------------------------------------------------------------- bank content

QString devoir(const QString& id, const QString& inside)
{
    // Both values go into a single arg call, which replaces them in one pass, so a "%1" inside the
    // inserted text would stay as it is. Each question carries a questionA, so a case's fault
    // comes from the id or the elements it passes in.
    return QStringLiteral("\t<devoir id=\"%1\">\n\t\t<questionA>Quel gaz ?</questionA>\n%2\t</devoir>\n").arg(id, inside);
}

QString bonChoix(const QString& v) { return QStringLiteral("\t\t<bonChoix>%1</bonChoix>\n").arg(v); }

QString banque(const QString& body, const QString& racine = QStringLiteral("ph"))
{
    // The body is joined on rather than passed through arg, so a percent sign in it is left alone.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<%1>\n").arg(racine) + body +
           QStringLiteral("</%1>\n").arg(racine);
}

struct BankCase {
    const char* what;
    QString text;
    unsigned questions;  // as the quiz counts them
    const char* says;    // the fault, or null for a clean bank
};

void PrintTo(const BankCase& c, std::ostream* os) { *os << c.what; }

class BankContent : public ::testing::TestWithParam<BankCase> {};

TEST_P(BankContent, IsReadAsTheQuizReadsItAndEachFaultIsLoggedOnce)
{
    const BankCase& c = GetParam();
    const QString chemin = QStringLiteral("xml/T_%1.xml").arg(QLatin1String(c.what));
    LogCapture log;
    const int before = faultCount();
    fw::BanqueQuestions b;
    // A fault in the content does not refuse the bank: lire still returns true and the questions
    // are still counted, even in the case with none.
    EXPECT_TRUE(b.lire(c.text, chemin));
    EXPECT_TRUE(b.chargee());
    EXPECT_EQ(b.nombre(), c.questions);
    if (!c.says) {
        EXPECT_EQ(faultCount(), before) << log.all();
        return;
    }
    EXPECT_EQ(faultCount() - before, 1) << log.all();
    // An assertion, because the lines below read the first entry. It also fails if one fault is
    // logged over several lines.
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines()[0].contains(chemin)) << log.all();
    EXPECT_TRUE(log.lines()[0].contains(QString::fromUtf8(c.says))) << log.all();
}

// Messages give the position in the bank, counted from 1, and then the id, which may differ: with
// ids 2 and 1, a bad choice in the last is "question 2 (id "1")". Ids must run from 1 to the
// number of questions in any order, so 999 in a bank of two is out of range and "01" is not taken
// for 1. Spaces around a choice are dropped, so " 4 " is valid. An element that is not a devoir
// still counts as a question.
INSTANTIATE_TEST_SUITE_P(Banks, BankContent, ::testing::Values(
    BankCase{"clean", banque(devoir("1", bonChoix("1")) + devoir("2", bonChoix(" 4 "))), 2, nullptr},
    BankCase{"bonChoix_0", banque(devoir("1", bonChoix("1")) + devoir("2", bonChoix("0"))), 2, "question 2 (id \"2\"): bonChoix \"0\" is not 1, 2, 3 or 4"},
    BankCase{"bonChoix_5", banque(devoir("1", bonChoix("5"))), 1, "question 1 (id \"1\"): bonChoix \"5\""},
    BankCase{"bonChoix_6", banque(devoir("2", bonChoix("1")) + devoir("1", bonChoix("6"))), 2, "question 2 (id \"1\"): bonChoix \"6\""},
    BankCase{"bonChoix_negative", banque(devoir("1", bonChoix("-1"))), 1, "bonChoix \"-1\""},
    BankCase{"bonChoix_word", banque(devoir("1", bonChoix("abc"))), 1, "bonChoix \"abc\""},
    BankCase{"bonChoix_two_digits", banque(devoir("1", bonChoix("12"))), 1, "bonChoix \"12\""},
    BankCase{"bonChoix_empty", banque(devoir("1", bonChoix(""))), 1, "bonChoix \"\" is not"},
    BankCase{"bonChoix_missing", banque(devoir("2", bonChoix("1")) + devoir("1", QString())), 2, "question 2 (id \"1\") has no bonChoix"},
    BankCase{"ids_in_any_order", banque(devoir("2", bonChoix("1")) + devoir("3", bonChoix("1")) + devoir("1", bonChoix("1"))), 3, nullptr},
    BankCase{"id_999", banque(devoir("1", bonChoix("1")) + devoir("999", bonChoix("1"))), 2, "question 2 (id \"999\"): id is not a number from 1 to 2"},
    BankCase{"id_word", banque(devoir("abc", bonChoix("1"))), 1, "question 1 (id \"abc\"): id is not a number from 1 to 1"},
    BankCase{"id_with_a_zero", banque(devoir("01", bonChoix("1"))), 1, "question 1 (id \"01\"): id is not a number from 1 to 1"},
    BankCase{"id_missing", banque(QStringLiteral("\t<devoir><bonChoix>1</bonChoix></devoir>\n")), 1, "question 1 (id \"\") has no id"},
    BankCase{"id_repeated", banque(devoir("1", bonChoix("1")) + devoir("1", bonChoix("1"))), 2, "question 2 (id \"1\"): id 1 is given to an earlier question too"},
    BankCase{"misspelt_element", banque(devoir("1", bonChoix("1") + QStringLiteral("\t\t<optoin1>Le dioxygène</optoin1>\n"))), 1,
             "question 1 (id \"1\"): unknown element optoin1, shown as nothing"},
    BankCase{"no_question", banque(QString()), 0, "no question"},
    BankCase{"another_root", banque(devoir("1", bonChoix("2")), QStringLiteral("racine")), 1, "the root element is racine, not ph"},
    BankCase{"not_a_devoir", banque(devoir("1", bonChoix("2")) + QStringLiteral("\t<note id=\"2\"><bonChoix>1</bonChoix></note>\n")), 2,
             "question 2 (id \"2\") is a note element, not a devoir"},
    BankCase{"text_too_long", banque(devoir("1", bonChoix("2") + QStringLiteral("\t\t<reponseA>%1</reponseA>\n").arg(QString(5000, QLatin1Char('x'))))), 1,
             "question 1 (id \"1\"): reponseA is longer than 4096 characters; cut"}
));

TEST(BankContent, ALongTextIsCutAndTheRestKept)
{
    // 4099 characters, three over the limit. The tail differs from the rest, so the check shows
    // that the end was cut and not the start.
    const QString longue = QString(4096, QLatin1Char('a')) + QStringLiteral("bcd");
    fw::BanqueQuestions b;
    LogCapture log;
    ASSERT_TRUE(b.lire(banque(devoir("1", bonChoix("2") + QStringLiteral("\t\t<option3>%1</option3>\n").arg(longue))), QStringLiteral("xml/long.xml")));
    // option3 is stored at index 2, as the array counts from 0. The two checks after it show that
    // cutting one text leaves the question's other fields whole.
    EXPECT_EQ(b.question(0).options[2], QString(4096, QLatin1Char('a')));
    EXPECT_EQ(b.question(0).questionA, QStringLiteral("Quel gaz ?"));
    EXPECT_EQ(b.question(0).bonChoix, QStringLiteral("2"));
}

}
