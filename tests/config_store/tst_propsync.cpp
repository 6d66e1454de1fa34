// When the settings store writes its file: a save writes only groups whose
// file form would change and syncs only when it wrote; a group whose keys
// in the file differ from what its saver writes is rewritten; a file
// changed by another writer gets the store's values on the next save.
#include "tproperty.h"

#include "iniform.h"

#include "devices16.h"
#include "groupfixture.h"
#include "inifile.h"
#include "sandbox.h"

#include <QtTest>

#include <QRegularExpression>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include "testmain.h"

namespace {

// The file's identity and change time: a replacing write changes both.
QByteArray stampOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArray();
    return QByteArray::number(qulonglong(st.st_ino)) + ':' + QByteArray::number(qlonglong(st.st_mtim.tv_sec))
           + '.' + QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
}

} // namespace

class TestPropSync : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void unchangedSettingsNotWritten();
    void changedGroupWrittenOnce();
    void staleFileFormRewritten_data();
    void staleFileFormRewritten();
    void otherWriterOverwritten();
    void textWriterWritesAsIniLayer_data();
    void textWriterWritesAsIniLayer();
    void readersSeeEveryTextWrite();
    void changeTimeMovesOn_data();
    void changeTimeMovesOn();
    void failedWriteNotReplayedOverNewer();

private:
    // A file as a first start leaves it: every group written.
    void makeFile();

    std::unique_ptr<Sandbox> m_box;
    QString m_conf;
    PropDevices m_dev;
    PropDefault m_def;
};

void TestPropSync::init()
{
    m_box.reset(new Sandbox);
    m_conf = m_box->path("/tmp/DVR-1600HD.conf");
    m_dev = devices16();
    m_def = builtinDefaults();
}

void TestPropSync::makeFile()
{
    TProperty p(m_conf, &m_dev, &m_def);
    p.save(IDX_PROP_ALL);
    for (int idx = IDX_PROP_DEVICES; idx <= IDX_PROP_DALCAPS; ++idx)
        p.save(idx);
}

// A second store on the file, as the next start makes one: constructing it
// and saving every group, together and one by one, leaves the file as it is.
void TestPropSync::unchangedSettingsNotWritten()
{
    makeFile();
    const QByteArray before = stampOf(m_conf);
    QVERIFY(!before.isEmpty());

    TProperty p(m_conf, &m_dev, &m_def);
    p.save(IDX_PROP_ALL);
    for (int idx = IDX_PROP_DEVICES; idx <= IDX_PROP_DALCAPS + 3; ++idx)
        p.save(idx);
    QCOMPARE(stampOf(m_conf), before);
}

// One changed group: one write with the new value; saving again writes
// nothing.
void TestPropSync::changedGroupWrittenOnce()
{
    makeFile();
    TProperty p(m_conf, &m_dev, &m_def);
    p.m_display.seqdur = p.m_display.seqdur + 3;
    const QByteArray before = stampOf(m_conf);
    p.save(IDX_PROP_ALL);
    const QByteArray written = stampOf(m_conf);
    QVERIFY(written != before);
    QCOMPARE(groupOf(m_conf, "DISPLAY").value("seqdur"), QString::number(p.m_display.seqdur));

    p.save(IDX_PROP_ALL);
    p.save(IDX_PROP_DISPLAY);
    QCOMPARE(stampOf(m_conf), written);
}

void TestPropSync::staleFileFormRewritten_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("key missing") << "remove";
    QTest::newRow("key the saver does not write") << "extra";
    QTest::newRow("number spelled otherwise") << "respell";
    QTest::newRow("key the saver does not write, through the store") << "store-extra";
}

// The file holds the group's values in another form than its saver writes:
// the first save puts the saver's form in.
void TestPropSync::staleFileFormRewritten()
{
    QFETCH(QString, edit);
    makeFile();
    const QMap<QString, QString> written = groupOf(m_conf, "DISPLAY");
    QVERIFY(written.contains("seqdur"));
    if (edit == "store-extra") {
        // Written through the store after it read the file.
        TProperty p(m_conf, &m_dev, &m_def);
        p.setValue("DISPLAY/stale", 1);
        p.save(IDX_PROP_ALL);
        QCOMPARE(groupOf(m_conf, "DISPLAY"), written);
        return;
    }
    {
        QSettings s(m_conf, QSettings::IniFormat);
        if (edit == "remove")
            s.remove("DISPLAY/seqdur");
        else if (edit == "extra")
            s.setValue("DISPLAY/stale", 1);
        else
            s.setValue("DISPLAY/seqdur", "0" + written.value("seqdur"));
    }
    QVERIFY(groupOf(m_conf, "DISPLAY") != written);

    TProperty p(m_conf, &m_dev, &m_def);
    p.save(IDX_PROP_ALL);
    QCOMPARE(groupOf(m_conf, "DISPLAY"), written);
}

