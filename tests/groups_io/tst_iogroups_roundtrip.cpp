// Every group of the event, PTZ, POS and storage families reads back exactly
// what it wrote, and a load leaves no byte of the record undefined.
#include "groupfixture.h"
#include "testmain.h"

namespace {

// Records with a valid, non-factory value in every field that has a key.
void fillEvent(TProperty &p)
{
    // Runs through all five cell values, 0 to 4. Row 1, for example, starts 3, 4, 0, 1, 2, so
    // swapped rows or columns would show up.
    for (int i = 0; i < PROP_MAX_CH; ++i)
        for (int j = 0; j < PROP_MAX_CH; ++j)
            p.m_event.evts[i][j] = (i * 3 + j) % 5;
}

void fillAlarm(TProperty &p)
{
    PropAlarm &a = p.m_alarm;
    for (int j = 0; j < PROP_MAX_CH; ++j)
        a.sensortype[j] = j % 3 ? 1 : 0;
    for (int k = 0; k < PROP_MAX_ALARMOUT; ++k) {
        PropAlarmOut &o = a.outputs[k];
        // Names belong to the 16 relays of a 19-slot device only.
        if (k < 16)
            qstrncpy(o.name, QByteArray("Tür ").append(QByteArray::number(k)).constData(), sizeof o.name);
        // Each flag row follows its own pattern of slot and column, so rows stored under the wrong
        // key or slot do not compare equal.
        for (int j = 0; j < PROP_MAX_CH; ++j) {
            o.sensorOn[j] = (j + k) % 2;
            o.motionOn[j] = (j + k) % 3 == 0;
            o.vlossOn[j] = (j * k) % 2;
            o.txtinOn[j] = j > k;
        }
        // Covers 0 to 10: slot 0 gets 10, slot 10 gets 0 and slot 11 starts again at 10.
        o.dur = 10 - k % 11;
    }
    a.dur_preset = 9;
    for (int r = 0; r < PROP_MAX_CH; ++r)
        for (int c = 0; c < PROP_MAX_CH; ++c) {
            a.preset_motion[r][c] = (r + c) % 33;
            // Counts down from 32 and reaches 0 where the product is 32, as in row 4, column 8.
            // Both ends of the range are thus stored.
            a.preset_sensor[r][c] = 32 - (r * c) % 33;
        }
}

void fillPtz(TProperty &p)
{
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        PropPtzItem &item = p.m_ptz.data[i];
        qstrncpy(item.driver, QByteArray("PELCO-D ").append(QByteArray::number(i)).constData(), sizeof item.driver);
        item.addr = 255 - i;
        // Odd cameras get 0 and even ones 2 or 4.
        item.baud = i % 2 ? 0 : 2 + i % 4;
    }
}

void fillPreset(TProperty &p)
{
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        PropPresetItem &item = p.m_preset.data[i];
        item.speedpan = 6;
        item.speedtilt = i % 3;
        item.tourOn = 1;
        item.dur = 58 - i;
        for (int j = 0; j < 32; ++j) {
            item.seq[j] = 32 - j;
            item.presets[j].on = j % 2;
            // The number joins camera and preset, for example 1531 for camera 15, preset 31, so
            // each name occurs once in the record.
            qstrncpy(item.presets[j].name, QByteArray::number(i * 100 + j).constData(), sizeof item.presets[j].name);
        }
    }
}

void fillControl(TProperty &p)
{
    p.m_control.control = 1;
    p.m_control.controlid = 98;
    p.m_control.dvrid = 100;
    p.m_control.keybuzzer = 0;
}

void fillPos(TProperty &p)
{
    for (int i = 0; i < PROP_MAX_POS; ++i) {
        PropPosItem &s = p.m_pos.s[i];
        s.channel = 5 - i;
        s.baudrate = 5;
        s.morelines = 4 - i;
        const QByteArray n = QByteArray::number(i);
        // The words from here on contain characters with a meaning in an INI file, such as comma,
        // equals sign, quotes and semicolon, besides spaces and umlauts. They must come back as
        // plain text, not as a list, a key or a comment.
        qstrncpy(s.ta_start, "START " + n, sizeof s.ta_start);
        qstrncpy(s.ta_end, "END, " + n, sizeof s.ta_end);
        qstrncpy(s.ignore, "VOID=" + n, sizeof s.ignore);
        qstrncpy(s.ignore2, "\"SUB\" " + n, sizeof s.ignore2);
        qstrncpy(s.ignore3, "Kaffee ÄÖÜ " + n, sizeof s.ignore3);
        qstrncpy(s.ignore4, "; " + n, sizeof s.ignore4);
    }
    p.m_pos.overlaypos = 3;
    p.m_pos.overlaytime = 11;
}

