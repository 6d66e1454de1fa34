/*
 * Checks TString's interface languages with QtTest: the language list per edition, the catalogue
 * and application font that setLanguage switches in, and the completeness of the Korean and
 * English catalogues. A test takes the edition loaded by init or picks another through setEdition,
 * creates its TString through make, calls setLanguage(new name, old name) and reads the outcome
 * from the static TString::textById and from QApplication::font(). Translators, font, g_default
 * and g_res are shared by the whole process, so cleanup takes the TString and both globals down
 * after each row. An edition has to be set before make, since it applies to the next TString.
 */
#include "tdefault.h"
#include "tfonts.h"
#include "tres.h"
#include "tstring.h"
#include "unitpath.h"

#include "edition.h"
#include "sandbox.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include "testmain.h"

namespace {

// Used twice: loaded as an application font in initTestCase and opened directly in koreanGlyphs,
// so both look at the same file.
const char kNanumGothic[] = "/usr/share/fonts/truetype/nanum/NanumGothic.ttf";

// The unit's free fonts, as the run script copies them into the font folder.
const char *const kUnitFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    kNanumGothic,
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
};

// Counts the language-change events the application receives.
class LanguageEvents : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter installed on the application object sees the events of other objects too, and
        // widgets get LanguageChange events of their own. Without the test on watched, one switch
        // could count several times.
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            ++count;
        // False passes the event on, so counting doesn't keep the application from handling it.
        return false;
    }
};

} // namespace

class TstLang : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest runs init and cleanup around each data row, not once per test function, so a row
    // never inherits the edition or TString of the row before. The _data functions run outside
    // that pair.
    void init();
    void cleanup();

    void languageList_data();
    void languageList();
    void catalogues_data();
    void catalogues();
    void koreanToJapanese();
    void unknownLanguage();
    void sameLanguageAgain();
    void fontFamilies_data();
    void fontFamilies();
    void pointSize_data();
    void pointSize();
    void koreanCatalogueComplete();
    void englishCatalogueComplete();
    void koreanGlyphs();

private:
    // g_default names the edition with code `oem` for the next TString.
    void setEdition(const char *oem);
    // The English text of every id, empty for id 180.
    QStringList englishTexts() const;

    // Not released in cleanup: it lives until the next init replaces it or the test object goes.
    std::unique_ptr<Sandbox> m_box;
    std::unique_ptr<TDefault> m_default;
    std::unique_ptr<TString> m_string;
    TString *make();
};

void TstLang::initTestCase()
{
    // The resource tree carries no font files: each is skipped quietly.
    QCOMPARE(TFonts::addResourceFonts(), 0);
    // The family checks resolve to these fonts. addApplicationFont returns -1 for a file it can't
    // load, and a failure here makes QtTest skip all the test functions.
    for (const char *file : kUnitFonts)
        QVERIFY2(QFontDatabase::addApplicationFont(QLatin1String(file)) >= 0, file);
}

void TstLang::init()
{
    m_box.reset(new Sandbox);
    // Edition z8 is the starting point; tests that need another one call setEdition again before
    // make.
    setEdition("z8");
}

void TstLang::cleanup()
{
    // The translators leave the application with their catalogue object.
    m_string.reset();
    // The TString is destroyed while both globals are still set, and the globals are cleared
    // before m_default frees its object, so g_default isn't left pointing at a freed edition.
    // Clearing g_res matters when a check in pointSize fails: QCOMPARE returns at once, before
    // that function's own reset, and the TRes was a local.
    g_default = nullptr;
    g_res = nullptr;
    m_default.reset();
}

void TstLang::setEdition(const char *oem)
{
    loadEdition(m_default, nullptr, oem);
}

TString *TstLang::make()
{
    // The new TString is constructed before reset destroys the one held so far. The returned
    // pointer is borrowed: it is valid until the next make or cleanup.
    m_string.reset(new TString);
    return m_string.get();
}

QStringList TstLang::englishTexts() const
{
    // Reads whatever language is active, so it yields English only while no translator is
    // installed. Call it before setLanguage.
    QStringList texts;
    for (unsigned id = 0; id < STR_ID_COUNT; ++id)
        texts << TString::textById(id);
    return texts;
}