// Another writer changed a group behind the store's back: the store's own
// save of that group still puts the store's values in the file.
void TestPropSync::otherWriterOverwritten()
{
    makeFile();
    TProperty mine(m_conf, &m_dev, &m_def);
    const int own = mine.m_display.seqdur;
    {
        TProperty other(m_conf, &m_dev, &m_def);
        other.m_display.seqdur = own + 7;
        other.save(IDX_PROP_DISPLAY);
    }
    QCOMPARE(groupOf(m_conf, "DISPLAY").value("seqdur"), QString::number(own + 7));
    mine.save(IDX_PROP_DISPLAY);
    QCOMPARE(groupOf(m_conf, "DISPLAY").value("seqdur"), QString::number(own));
}

void TestPropSync::textWriterWritesAsIniLayer_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("idx");
    // The result ends with a whole mark; a group save of a respelled file
    // leaves the respelled mark ("whole=01"), which is no mark.
    QTest::addColumn<bool>("marked");
    QTest::newRow("numbers respelled, full save") << "respell" << int(IDX_PROP_ALL) << true;
    QTest::newRow("numbers respelled, one group") << "respell" << int(IDX_PROP_RECORD) << false;
    QTest::newRow("one value changed") << "seqdur" << int(IDX_PROP_ALL) << true;
    QTest::newRow("names with commas, quotes and Latin-1") << "names" << int(IDX_PROP_ALL) << true;
    QTest::newRow("file without the mark") << "unmark" << int(IDX_PROP_ALL) << true;
    QTest::newRow("group missing from the file") << "drop PTZDRV" << int(IDX_PROP_PTZDRV) << true;
    QTest::newRow("key the saver does not write") << "extra" << int(IDX_PROP_ALL) << true;
    QTest::newRow("key missing") << "remove" << int(IDX_PROP_ALL) << true;
    QTest::newRow("file without groups") << "empty" << int(IDX_PROP_ALL) << true;
}

// The same save on the same settings, once on a file the text writer takes
// and once on the same file with a comment, which leaves the save to the
// INI layer: the same bytes, whose mark carries the check of the lines
// taken afresh.
void TestPropSync::textWriterWritesAsIniLayer()
{
    QFETCH(QString, change);
    QFETCH(int, idx);
    QFETCH(bool, marked);
    makeFile();
    {
        QSettings s(m_conf, QSettings::IniFormat);
        if (change == "respell") {
            for (const QString &k : s.allKeys()) {
                const QString v = s.value(k).toString();
                if (!v.isEmpty() && v.toInt() >= 0 && QString::number(v.toInt()) == v)
                    s.setValue(k, "0" + v);
            }
        } else if (change == "unmark") {
            s.remove("zzEND");
        } else if (change == "drop PTZDRV") {
            s.remove("PTZDRV");
        } else if (change == "extra") {
            s.setValue("CAMERA/stale", 1);
        } else if (change == "remove") {
            s.remove("USER/id00");
        } else if (change == "empty") {
            s.clear();
        }
    }
    const QByteArray text = readAllText(m_conf);
    Ini::FileForm form;
    QVERIFY(form.parse(text));
    const QString viaIni = m_box->path("/tmp/ini.conf");
    writeText(viaIni, "; left to the INI layer\n" + text);
    QVERIFY(!form.parse(readAllText(viaIni)));

    QByteArray results[2];
    const QString files[2] = {m_conf, viaIni};
    for (int i = 0; i < 2; ++i) {
        TProperty p(files[i], &m_dev, &m_def);
        if (change == "seqdur")
            p.m_display.seqdur += 3;
        if (change == "names") {
            qstrcpy(p.m_camera.data[0].name, "Gate, \"north\"");
            qstrcpy(p.m_camera.data[1].name, " Caf\xe9 1 ");
            qstrcpy(p.m_camera.data[2].name, "@yard; back=1\\");
            qstrcpy(p.m_camera.data[3].name, "say \"hi\"");
        }
        p.save(idx);
        results[i] = readAllText(files[i]);
        QCOMPARE(endsWithMark(results[i]), marked);
        if (marked) {
            TProperty::Examined e;
            QCOMPARE(TProperty::examineFile(files[i], &m_dev, &e), TProperty::FileWhole);
            QVERIFY(e.checked);
        }
    }
    QVERIFY(results[0] != text);
    QCOMPARE(results[0], results[1]);

    if (change == "names") {
        // The INI layer writes a list as its texts joined by ", ", and a '"'
        // outside quotes as "\"": lines of a writer's form, a whole file.
        for (const QString &file : files) {
            {
                QSettings s(file, QSettings::IniFormat);
                s.setValue("NOTES/list", QStringList{"a", "b"});
                s.setValue("NOTES/quoted", "say \"hi\"");
            }
            TProperty p(file, &m_dev, &m_def);
            p.save(IDX_PROP_ALL);
            const QByteArray saved = readAllText(file);
            QVERIFY(saved.contains("\nlist=a, b\n") && saved.contains("\nquoted=say \\\"hi\\\"\n"));
            QVERIFY(saved.contains("\nname03=say \\\"hi\\\"\n"));
            TProperty::Examined e;
            QCOMPARE(TProperty::examineFile(file, &m_dev, &e), TProperty::FileWhole);
            QVERIFY(e.checked);
        }
    }
}

