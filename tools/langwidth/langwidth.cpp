// langwidth [--margin PERCENT] [--min-extra PIXELS] [--scale S] [CODE...]
//
// Draws every text of the catalogue in English and in each language (all
// but English when no CODE such as "deu" or "tha" is given), each in the
// application font that language switches to, and lists the translations
// whose width is more than PERCENT (default 30) above the English width and
// at least PIXELS (default 10) wider, widest first.  The fonts come from the
// unit's font folder under DVR_ROOT ("/dvr", as tools/dvr.sh lays it out)
// when it holds any, else from the fonts of the machine.
#include "qwsscreen.h"
#include "tres.h"
#include "tstring.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Catalogue file codes in language-slot order.
const char *const kCodes[LANG_COUNT] = {"chn", "cze", "deu", "eng", "fin", "fra", "heb", "hun",
                                        "ita", "jpn", "kor", "nor", "per", "pol", "prt", "rus",
                                        "svk", "esp", "swe", "tha", "tpe", "tur", "vnm"};

int usage()
{
    std::fprintf(stderr, "usage: langwidth [--margin PERCENT] [--min-extra PIXELS] [--scale S] [CODE...]\n"
                         "codes:");
    for (const char *c : kCodes)
        std::fprintf(stderr, " %s", c);
    std::fprintf(stderr, "\n");
    return 2;
}

// Width of the widest line of text.
int textWidth(const QFontMetrics &fm, const QString &text)
{
    int w = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

struct Row {
    unsigned id;
    int english;
    int translated;
    QString source;
    QString text;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QWS_FONTDIR"))
        qputenv("QT_QWS_FONTDIR", "/dvr");
    QApplication app(argc, argv);

    double margin = 30;
    int minExtra = 10;
    double scale = 1.0;
    QStringList codes;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        bool ok = true;
        if (a == QLatin1String("--margin") && i + 1 < args.size())
            margin = args.at(++i).toDouble(&ok);
        else if (a == QLatin1String("--min-extra") && i + 1 < args.size())
            minExtra = args.at(++i).toInt(&ok);
        else if (a == QLatin1String("--scale") && i + 1 < args.size())
            scale = args.at(++i).toDouble(&ok);
        else if (a.startsWith(QLatin1Char('-')))
            return usage();
        else if (std::find_if(std::begin(kCodes), std::end(kCodes),
                              [&a](const char *c) { return a == QLatin1String(c); }) == std::end(kCodes))
            return usage();
        else
            codes << a;
        if (!ok || margin < 0 || scale <= 0)
            return usage();
    }

    const int unitFonts = QwsScreen::loadFonts();
    TRes skin;
    skin.setScale(float(scale));
    g_res = &skin;
    TString catalogue;

    QTextStream out(stdout);
    out.setCodec("UTF-8");
    out << "fonts: " << (unitFonts > 0 ? QStringLiteral("%1 from %2").arg(unitFonts).arg(QwsScreen::fontDir())
                                       : QStringLiteral("the machine's"))
        << "; margin " << margin << "%, at least " << minExtra << " px wider\n";

    catalogue.setLanguage(QStringLiteral("English"), QString());
    QVector<int> english(STR_ID_COUNT);
    QStringList sources;
    {
        const QFontMetrics fm(QApplication::font());
        for (unsigned id = 0; id < STR_ID_COUNT; ++id) {
            sources << TString::textById(id);
            english[int(id)] = textWidth(fm, sources.last());
        }
    }

    QString previous = QStringLiteral("English");
    int total = 0;
    for (int slot = 0; slot < LANG_COUNT; ++slot) {
        const QString code = QLatin1String(kCodes[slot]);
        if (slot == LANG_ENG || (!codes.isEmpty() && !codes.contains(code)))
            continue;
        const QString name = catalogue.languageAt(slot);
        catalogue.setLanguage(name, previous);
        previous = name;
        const QFont font = QApplication::font();
        const QFontMetrics fm(font);

        QList<Row> rows;
        for (unsigned id = 0; id < STR_ID_COUNT; ++id) {
            const QString &source = sources.at(int(id));
            const QString text = TString::textById(id);
            if (source.isEmpty() || text == source)
                continue;
            const int w = textWidth(fm, text);
            const int e = english.at(int(id));
            if (w - e >= minExtra && w > e * (1.0 + margin / 100.0))
                rows << Row{id, e, w, source, text};
        }
        std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
            return double(a.translated) / std::max(a.english, 1) > double(b.translated) / std::max(b.english, 1);
        });
        out << "\n== " << code << " (" << name << ", " << font.family() << " -> " << QFontInfo(font).family()
            << " " << font.pointSize() << " pt): " << rows.size() << " wider\n";
        for (const Row &r : qAsConst(rows)) {
            out << QStringLiteral("%1\t%2 -> %3 px (%4%)\t")
                       .arg(r.id, 3)
                       .arg(r.english, 4)
                       .arg(r.translated, 4)
                       .arg(qRound(100.0 * r.translated / std::max(r.english, 1)))
                << r.source << "\t" << QString(r.text).replace(QLatin1Char('\n'), QLatin1String("\\n")) << "\n";
        }
        total += rows.size();
    }
    out << "\ntotal: " << total << "\n";
    catalogue.setLanguage(QString(), previous);
    g_res = nullptr;
    return 0;
}