void TstLang::languageList_data()
{
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("koreanIndex");
    // Slot that languageSlot gives for an empty name: 0 in the two-language editions, -1 in the
    // others.
    QTest::addColumn<int>("emptyNameSlot");

    const QStringList all = {"Chinese", "Czech", "Deutsch", "English", "Finland", "French",
                             "Hebrew", "Hungarian", "Italian", "Japanese", "Korean", "Norwegian",
                             "Persian", "Polish", "Portuguese", "Russian", "Slovakia", "Spanish",
                             "Swedish", "Thai", "Taiwanese", "Turkish", "Vietnamese"};
    const QStringList two = {"English", "Korean"};
    QTest::newRow("standard") << QByteArray("z8") << all << 10 << -1;
    QTest::newRow("edition 1") << QByteArray("pelvar") << all << 10 << -1;
    QTest::newRow("edition 2") << QByteArray("dum") << two << 1 << 0;
    QTest::newRow("edition 4") << QByteArray("osra") << two << 1 << 0;
    QTest::newRow("edition 9") << QByteArray("gorl") << all << 10 << -1;
}

void TstLang::languageList()
{
    QFETCH(QByteArray, oem);
    QFETCH(QStringList, list);
    QFETCH(int, koreanIndex);
    QFETCH(int, emptyNameSlot);

    // Replaces the z8 edition from init; it must come before make, whose TString takes its list
    // from it.
    setEdition(oem.constData());
    TString *s = make();
    QCOMPARE(s->languageList(), list);
    QCOMPARE(s->indexOfLanguage("Korean"), koreanIndex);
    // Slot and list index are different numbers: in the two-language editions Korean is at index
    // 1, yet its slot is still LANG_KOR, as in the full list, where both are 10.
    QCOMPARE(s->languageSlot("Korean"), int(LANG_KOR));
    QCOMPARE(s->languageSlot("English"), int(LANG_ENG));
    QCOMPARE(s->languageSlot(""), emptyNameSlot);
    QCOMPARE(s->indexOfLanguage(""), -1);
    // Names are matched with their case, so "korean" isn't found.
    QCOMPARE(s->indexOfLanguage("korean"), -1);
    QCOMPARE(s->languageAt(0), list.first());
    QCOMPARE(s->languageAt(list.size() - 1), list.last());
    QCOMPARE(s->languageAt(list.size()), QString());
    QCOMPARE(s->languageAt(-1), QString());
    // Index to name and back must give the same index, which also rules out a name listed twice.
    for (int i = 0; i < list.size(); ++i)
        QCOMPARE(s->indexOfLanguage(s->languageAt(i)), i);
}

void TstLang::catalogues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("record");

    // In the order of the full language list, since the loop below pairs files[i] with
    // languageAt(i): index 9 is "jpn" and Japanese, index 10 "kor" and Korean.
    const char *const files[LANG_COUNT] = {"chn", "cze", "deu", "eng", "fin", "fra", "heb", "hun",
                                           "ita", "jpn", "kor", "nor", "per", "pol", "prt", "rus",
                                           "svk", "esp", "swe", "tha", "tpe", "tur", "vnm"};
    // Finished catalogues, checked against the word as written.
    const QHash<QString, QString> known = {
        {"cze", QString::fromUtf8("Záznam")},   {"fin", QString::fromUtf8("Tallennus")},
        {"hun", QString::fromUtf8("Rögzítés")}, {"pol", QString::fromUtf8("Nagrywanie")},
        {"rus", QString::fromUtf8("Запись")},   {"svk", QString::fromUtf8("Záznam")},
        {"tur", QString::fromUtf8("Kayıt")}};
    // A local object, because this runs before init and must not leave a TString in m_string.
    TString s;
    for (int i = 0; i < LANG_COUNT; ++i) {
        const QString name = s.languageAt(i);
        const QString file = QString(":/lang_%1.qm").arg(files[i]);
        // Korean and the catalogues in known as written here; the others as
        // their catalogue has it, and English where a catalogue lacks the text.
        QTranslator catalogue;
        // The result is not checked here: with a catalogue that fails to load, translate returns
        // an empty string and the row expects "Record". The test itself checks that the file
        // exists.
        catalogue.load(file);
        QString record = catalogue.translate("TString", "Record");
        if (i == LANG_KOR)
            record = QStringLiteral("\ub179\ud654");
        else if (known.contains(files[i]))
            record = known.value(files[i]);
        else if (record.isEmpty())
            record = QStringLiteral("Record");
        QTest::newRow(qPrintable(name)) << name << file << record;
    }
}

void TstLang::catalogues()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QString, record);

    QVERIFY(QFile::exists(file));
    TString *s = make();
    s->setLanguage(name, QString());
    QCOMPARE(TString::textById(Str_Record), record);
    // An empty new name with the old one given only takes the language away, so the English source
    // text shows again.
    s->setLanguage(QString(), name);
    QCOMPARE(TString::textById(Str_Record), QStringLiteral("Record"));
}