// Every settings object of the process opened on the file after a save
// reads what the save wrote, however close the saves follow each other,
// and so does the store itself.
void TestPropSync::readersSeeEveryTextWrite()
{
    makeFile();
    TProperty p(m_conf, &m_dev, &m_def);
    QSettings before(m_conf, QSettings::IniFormat);
    QVERIFY(before.contains("DISPLAY/seqdur"));
    for (int i = 0; i < 8; ++i) {
        // The same size every time: only the change time tells the texts
        // apart.
        const int seqdur = 3 + i % 2;
        p.m_display.seqdur = seqdur;
        p.save(IDX_PROP_DISPLAY);
        QCOMPARE(groupOf(m_conf, "DISPLAY").value("seqdur"), QString::number(seqdur));
        p.m_display.seqdur = 0;
        p.load(IDX_PROP_DISPLAY);
        QCOMPARE(p.m_display.seqdur, seqdur);
    }
}

namespace {

qint64 mtimeMs(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
}

} // namespace

void TestPropSync::changeTimeMovesOn_data()
{
    QTest::addColumn<int>("ahead");     // ms the old text's time is ahead of the clock
    QTest::addColumn<bool>("after");    // the new text's time is after the old one's
    QTest::newRow("same millisecond") << 0 << true;
    QTest::newRow("clock's grain") << 400 << true;
    QTest::newRow("clock set back") << 3600 * 1000 << false;
}

// Readers tell the file's texts apart by size and time in milliseconds: a
// save gives the new text a later time than the old one, unless the clock
// was set back.
void TestPropSync::changeTimeMovesOn()
{
    QFETCH(int, ahead);
    QFETCH(bool, after);
    makeFile();
    TProperty p(m_conf, &m_dev, &m_def);
    const qint64 old = QDateTime::currentMSecsSinceEpoch() + ahead;
    struct timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = time_t(old / 1000);
    times[1].tv_nsec = long(old % 1000) * 1000000;
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(m_conf).constData(), times, 0), 0);
    p.m_display.seqdur += 1;
    p.save(IDX_PROP_DISPLAY);
    QCOMPARE(groupOf(m_conf, "DISPLAY").value("seqdur"), QString::number(p.m_display.seqdur));
    QCOMPARE(mtimeMs(m_conf) > old, after);
}

// A write that failed (here: the folder of the file is a plain file) is not
// put over the values of a later save once writing works again.
void TestPropSync::failedWriteNotReplayedOverNewer()
{
    const QString folder = m_box->path("/tmp/unwritable");
    const QString conf = folder + "/DVR-1600HD.conf";
    writeText(folder, "no folder\n");
    {
        TProperty p(conf, &m_dev, &m_def);
        p.m_display.seqdur = 5;
        p.save(IDX_PROP_ALL);
        QVERIFY(!QFile::exists(conf));
        QVERIFY(QFile::remove(folder));
        QVERIFY(QDir().mkpath(folder));
        p.m_display.seqdur = 6;
        p.save(IDX_PROP_ALL);
        QCOMPARE(groupOf(conf, "DISPLAY").value("seqdur"), QString("6"));
        p.m_display.seqdur = 7;
        p.save(IDX_PROP_DISPLAY);
    }
    QCOMPARE(groupOf(conf, "DISPLAY").value("seqdur"), QString("7"));
}

DVR_TEST_GUILESS_MAIN(TestPropSync)
#include "tst_propsync.moc"
