// The translated catalogues: every text of every language is translated with
// the placeholders, line breaks and edge blanks of its English text, the
// compiled catalogue holds it, and the language's font draws every character
// of it from the unit's font folder.
#include "qwsscreen.h"
#include "tstring.h"
#include "unitpath.h"

#include "sandbox.h"
#include "unitfonts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>
#include "testmain.h"

namespace {

struct Message {
    QString source;
    QString translation;
    QString type;
};

QString sourceDir()
{
    return QString::fromLocal8Bit(qgetenv("DVR_TEST_SOURCE"));
}

// The messages of a .ts file in file order; *error set when it does not
// parse.
QList<Message> readCatalogue(const QString &path, QString *error)
{
    QList<Message> list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return list;
    }
    QXmlStreamReader xml(&file);
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            m = Message();
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
            list << m;
        }
    }
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return list;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("%(\\d+|n|L\\d+)"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

QString leading(const QString &s)
{
    int n = 0;
    while (n < s.size() && s.at(n).isSpace())
        ++n;
    return s.left(n);
}

QString trailing(const QString &s)
{
    int n = 0;
    while (n < s.size() && s.at(s.size() - 1 - n).isSpace())
        ++n;
    return s.right(n);
}

bool endsAsQuestion(const QString &text)
{
    const QString t = text.trimmed();
    return t.endsWith(QLatin1Char('?')) || t.endsWith(QChar(0xff1f)) || t.endsWith(QChar(0x061f));
}

// What is wrong with one translation of source, empty when nothing is.
QString checkTranslation(const Message &m)
{
    if (!m.type.isEmpty())
        return QStringLiteral("marked ") + m.type;
    if (m.translation.trimmed().isEmpty())
        return QStringLiteral("empty");
    if (placeholders(m.translation) != placeholders(m.source))
        return QStringLiteral("placeholders differ");
    if (m.translation.count(QLatin1Char('\n')) != m.source.count(QLatin1Char('\n')))
        return QStringLiteral("line breaks differ");
    if (leading(m.translation) != leading(m.source) || trailing(m.translation) != trailing(m.source))
        return QStringLiteral("edge blanks differ");
    // The screens add the question mark to a question's text ("Are You
    // Sure" followed by "?"): a translation ends in one only where the
    // English text does, or the box shows two.
    if (endsAsQuestion(m.translation) != endsAsQuestion(m.source))
        return QStringLiteral("question mark differs");
    // Inside the text: single blanks between words, line breaks only where
    // the English text has them (counted above).
    const QString inner = m.translation.trimmed();
    for (const QString &line : inner.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("  ")) || line.contains(QLatin1Char('\t')))
            return QStringLiteral("stray blanks");
    }
    return QString();
}

struct Language {
    const char *code;
    const char *name;
};

// English and Korean, whose glyphs and completeness have tests of their
// own; their catalogues are checked here as the others are.
const Language kOwnTested[] = {{"eng", "English"}, {"kor", "Korean"}};

// The 21 languages besides English and Korean.
const Language kLanguages[] = {
    {"chn", "Chinese"},   {"cze", "Czech"},     {"deu", "Deutsch"},   {"fin", "Finland"},
    {"fra", "French"},    {"heb", "Hebrew"},    {"hun", "Hungarian"}, {"ita", "Italian"},
    {"jpn", "Japanese"},  {"nor", "Norwegian"}, {"per", "Persian"},   {"pol", "Polish"},
    {"prt", "Portuguese"}, {"rus", "Russian"},  {"svk", "Slovakia"},  {"esp", "Spanish"},
    {"swe", "Swedish"},   {"tha", "Thai"},      {"tpe", "Taiwanese"}, {"tur", "Turkish"},
    {"vnm", "Vietnamese"},
};

// Of the 579 texts, at least this many must read differently from English:
// a catalogue copied from English is not a translation (the English one
// is that copy).
const int kMinDiffering = 400;

QString report(const QStringList &problems)
{
    QStringList head = problems.mid(0, 15);
    if (problems.size() > head.size())
        head << QStringLiteral("... %1 more").arg(problems.size() - head.size());
    return QStringLiteral("%1 problem(s):\n").arg(problems.size()) + head.join(QLatin1Char('\n'));
}

} // namespace

class TstLangCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void translated_data();
    void translated();
    void glyphs_data();
    void glyphs();

private:
    // withOwnTested: English and Korean as well.
    void languageRows(bool withOwnTested);

    std::unique_ptr<Sandbox> m_box;
    std::unique_ptr<TString> m_string;
    QStringList m_english;                   // by id, empty for a free slot
    QSet<QString> m_sources;                 // the distinct English texts
    QList<std::pair<QString, QRawFont>> m_unitFonts; // family, font file
};

void TstLangCatalogues::initTestCase()
{
    m_box.reset(new Sandbox);
    m_string.reset(new TString); // registers the compiled catalogues
    for (unsigned id = 0; id < STR_ID_COUNT; ++id) {
        m_english << TString::textById(id);
        if (!m_english.last().isEmpty())
            m_sources.insert(m_english.last());
    }
    QCOMPARE(m_sources.size(), 579);

    // The unit's font folder as the run script lays it out: every font file
    // it copies, under the unit root's /dvr, handed over by the start-up's
    // font loader.
    const int copied = copyUnitFonts();
    QVERIFY(copied > 0);
    qputenv("QT_QWS_FONTDIR", "/dvr");
    QCOMPARE(QwsScreen::loadFonts(), copied);

    const QStringList files = QDir(QwsScreen::fontDir()).entryList(QDir::Files);
    for (const QString &f : files) {
        const QRawFont raw(QwsScreen::fontDir() + QLatin1Char('/') + f, 12);
        QVERIFY2(raw.isValid(), qPrintable(f));
        m_unitFonts << std::make_pair(raw.familyName(), raw);
    }
}