void TstLang::koreanToJapanese()
{
    TString *s = make();
    LanguageEvents events;
    qApp->installEventFilter(&events);

    s->setLanguage("Korean", QString());
    QCOMPARE(TString::textById(Str_Search), QStringLiteral("\uac80\uc0c9"));
    QCOMPARE(QApplication::font().family(), QStringLiteral("Dotum"));
    // One event only: with an empty old name there is nothing to remove, just the Korean
    // translator to install.
    QCOMPARE(events.count, 1);

    s->setLanguage("Japanese", "Korean");
    // The Korean translator is gone; the Japanese one answers (English
    // where its catalogue lacks the text).
    QTranslator japanese;
    // Loaded but not installed: it only supplies the expected text and tells whether the catalogue
    // is empty, without adding an event to the count.
    QVERIFY(japanese.load(":/lang_jpn.qm"));
    QString search = japanese.translate("TString", "Search");
    if (search.isEmpty())
        search = QStringLiteral("Search");
    QCOMPARE(TString::textById(Str_Search), search);
    QCOMPARE(QApplication::font().family(), QStringLiteral("Meiryo UI"));
    // One event for the removal and one for the installation; Qt sends none
    // when the translator installed is empty.
    QCOMPARE(events.count, japanese.isEmpty() ? 2 : 3);

    // Back to Korean: the Korean translator comes in again.
    s->setLanguage("Korean", "Japanese");
    QCOMPARE(TString::textById(Str_Search), QStringLiteral("\uac80\uc0c9"));
    QCOMPARE(QApplication::font().family(), QStringLiteral("Dotum"));
    qApp->removeEventFilter(&events);
}

void TstLang::unknownLanguage()
{
    TString *s = make();
    s->setLanguage("Korean", QString());
    // The old name still has its translator removed although the new one has no catalogue.
    // Otherwise Setup would stay Korean.
    s->setLanguage("Klingon", "Korean");
    QCOMPARE(TString::textById(Str_Setup), QStringLiteral("Setup"));
    QCOMPARE(QApplication::font().family(), QStringLiteral("Tahoma"));

}

void TstLang::sameLanguageAgain()
{
    // A change of output resolution sets the language again with no old
    // name; one later switch still takes Korean away.
    TString *s = make();
    s->setLanguage("Korean", QString());
    s->setLanguage("Korean", QString());
    QCOMPARE(TString::textById(Str_Setup), QStringLiteral("\uc124\uc815"));
    // Were the Korean translator installed twice by the calls above and removed once here, the
    // remaining copy would still answer in Korean.
    s->setLanguage("English", "Korean");
    QCOMPARE(TString::textById(Str_Setup), QStringLiteral("Setup"));
}

void TstLang::fontFamilies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    // family is what the application font asks for; unitFamily is the loaded font that Qt really
    // picks for it.
    QTest::addColumn<QString>("unitFamily");

    QTest::newRow("Korean") << "Korean" << "Dotum" << "NanumGothic";
    QTest::newRow("Japanese") << "Japanese" << "Meiryo UI" << "IPAPGothic";
    QTest::newRow("Chinese") << "Chinese" << "SimHei" << "WenQuanYi Micro Hei";
    QTest::newRow("Taiwanese") << "Taiwanese" << "SimHei" << "WenQuanYi Micro Hei";
    QTest::newRow("English") << "English" << "Tahoma" << "DejaVu Sans";
    QTest::newRow("Thai") << "Thai" << "Tahoma" << "DejaVu Sans";
    QTest::newRow("unknown") << "Klingon" << "Tahoma" << "DejaVu Sans";
    QTest::newRow("case differs") << "korean" << "Tahoma" << "DejaVu Sans";
}

void TstLang::fontFamilies()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(QString, unitFamily);

    make()->setLanguage(name, QString());
    const QFont font = QApplication::font();
    QCOMPARE(font.family(), family);
    // QFont::family only repeats the request; QFontInfo reports the font matched, for example
    // NanumGothic for Dotum.
    QCOMPARE(QFontInfo(font).family(), unitFamily);
    // 75 is QFont::Bold on Qt 5's weight scale.
    QCOMPARE(font.weight(), 75);
    QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
    QCOMPARE(font.letterSpacing(), 0.0);
    QCOMPARE(font.wordSpacing(), 1.0);
    QVERIFY(font.fixedPitch());
}

