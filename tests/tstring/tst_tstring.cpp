/*
 * Checks the lookup of display texts by number: the English table, the translation that an
 * installed catalogue puts in its place, and the UTF-8 form of either. Both lookups, textById and
 * textUtf8ById, are asked for the same number and must agree. The catalogue is state of the whole
 * application, so the tests that install it also remove it, and the tests of English text count on
 * finding none. The UTF-8 form comes as a bare pointer into a buffer of limited length kept per
 * thread, and the last two tests cover its cut and its separation.
 */
#include "tstring.h"

#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <thread>
#include "testmain.h"

class TstTString : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order; a slot ending in _data fills the rows for the
    // slot named like it and is not run as a test itself.
    void englishTexts_data();
    void englishTexts();
    void wholeTable();
    void missingTextShowsEnglish_data();
    void missingTextShowsEnglish();
    void utf8Text();
    void utf8BufferPerThread();

private:
    bool installCatalogue(QTranslator *translator);
};

// A failed load stops at the && and installs nothing. The application does not take ownership, so
// the caller's translator must live as long as it is installed; its destructor uninstalls it when
// a failed check leaves the test early.
bool TstTString::installCatalogue(QTranslator *translator)
{
    return translator->load(QStringLiteral(TEST_CATALOGUE))
        && QCoreApplication::installTranslator(translator);
}

void TstTString::englishTexts_data()
{
    // A row value must have exactly its column's type, hence the casts to unsigned and the u
    // suffixes.
    QTest::addColumn<unsigned>("id");
    QTest::addColumn<unsigned>("expectedId");
    QTest::addColumn<QString>("text");

    QTest::newRow("first") << unsigned(Str_Menu) << 0u << "Menu";
    QTest::newRow("last") << unsigned(Str_PushServer2) << 584u << "Push Server";
    QTest::newRow("before gap") << unsigned(Str_Language) << 179u << "Language";
    // Number 180 lies inside the table but has no text; it must give an empty string and leave
    // Str_Id at 181.
    QTest::newRow("gap") << 180u << 180u << "";
    QTest::newRow("after gap") << unsigned(Str_Id) << 181u << "ID";
    QTest::newRow("past end") << 585u << 585u << "";
    // The largest unsigned value would be -1 in a signed bounds check and slip under the upper
    // limit.
    QTest::newRow("far past end") << 0xFFFFFFFFu << 0xFFFFFFFFu << "";
    QTest::newRow("Low") << unsigned(Str_Low) << 47u << "Low";
    QTest::newRow("Low2") << unsigned(Str_Low2) << 132u << "Low";
    QTest::newRow("High") << unsigned(Str_High) << 49u << "High";
    QTest::newRow("High2") << unsigned(Str_High2) << 130u << "High";
    QTest::newRow("Format") << unsigned(Str_Format) << 108u << "Format";
    QTest::newRow("Format2") << unsigned(Str_Format2) << 267u << "Format";
    QTest::newRow("Sensitivity") << unsigned(Str_Sensitivity) << 140u << "Sensitivity";
    QTest::newRow("Sensitivity2") << unsigned(Str_Sensitivity2) << 183u << "Sensitivity";
    QTest::newRow("Mode") << unsigned(Str_Mode) << 380u << "Mode";
    QTest::newRow("Mode2") << unsigned(Str_Mode2) << 399u << "Mode";
    QTest::newRow("Password") << unsigned(Str_Password) << 160u << "Password";
    QTest::newRow("Password2") << unsigned(Str_Password2) << 543u << "Password ";
    QTest::newRow("MotionDetection") << unsigned(Str_MotionDetection) << 77u << "Motion detection";
    QTest::newRow("MotionDetection2") << unsigned(Str_MotionDetection2) << 561u
                                      << "Motion Detection ";
    QTest::newRow("Id2") << unsigned(Str_Id2) << 564u << "ID ";
    QTest::newRow("Motion2") << unsigned(Str_Motion2) << 577u << "Motion ";
    QTest::newRow("Min") << unsigned(Str_Min) << 51u << "Min";
    QTest::newRow("Min2") << unsigned(Str_Min2) << 52u << "min";
    QTest::newRow("12 HR") << unsigned(Str_12HrAmPm) << 40u << "12 HR(AM/PM)";
    QTest::newRow("Log-In") << unsigned(Str_LogIn2) << unsigned(Str_LogIn2) << "Log-In";
    QTest::newRow("S.M.A.R.T") << unsigned(Str_SmartError) << unsigned(Str_SmartError)
                               << "S.M.A.R.T Error";
}