void TstLangCatalogues::cleanupTestCase()
{
    m_string.reset();
}

void TstLangCatalogues::languageRows(bool withOwnTested)
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    if (withOwnTested) {
        for (const Language &l : kOwnTested)
            QTest::newRow(l.code) << QString::fromLatin1(l.code) << QString::fromLatin1(l.name);
    }
    for (const Language &l : kLanguages)
        QTest::newRow(l.code) << QString::fromLatin1(l.code) << QString::fromLatin1(l.name);
}

void TstLangCatalogues::translated_data()
{
    languageRows(true);
}

void TstLangCatalogues::translated()
{
    QFETCH(QString, code);
    const int minDiffering = code == QLatin1String("eng") ? 0 : kMinDiffering;

    QString error;
    const QList<Message> messages =
        readCatalogue(sourceDir() + QStringLiteral("/res/lang/lang_%1.ts").arg(code), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QTranslator compiled;
    QVERIFY(compiled.load(QStringLiteral(":/lang_%1.qm").arg(code)));

    QStringList problems;
    QSet<QString> seen;
    int differing = 0;
    for (const Message &m : messages) {
        const QString where = QLatin1Char('"') + m.source + QStringLiteral("\": ");
        if (!m_sources.contains(m.source)) {
            problems << where + QStringLiteral("no such English text");
            continue;
        }
        if (seen.contains(m.source)) {
            problems << where + QStringLiteral("twice");
            continue;
        }
        seen.insert(m.source);
        const QString fault = checkTranslation(m);
        if (!fault.isEmpty()) {
            problems << where + fault;
            continue;
        }
        if (compiled.translate("TString", m.source.toUtf8().constData()) != m.translation)
            problems << where + QStringLiteral("not in the compiled catalogue");
        if (m.translation != m.source)
            ++differing;
    }
    for (const QString &s : m_sources) {
        if (!seen.contains(s))
            problems << QLatin1Char('"') + s + QStringLiteral("\": missing");
    }
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
    QVERIFY2(differing >= minDiffering, qPrintable(QStringLiteral("only %1 texts differ from English").arg(differing)));
}

void TstLangCatalogues::glyphs_data()
{
    languageRows(false);
}

void TstLangCatalogues::glyphs()
{
    QFETCH(QString, name);

    m_string->setLanguage(name, QString());
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);

    // The family the language asks for, where the unit carries a face of
    // it (Tahoma), and the unit families that stand in for it or lend it the
    // letters it lacks, in order (Qt keeps them in lower case); the font in
    // use must be one of them.
    QStringList families = QFont::substitutes(font.family());
    QVERIFY2(!families.isEmpty(), qPrintable(font.family()));
    families.prepend(font.family());
    QVERIFY2(families.contains(QFontInfo(font).family(), Qt::CaseInsensitive),
             qPrintable(QFontInfo(font).family()));
    QList<QRawFont> unit;
    for (const auto &f : qAsConst(m_unitFonts)) {
        if (families.contains(f.first, Qt::CaseInsensitive))
            unit << f.second;
    }
    QVERIFY2(!unit.isEmpty(), qPrintable(families.join(", ")));

    QStringList problems;
    for (unsigned id = 0; id < STR_ID_COUNT; ++id) {
        const QString text = TString::textById(id);
        const QVector<uint> chars = text.toUcs4();
        for (uint c : chars) {
            if (c == '\n')
                continue;
            bool drawn = false;
            for (const QRawFont &raw : qAsConst(unit))
                drawn = drawn || raw.supportsCharacter(c);
            if (!drawn || !metrics.inFontUcs4(c)) {
                problems << QStringLiteral("%1 \"%2\": U+%3").arg(id).arg(text).arg(c, 4, 16, QLatin1Char('0'));
                break;
            }
        }
        // As the screens draw it: every glyph comes from a unit font of the
        // language's family, none is the missing-glyph box (index 0).
        QTextLayout layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font);
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        // A run's face is known by its font file's tables: the family name
        // Qt reports for the primary face is the request's family list.
        const QList<QGlyphRun> runs = layout.glyphRuns();
        for (const QGlyphRun &run : runs) {
            const QRawFont raw = run.rawFont();
            const QByteArray head = raw.fontTable("head");
            const QByteArray names = raw.fontTable("name");
            bool fromUnit = false;
            for (const QRawFont &u : qAsConst(unit))
                fromUnit = fromUnit || (!head.isEmpty() && u.fontTable("head") == head && u.fontTable("name") == names);
            if (!fromUnit || run.glyphIndexes().contains(0)) {
                problems << QStringLiteral("%1 \"%2\": drawn with %3").arg(id).arg(text, raw.familyName());
                break;
            }
        }
    }
    m_string->setLanguage(QString(), name);
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

DVR_TEST_MAIN(TstLangCatalogues)
#include "tst_lang_catalogues.moc"
