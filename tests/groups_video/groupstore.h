#ifndef GROUPSTORE_H
#define GROUPSTORE_H

// Settings files of one device for the group tests: the device description
// and the factory defaults written the way the start-up writes them, then the
// groups under test as INI text.  The encoder is the simulated device
// library's, described by a scenario file.

#include "dalsim_test.h"
#include "groupfixture.h"
#include "inifile.h"
#include "tdefault.h"
#include "tproperty.h"

#include <QtTest>

#include <cstring>
#include <memory>

// Reads one value of a loaded store.
using Getter = int (*)(const TProperty &);
// Puts non-factory values into every field of one group.
using Filler = void (*)(TProperty &);
Q_DECLARE_METATYPE(Getter)
Q_DECLARE_METATYPE(Filler)

// Loads `scenario` (INI text of a scenario file, kept at `path`) into the
// simulated device library; empty text leaves the library as it is (the
// built-in board after DalSimReset).
inline void loadScenario(const QString &path, const QByteArray &scenario)
{
    if (scenario.isEmpty())
        return;
    writeText(path, scenario);
    QVERIFY(DalSimLoadScenario(qPrintable(path)));
    QVERIFY(DalSimScenarioWarnings().empty());
}

// Encoder capabilities as a start-up leaves them in group AvcCaps: table
// counts and the motion grid.  The settings groups take their limits from
// the device library, so such a group may describe another encoder than
// the device's without changing what they load.
inline PropAvcCaps encoderCaps(int rridx, int fidx, int mdRow, int mdCol)
{
    PropAvcCaps a;
    memset(&a, 0, sizeof a);
    a.num_rridx = rridx;
    a.num_fidx = fidx;
    a.md_row = mdRow;
    a.md_col = mdCol;
    return a;
}

inline void appendText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Append));
    QCOMPARE(f.write(text), qint64(text.size()));
}

// Writes the file of a device with `videos` cameras and `audios` audio
// inputs, with group AvcCaps holding `caps` when there are any, then
// appends `groups`.
inline void writeDeviceFileWith(const QString &path, int videos, int audios, const PropAvcCaps *caps,
                                const PropDefault &def, const QByteArray &groups)
{
    PropDevices dev;
    memset(&dev, 0, sizeof dev);
    qstrncpy(dev.model, "SIM", sizeof dev.model);
    dev.videos = videos;
    dev.audios = audios;
    {
        TProperty w(path, &dev, &def);
        if (caps) {
            w.m_avcCaps = *caps;
            w.save(IDX_PROP_AVCCAPS);
        }
    }
    appendText(path, "\n" + groups);
}

// The file as a first start finds it: no encoder capabilities saved yet.
inline void writeDeviceFile(const QString &path, int videos, int audios, const PropDefault &def,
                            const QByteArray &groups = QByteArray())
{
    writeDeviceFileWith(path, videos, audios, nullptr, def, groups);
}

// The file of a unit that has saved the capabilities `caps`.
inline void writeDeviceFile(const QString &path, int videos, int audios, const PropAvcCaps &caps,
                            const PropDefault &def, const QByteArray &groups = QByteArray())
{
    writeDeviceFileWith(path, videos, audios, &caps, def, groups);
}

// Saves group idx of `p` and checks that a second store on the file loads
// it byte for byte, also over a record that held garbage before.
inline void checkRoundTrip(TProperty &p, int idx, const QString &path, const PropDefault &def)
{
    const QByteArray want = recordBytes(p, idx);
    p.save(idx);
    TProperty q(path, nullptr, &def);
    QCOMPARE(memcmp(q.group(idx), want.constData(), size_t(want.size())), 0);
    memset(q.group(idx), 0xA5, size_t(want.size()));
    q.load(idx);
    QCOMPARE(memcmp(q.group(idx), want.constData(), size_t(want.size())), 0);
}

struct GroupCase {
    const char *name;
    int idx;
    Filler fill;
};

// The round-trip table: per group its factory record and a record with
// changed values.
inline void addRoundTripRows(std::initializer_list<GroupCase> groups)
{
    QTest::addColumn<int>("idx");
    QTest::addColumn<Filler>("fill");
    for (const GroupCase &g : groups) {
        QTest::addRow("%s factory", g.name) << g.idx << Filler(nullptr);
        QTest::addRow("%s changed", g.name) << g.idx << g.fill;
    }
}

// One row of it, on a 16-camera, 16-input device whose file holds `caps`
// (none for a null pointer).
inline void runRoundTripWith(const QString &path, const PropAvcCaps *caps)
{
    QFETCH(int, idx);
    QFETCH(Filler, fill);
    const PropDefault def = builtinDefaults();
    writeDeviceFileWith(path, 16, 16, caps, def, QByteArray());
    TProperty p(path, nullptr, &def);
    p.setDefault(idx);
    if (fill)
        fill(p);
    checkRoundTrip(p, idx, path, def);
}

// Columns of a range-check table: INI text of the groups, camera and audio
// counts, the value read and the value expected.
inline void addRangeColumns()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<int>("videos");
    QTest::addColumn<int>("audios");
    QTest::addColumn<Getter>("get");
    QTest::addColumn<int>("expected");
}

// One row of such a table, on a device whose file holds `caps` (none for a
// null pointer).
inline void checkRangeWith(const QString &path, const PropAvcCaps *caps)
{
    QFETCH(QByteArray, groups);
    QFETCH(int, videos);
    QFETCH(int, audios);
    QFETCH(Getter, get);
    QFETCH(int, expected);
    const PropDefault def = builtinDefaults();
    writeDeviceFileWith(path, videos, audios, caps, def, groups);
    TProperty p(path, nullptr, &def);
    QCOMPARE(get(p), expected);
}

inline void runRoundTrip(const QString &path)
{
    runRoundTripWith(path, nullptr);
}

inline void runRoundTrip(const QString &path, const PropAvcCaps &caps)
{
    runRoundTripWith(path, &caps);
}

inline void checkRange(const QString &path)
{
    checkRangeWith(path, nullptr);
}

inline void checkRange(const QString &path, const PropAvcCaps &caps)
{
    checkRangeWith(path, &caps);
}

#endif
