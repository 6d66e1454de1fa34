// When the settings store writes its file: a save writes only groups whose
// file form would change and syncs only when it wrote; a group whose keys
// in the file differ from what its saver writes is rewritten; a file
// changed by another writer gets the store's values on the next save.
#include "tproperty.h"

#include "devices16.h"
#include "groupfixture.h"
#include "inifile.h"
#include "sandbox.h"

#include <QtTest>

#include <memory>
#include <sys/stat.h>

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

QTEST_GUILESS_MAIN(TestPropSync)
#include "tst_propsync.moc"