void fillSearchopt(TProperty &p)
{
    // The values are assigned in the declaration order of the struct's fields, so reordering those
    // fields changes what this line sets. The same holds for fillSmart.
    p.m_searchopt = {4, 5, 16, 3, 1, 0, 0, 1, 1};
}

void fillStorage(TProperty &p)
{
    PropStorage &s = p.m_storage;
    s.mirror = 1;
    s.overwrite = 0;
    s.autodelete = 7;
    for (int i = 0; i < PROP_MAX_CH; ++i)
        s.alarm[i] = (i + 1) % 2;
    s.alarm_type = 3;
}

void fillSmart(TProperty &p)
{
    p.m_smart = {1, 6, 6, 5, 12, 2};
}

// Pairs a group index with the function that fills its record. A further group needs one entry in
// s_groups, and the data table picks it up by itself.
struct GroupCase {
    int idx;
    void (*fill)(TProperty &);
};

const GroupCase s_groups[] = {
    {IDX_PROP_EVENT, fillEvent},       {IDX_PROP_ALARM, fillAlarm},
    {IDX_PROP_PTZ, fillPtz},           {IDX_PROP_PRESET, fillPreset},
    {IDX_PROP_CONTROL, fillControl},   {IDX_PROP_POS, fillPos},
    {IDX_PROP_SEARCHOPT, fillSearchopt}, {IDX_PROP_STORAGE, fillStorage},
    {IDX_PROP_SMART, fillSmart},
};

} // namespace

// Takes each group of s_groups through set, save and load and compares the whole record byte by
// byte, both for factory values and for filled ones.
class TestIoGroupsRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
};

void TestIoGroupsRoundTrip::roundTrip_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<int>("videos");
    QTest::addColumn<bool>("changed");
    for (int g = 0; g < int(sizeof s_groups / sizeof s_groups[0]); ++g) {
        // The data column carries g, the position in s_groups, while the row name shows idx, the
        // group's own index.
        const int idx = s_groups[g].idx;
        QTest::addRow("%d factory, 16 cameras", idx) << g << QByteArray("z8") << 16 << false;
        QTest::addRow("%d factory, 4 cameras", idx) << g << QByteArray("z8") << 4 << false;
        QTest::addRow("%d factory, edition 4", idx) << g << QByteArray("osra") << 4 << false;
        // The changed rows use 16 cameras because the fill functions write all 16 channels. On a
        // smaller device, cells beyond its counts would have no key and could not come back.
        QTest::addRow("%d changed, 16 cameras", idx) << g << QByteArray("z8") << 16 << true;
        QTest::addRow("%d changed, edition 4", idx) << g << QByteArray("osra") << 16 << true;
    }
}

void TestIoGroupsRoundTrip::roundTrip()
{
    QFETCH(int, group);
    QFETCH(QByteArray, oem);
    QFETCH(int, videos);
    QFETCH(bool, changed);
    const GroupCase &g = s_groups[group];
    GroupFixture fx(oem.constData(), "hdd_alarmout=2\nsmart_on=1\ndvr_id=12\n");
    // A full device: 16 sensor inputs, 16 relays, 16 disk slots.
    const PropDevices dev = devicesOf(videos, videos, videos + 3, videos);
    auto p = fx.open(dev);

    p->setDefault(g.idx);
    if (changed)
        g.fill(*p);
    const QByteArray expected = recordBytes(*p, g.idx);
    // Guards against a fill that leaves the record at its factory values, which would make the
    // round trip prove nothing. It must run before the save, while a store newly opened on the
    // file still loads factory values.
    if (changed)
        QVERIFY(expected != recordBytes(*fx.open(dev), g.idx));
    p->save(g.idx);

    // The same store over a record of stray bytes, then a fresh store.
    memset(p->group(g.idx), 0x5a, size_t(TProperty::groupSize(g.idx)));
    // The load has to write every byte of the record, including padding and the space after a
    // string's end. Any byte it skips keeps 0x5a and fails the comparison.
    p->load(g.idx);
    QVERIFY(memcmp(p->group(g.idx), expected.constData(), size_t(expected.size())) == 0);
    // Reads the file with no device description and no state from the first store, so a value that
    // survived only in memory would be missed here.
    TProperty fresh(fx.conf(), nullptr, &fx.defaults());
    QVERIFY(memcmp(fresh.group(g.idx), expected.constData(), size_t(expected.size())) == 0);
}

DVR_TEST_GUILESS_MAIN(TestIoGroupsRoundTrip)
#include "tst_iogroups_roundtrip.moc"
