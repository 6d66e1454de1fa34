// Record layouts of dal.h.  Sizes and offsets are checked at compile time
// by the header itself (C++ here, C in dalheader_c.c); this program also
// states them once more as a table, so that a failing layout shows by name.
#include "dal.h"

#include <QtTest>
#include "testmain.h"

// These are defined in a C source file, so they need C linkage here; with C++ name mangling the
// program would not link.
extern "C" int dalheader_c_sizes(void);
extern "C" size_t dalheader_c_tzitem(void);

// QtTest pairs each test with the function of the same name plus _data and runs it once per row,
// so a wrong size or offset fails under its record's name and the remaining rows still run.
class TestDalHeader : public QObject
{
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
    void offsets_data();
    void offsets();
    void cAndCppAgree();
    void keyCodes();
};

void TestDalHeader::sizes_data()
{
    QTest::addColumn<qulonglong>("actual");
    QTest::addColumn<qulonglong>("expected");
    // Two records, TzItem and DayEventItem, change size with the pointer width: 16 bytes with
    // 4-byte pointers, otherwise 24. The other expected sizes are the same for both widths.
    const qulonglong ptr = sizeof(void *);
    QTest::newRow("PropDalCaps") << qulonglong(sizeof(PropDalCaps)) << 856ull;
    QTest::newRow("PropAvcCaps") << qulonglong(sizeof(PropAvcCaps)) << 2368ull;
    QTest::newRow("VoutCaps") << qulonglong(sizeof(VoutCaps)) << 2464ull;
    QTest::newRow("VinInfo") << qulonglong(sizeof(VinInfo)) << 32ull;
    QTest::newRow("PtzDrvInfo") << qulonglong(sizeof(PtzDrvInfo)) << 272ull;
    QTest::newRow("TzItem") << qulonglong(sizeof(TzItem)) << (ptr == 4 ? 16ull : 24ull);
    QTest::newRow("DecInfoBlock") << qulonglong(sizeof(DecInfoBlock)) << 65576ull;
    QTest::newRow("RecCfg") << qulonglong(sizeof(RecCfg)) << 1792ull;
    QTest::newRow("EncnCfg") << qulonglong(sizeof(EncnCfg)) << 640ull;
    QTest::newRow("PosCfg") << qulonglong(sizeof(PosCfg)) << 1664ull;
    QTest::newRow("VidWnd") << qulonglong(sizeof(VidWnd)) << 24ull;
    QTest::newRow("EthInfo") << qulonglong(sizeof(EthInfo)) << 32ull;
    QTest::newRow("ClientInfo") << qulonglong(sizeof(ClientInfo)) << 624ull;
    QTest::newRow("NetLogRecord") << qulonglong(sizeof(NetLogRecord)) << 88ull;
    QTest::newRow("DdnsCfg") << qulonglong(sizeof(DdnsCfg)) << 1036ull;
    QTest::newRow("DdnsResult") << qulonglong(sizeof(DdnsResult)) << 548ull;
    QTest::newRow("UpnpResult") << qulonglong(sizeof(UpnpResult)) << 316ull;
    QTest::newRow("EmailCfg") << qulonglong(sizeof(EmailCfg)) << 1552ull;
    QTest::newRow("BackupMediumInfo") << qulonglong(sizeof(BackupMediumInfo)) << 808ull;
    QTest::newRow("BackupRange") << qulonglong(sizeof(BackupRange)) << 40ull;
    QTest::newRow("BackupDateInfo") << qulonglong(sizeof(BackupDateInfo)) << 20ull;
    QTest::newRow("DiskInfo") << qulonglong(sizeof(DiskInfo)) << 17536ull;
    // Checks the space taken by sixteen entries in a row: 448 / 16 makes 28 bytes each.
    QTest::newRow("SmartInfo x16") << qulonglong(16 * sizeof(SmartInfo)) << 448ull;
    QTest::newRow("MonthMap") << qulonglong(sizeof(MonthMap)) << 136ull;
    QTest::newRow("ReiMaps") << qulonglong(sizeof(ReiMaps)) << 750080ull;
    QTest::newRow("DayEventItem") << qulonglong(sizeof(DayEventItem)) << (ptr == 4 ? 16ull : 24ull);
    QTest::newRow("NetReply") << qulonglong(sizeof(NetReply)) << 4100ull;
}

void TestDalHeader::sizes()
{
    QFETCH(qulonglong, actual);
    QFETCH(qulonglong, expected);
    QCOMPARE(actual, expected);
}

void TestDalHeader::offsets_data()
{
    QTest::addColumn<qulonglong>("actual");
    QTest::addColumn<qulonglong>("expected");
// Builds the row name from the type and field as written, for example "PropDalCaps.board", so the
// name can't drift from the offset it measures. Both numbers are widened to qulonglong because
// QFETCH needs the exact column type.
#define ROW(T, f, n) QTest::newRow(#T "." #f) << qulonglong(offsetof(T, f)) << qulonglong(n)
    ROW(PropDalCaps, board, 264);
    ROW(PropDalCaps, num_vin, 776);
    ROW(PropDalCaps, num_sensor, 792);
    ROW(PropDalCaps, rs232, 812);
    ROW(PropDalCaps, cpu, 844);
    ROW(PropAvcCaps, rridx, 112);
    ROW(PropAvcCaps, nridx, 312);
    ROW(PropAvcCaps, fidx2fps, 1856);
    ROW(PropAvcCaps, ref_fps, 2336);
    ROW(PropAvcCaps, privacy_cy, 2360);
    ROW(VoutCaps, hz, 168);
    ROW(VoutCaps, scr_w, 332);
    ROW(VoutCaps, layout, 496);
    ROW(VoutCaps, max_zoom, 592);
    ROW(VoutCaps, osd_alpha, 608);
    ROW(VoutCaps, hdspot_xres, 1564);
    ROW(VoutCaps, num_hdspot_res, 1852);
    ROW(VinInfo, fps, 24);
    // Ties in with the size table: 65568 leaves 8 bytes up to the 65576 of the whole record. A
    // field that moves needs its row here changed, and the size row too if the total changes.
    ROW(DecInfoBlock, chall, 65568);
    ROW(DiskInfoItem, capacity, 800);
    ROW(BackupMediumInfo, total_size, 784);
    ROW(DdnsCfg, area3, 780);
    ROW(EmailCfg, to, 1296);
    ROW(ReiMaps, minB, 381440);
    ROW(DayEventPage, item, 176);
#undef ROW
}

void TestDalHeader::offsets()
{
    QFETCH(qulonglong, actual);
    QFETCH(qulonglong, expected);
    QCOMPARE(actual, expected);
}

void TestDalHeader::cAndCppAgree()
{
    // The C side returns the sum of four sizes, 5720 in all, in the same order as the terms here.
    // Adding a record to that function means adding its size to this line.
    QCOMPARE(dalheader_c_sizes(), int(856 + 2368 + 2464 + 32));
    // Compared with this compiler's own sizeof instead of a fixed number, since the size depends
    // on the pointer width.
    QCOMPARE(dalheader_c_tzitem(), sizeof(TzItem));
}

void TestDalHeader::keyCodes()
{
    QCOMPARE(DAL_KEY_MENU, 0x4B524D45);
    // Both codes share the upper half 0x4B52; digit 7 ends in 0x37.
    QCOMPARE(DAL_KEY_DIGIT(7), 0x4B520037);
}

// The Q_OBJECT class is declared in a .cpp, so the moc output has to be included after it for the
// meta-object code to be compiled.
DVR_TEST_GUILESS_MAIN(TestDalHeader)
#include "tst_dalheader.moc"
