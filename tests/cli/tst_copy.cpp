// tessary-cli on reports kept on a PostgreSQL server (TESSARY_TEST_PG, started
// by `make test`): every verb takes a server address, and `copy` moves a
// report between a file and a server in both directions, byte for byte.
#include "platform/db/ReportAddress.h"
#include "store/TDM.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestReport.h"

#include <QFile>
#include <QProcess>
#include <QUuid>
#include <QtTest>

namespace {
QString serverReport()
{
    const QString base = qEnvironmentVariable("TESSARY_TEST_PG");
    if (base.isEmpty())
        return QString();
    return ReportAddress::withReport(base, QStringLiteral("c_") +
                                               QUuid::createUuid().toString(QUuid::Id128).left(16));
}

// Every stored byte of every row, as the plain sqlite3 tool shows it.
QString rawRows(const QString &file)
{
    QProcess p;
    p.start("sqlite3", {file, "SELECT PageId, PageDate, hex(PageInfo), PageType, "
                              "hex(PageContent), hex(PageComment), PageRandomKey, "
                              "typeof(PageInfo), typeof(PageContent) FROM OUTPUT ORDER BY rowid"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

class TestServerCli : public QObject
{
    Q_OBJECT
private slots:
    void init() { QFile::remove(TDM::signalFilePath()); }

    void copyFileToServerAndBackIsIdentical()
    {
        const QString server = serverReport();
        if (server.isEmpty())
            QSKIP("No PostgreSQL server named: set TESSARY_TEST_PG (make test starts one)");
        const QString dir = testTempDir();
        const QString file = dir + "/source.sup";
        QCOMPARE(runCli({"new", file}).exitCode, 0);
        QByteArray binary;
        for (int i = 0; i < 5000; ++i)
            binary.append(char((i * 7) % 256));
        QCOMPARE(runCli({"add", file, "--kind", "picture", "--info", "a\tb\tPicture ✓", "--stdin",
                         "--comment", "first line\nsecond line", "--folder", "Pictures"},
                        binary)
                     .exitCode,
                 0);
        QCOMPARE(runCli({"add", file, "--kind", "chart", "--info", "x\ty\tChart", "--stdin"}, "{}")
                     .exitCode,
                 0);

        // File -> server: the verbs read the server report as they read the file.
        CliResult r = runCli({"copy", file, server});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(r.out, QByteArray("copied 5 rows to " + server.toUtf8() + "\n"));
        QCOMPARE(runCli({"list", server}).out, runCli({"list", file}).out);
        QCOMPARE(runCli({"tree", server}).out, runCli({"tree", file}).out);
        QCOMPARE(runCli({"cat", server, "3"}).out, binary);
        QCOMPARE(runCli({"cat", server, "3", "--comment"}).out,
                 QByteArray("first line\r\nsecond line"));
        // An existing target is refused without --force.
        r = runCli({"copy", file, server});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains("exists already"));

        // Server -> file: every stored byte as it was.
        const QString back = dir + "/back.sup";
        r = runCli({"copy", server, back});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QString before = rawRows(file);
        QCOMPARE(before.count('\n'), 5);
        QCOMPARE(rawRows(back), before);
        QVERIFY(runCli({"copy", server, back}).exitCode == 1);
        QCOMPARE(runCli({"copy", server, back, "--force"}).exitCode, 0);
        QCOMPARE(rawRows(back), before);

        // Changes made on the server come back too; ids go on after the copied ones.
        r = runCli(
            {"add", server, "--kind", "document", "--info", "a\tb\tOn the server", "--stdin"},
            "<p>x</p>");
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray("5\n"));
        QCOMPARE(runCli({"copy", server, back, "--force"}).exitCode, 0);
        QCOMPARE(rawRows(back).count('\n'), 6);
        QCOMPARE(runCli({"cat", back, "5"}).out, QByteArray("<p>x</p>"));
    }

    void serverReportsThroughEveryVerb()
    {
        const QString server = serverReport();
        if (server.isEmpty())
            QSKIP("No PostgreSQL server named: set TESSARY_TEST_PG (make test starts one)");
        CliResult r = runCli({"new", server});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(runCli({"new", server}).exitCode, 1);
        QCOMPARE(runCli({"new", server, "--force"}).exitCode, 0);
        r = runCli({"tree", server});
        QCOMPARE(QString::fromUtf8(r.out), QString("Project name  [root, data 0]\n"
                                                   "  First document  [document, data 1]\n"
                                                   "  Second document  [document, data 2]\n"));
        // Import and render go through the program's own store on the server.
        const QString csv = testTempDir() + "/t.csv";
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("a,b\n1,2\n");
        f.close();
        r = runCli({"import", server, csv, "--folder", "Tables"});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        r = runCli({"tree", server});
        QVERIFY2(r.out.contains("[table, data 3]"), r.out.constData());
        const QString png = testTempDir() + "/t.png";
        r = runCli({"render", server, "3", "--to", png});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QVERIFY(QFile::exists(png));
        // A report the server does not hold, and a password in the address.
        r = runCli({"list", serverReport()});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains("no report"));
        r = runCli({"list", "postgresql://u:secret@localhost/db?report=x"});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.err.contains("password"));
    }
};

TESSARY_TEST(TestServerCli)
#include "tst_copy.moc"