void TstTString::englishTexts()
{
    QFETCH(unsigned, id);
    QFETCH(unsigned, expectedId);
    QFETCH(QString, text);

    // Pins the enumerator's number as well as its text: inserting an entry in the middle shifts
    // the later numbers and fails here.
    QCOMPARE(id, expectedId);
    QCOMPARE(TString::textById(id), text);
    QCOMPARE(QByteArray(TString::textUtf8ById(id)), text.toUtf8());
}

void TstTString::wholeTable()
{
    QSet<QString> distinct;
    int filled = 0;
    QList<unsigned> trailingBlank;
    for (unsigned id = 0; id < STR_ID_COUNT; ++id) {
        const QString text = TString::textById(id);
        if (text.isEmpty())
            continue;
        ++filled;
        distinct.insert(text);
        QVERIFY2(!text.startsWith(QLatin1Char(' ')), qPrintable(QString::number(id)));
        if (text.endsWith(QLatin1Char(' ')))
            trailingBlank << id;
    }
    // Numbers 0 to 584 are 585 slots, less the empty 180.
    QCOMPARE(filled, 584);
    // Five texts fill two slots each (Low, High, Format, Sensitivity, Mode), so 584 - 5 = 579.
    // "Password " with its blank counts as a text of its own.
    QCOMPARE(distinct.size(), 579);
    QCOMPARE(trailingBlank, (QList<unsigned>{543, 561, 564, 577}));
}

// Where the catalogue has no entry, the translated column repeats the English. The rows for Low
// and Low2 expect one translation for both numbers, while Password and "Password " differ: the
// text is the key, trailing blank included.
void TstTString::missingTextShowsEnglish_data()
{
    QTest::addColumn<unsigned>("id");
    QTest::addColumn<QString>("translated");
    QTest::addColumn<QString>("english");

    QTest::newRow("translated") << unsigned(Str_Menu) << QStringLiteral("Men\u00fc") << "Menu";
    QTest::newRow("missing between translated") << unsigned(Str_Shutdown) << "Shutdown"
                                                << "Shutdown";
    QTest::newRow("translated neighbour") << unsigned(Str_Setup) << "Einstellungen" << "Setup";
    QTest::newRow("shared text, first slot") << unsigned(Str_Low) << "Niedrig" << "Low";
    QTest::newRow("shared text, second slot") << unsigned(Str_Low2) << "Niedrig" << "Low";
    QTest::newRow("trailing blank is its own text") << unsigned(Str_Password2) << "Kennwort "
                                                    << "Password ";
    QTest::newRow("without the blank is missing") << unsigned(Str_Password) << "Password"
                                                  << "Password";
    QTest::newRow("other context does not apply") << unsigned(Str_Display) << "Display"
                                                  << "Display";
    QTest::newRow("no text") << 180u << "" << "";
}

void TstTString::missingTextShowsEnglish()
{
    QFETCH(unsigned, id);
    QFETCH(QString, translated);
    QFETCH(QString, english);

    QTranslator translator;
    QVERIFY(installCatalogue(&translator));
    QCOMPARE(TString::textById(id), translated);
    QCOMPARE(QString::fromUtf8(TString::textUtf8ById(id)), translated);

    // Nothing is cached: without the catalogue the English text is back.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(TString::textById(id), english);
}

void TstTString::utf8Text()
{
    // The catalogue's "Upgrade" is 132 two-byte characters (264 bytes): the
    // UTF-8 form keeps 127 whole characters, 254 bytes.
    QTranslator translator;
    QVERIFY(installCatalogue(&translator));
    QCOMPARE(TString::textById(Str_Upgrade).size(), 132);
    // QByteArray copies up to the terminating zero, so the size is that of the shortened text.
    const QByteArray bytes(TString::textUtf8ById(Str_Upgrade));
    QCOMPARE(bytes.size(), 254);
    // Each 0xE4 takes two bytes, so an odd cut at 255 would leave half of the 128th character and
    // decode to a replacement character.
    QCOMPARE(QString::fromUtf8(bytes), QString(127, QChar(0xE4)));
    QCoreApplication::removeTranslator(&translator);
}

void TstTString::utf8BufferPerThread()
{
    // The pointer is deliberately kept uncopied while the other thread asks for its text; with one
    // shared buffer it would read "Setup" afterwards.
    const char *mine = TString::textUtf8ById(Str_Menu);
    QByteArray theirs;
    // The copy into theirs is made inside the thread, because that thread's buffer ends with it.
    // The join must come before theirs is read.
    std::thread other([&theirs] { theirs = TString::textUtf8ById(Str_Setup); });
    other.join();
    QCOMPARE(QByteArray(mine), QByteArray("Menu"));
    QCOMPARE(theirs, QByteArray("Setup"));
}

DVR_TEST_GUILESS_MAIN(TstTString)
#include "tst_tstring.moc"