void TstLang::pointSize_data()
{
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("res");
    QTest::addColumn<int>("points");

    // res -1: no DISPLAY group to ask.
    QTest::newRow("standard") << QByteArray("z8") << 1.0f << -1 << 12;
    QTest::newRow("standard 1.5") << QByteArray("z8") << 1.5f << 0 << 18;
    QTest::newRow("edition 2 1.5") << QByteArray("dum") << 1.5f << 1 << 18;
    QTest::newRow("edition 9") << QByteArray("gorl") << 1.0f << 0 << 14;
    QTest::newRow("edition 9 1.5") << QByteArray("gorl") << 1.5f << 1 << 21;
    QTest::newRow("edition 4 res 1") << QByteArray("osra") << 1.0f << 1 << 23;
    // The fraction is dropped, not rounded: 23 * 1.5 = 34.5 gives 34, and 18 * 0.75 = 13.5 gives
    // 13 in the row for res 2.
    QTest::newRow("edition 4 res 1, 1.5") << QByteArray("osra") << 1.5f << 1 << 34;
    QTest::newRow("edition 4 res 0") << QByteArray("osra") << 1.0f << 0 << 18;
    QTest::newRow("edition 4 res 2, 0.75") << QByteArray("osra") << 0.75f << 2 << 13;
    // With no resolution to ask, edition 4 uses the same 18 points as for res 0.
    QTest::newRow("edition 4 unknown res") << QByteArray("osra") << 1.0f << -1 << 18;
}

void TstLang::pointSize()
{
    QFETCH(QByteArray, oem);
    QFETCH(float, scale);
    QFETCH(int, res);
    QFETCH(int, points);

    setEdition(oem.constData());
    TRes skin;
    skin.setScale(scale);
    // Scale and resolution source must be in place before setLanguage, which sets the font whose
    // size is compared.
    g_res = &skin;
    TString *s = make();
    if (res >= 0)
        s->setDisplayResSource([res] { return res; });
    s->setLanguage("English", QString());
    QCOMPARE(QApplication::font().pointSize(), points);
    g_res = nullptr;
}

void TstLang::koreanCatalogueComplete()
{
    // Taken before the Korean translator comes in; afterwards textById would return Korean.
    const QStringList english = englishTexts();

    TString *s = make();
    s->setLanguage("Korean", QString());
    const QRegularExpression placeholder("%(\\d+|[a-z])");
    int hangul = 0;
    for (unsigned id = 0; id < STR_ID_COUNT; ++id) {
        const QString source = english.at(int(id));
        if (source.isEmpty())
            continue;
        const QString korean = TString::textById(id);
        const QByteArray where = QByteArray::number(id) + ' ' + source.toUtf8();
        QVERIFY2(!korean.isEmpty(), where);

        QStringList want, got;
        for (auto it = placeholder.globalMatch(source); it.hasNext();)
            want << it.next().captured();
        for (auto it = placeholder.globalMatch(korean); it.hasNext();)
            got << it.next().captured();
        // The lists are compared unsorted, so order counts too: "%2 %1" does not pass for "%1 %2".
        QVERIFY2(got == want, where);
        QVERIFY2(korean.startsWith(' ') == source.startsWith(' '), where);
        QVERIFY2(korean.endsWith(' ') == source.endsWith(' '), where);
        // simplified turns each run of white space into one blank, so a double blank, a tab or a
        // line break inside the text fails here.
        QVERIFY2(korean.trimmed() == korean.trimmed().simplified(), where);
        if (korean.contains(QRegularExpression("[\\x{AC00}-\\x{D7A3}]")))
            ++hangul;
    }
    // Only names, acronyms and formats stay in Latin letters.
    QVERIFY2(hangul > 540, QByteArray::number(hangul));

    // Every text is in the catalogue, so none is left to fall back on.
    QTranslator kor;
    // This translator is asked directly because textById hides a gap: it would return the English
    // text, which passes the check for empty above.
    QVERIFY(kor.load(":/lang_kor.qm"));
    for (const QString &source : english) {
        if (!source.isEmpty())
            QVERIFY2(!kor.translate("TString", source.toUtf8()).isEmpty(), qPrintable(source));
    }
}

void TstLang::englishCatalogueComplete()
{
    QTranslator eng;
    QVERIFY(eng.load(":/lang_eng.qm"));
    for (const QString &source : englishTexts()) {
        // translate returns an empty string for a text the catalogue lacks, so comparing with the
        // source catches missing and altered entries alike.
        if (!source.isEmpty())
            QCOMPARE(eng.translate("TString", source.toUtf8()), source);
    }
}

void TstLang::koreanGlyphs()
{
    const QRawFont raw(QLatin1String(kNanumGothic), 12);
    QVERIFY(raw.isValid());

    TString *s = make();
    s->setLanguage("Korean", QString());
    const QFontMetrics metrics(QApplication::font());
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("NanumGothic"));
    for (unsigned id = 0; id < STR_ID_COUNT; ++id) {
        const QString text = TString::textById(id);
        for (const QChar c : text) {
            const QByteArray where = QByteArray::number(id) + ' ' + text.toUtf8();
            // raw tests the font file itself, metrics the font that the application resolved for
            // Korean; a character has to be in both.
            QVERIFY2(raw.supportsCharacter(c), where);
            QVERIFY2(metrics.inFont(c), where);
        }
    }
}

DVR_TEST_MAIN(TstLang)
#include "tst_lang.moc"
