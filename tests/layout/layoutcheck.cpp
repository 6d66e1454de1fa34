#include "layoutcheck.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

#include "qwsscreen.h"
#include "skinrects.h"
#include "tdefwnd.h"
#include "texthelpers.h"
#include "tres.h"

namespace {

// Overlaps the screens make on purpose: a text drawn by a widget of the
// first class may lie over a control (or "text": another text) of the
// second class.
const LayoutCheck::Allowed kAllowed[] = {
    // A button's text on its own icon is the button's own painting.
    {"TButton", "text"},
};

bool allowed(const QWidget *device, const char *over)
{
    for (const LayoutCheck::Allowed &a : kAllowed) {
        if (device->inherits(a.deviceClass) && qstrcmp(a.overClass, over) == 0)
            return true;
    }
    return false;
}

// The ink of the letters of t as the text helpers drew it, relative to the
// top left of its lines and before their narrowing: the glyphs' outlines
// in the line as Qt lays it out at the font's natural width, with the faces
// that lend letters to the font, the lines placed and aligned as QPainter
// places them.  Null for a text without ink.
QRectF inkOf(const DrawnText &t)
{
    QFont natural = t.font;
    natural.setStretch(100);
    const QString text = QString(t.text).replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, natural, const_cast<QPaintDevice *>(t.device));
    // Each line from its own left edge, unwrapped, in either direction.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(natural, t.device).leading();
    QList<QTextLine> lines;
    qreal y = -leading, widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        y += leading;
        line.setLineWidth(1e6);
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = qMax(widest, line.naturalTextWidth());
        lines << line;
    }
    layout.endLayout();
    QRectF ink;
    for (const QTextLine &line : qAsConst(lines)) {
        qreal x = 0;
        if (t.flags & Qt::AlignRight)
            x = widest - line.naturalTextWidth();
        else if (t.flags & Qt::AlignHCenter)
            x = (widest - line.naturalTextWidth()) / 2;
        const QList<QGlyphRun> runs = line.glyphRuns();
        for (const QGlyphRun &run : runs) {
            const QRawFont raw = run.rawFont();
            const QVector<quint32> glyphs = run.glyphIndexes();
            const QVector<QPointF> at = run.positions();
            for (int i = 0; i < glyphs.size() && i < at.size(); ++i) {
                const QRectF glyph = raw.pathForGlyph(glyphs.at(i)).boundingRect();
                if (!glyph.isEmpty())
                    ink = ink.united(glyph.translated(at.at(i) + QPointF(x, 0)));
            }
        }
    }
    return ink;
}

// a and b share more than a smoothed edge: over a pixel each way.
bool overlap(const QRectF &a, const QRectF &b)
{
    const QRectF both = a & b;
    return both.width() > 1 && both.height() > 1;
}

// "3 px left", "2 px above and 1 px below": how far ink leaves its box.
QString outside(qreal before, qreal after, const char *beforeName, const char *afterName)
{
    QStringList sides;
    if (before > 1)
        sides << QStringLiteral("%1 px %2").arg(qRound(before)).arg(QLatin1String(beforeName));
    if (after > 1)
        sides << QStringLiteral("%1 px %2").arg(qRound(after)).arg(QLatin1String(afterName));
    return sides.join(QStringLiteral(" and "));
}

QString describe(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
}

// w's rectangle in top's coordinates (top, an ancestor of w or w itself).
QRectF placeIn(const QWidget *w, const QWidget *top)
{
    const QPoint at = w == top ? QPoint(0, 0) : w->mapTo(top, QPoint(0, 0));
    return QRectF(QRect(at, w->size()));
}

// Whether one of `from` and its ancestors up to `top` has a rectangle that
// does not hold `area` (in top's coordinates) with `slack` pixels to spare;
// out names the innermost and how far area leaves it.  What a widget paints
// and its children are cut at its edges, so each of them may cut it.
bool isCut(const QRectF &area, const QWidget *from, const QWidget *top, qreal slack, QString *out)
{
    for (const QWidget *a = from; a; a = a->parentWidget()) {
        const QRectF r = placeIn(a, top);
        const qreal left = r.left() - area.left(), right = area.right() - r.right();
        const qreal above = r.top() - area.top(), below = area.bottom() - r.bottom();
        if (left > slack || right > slack || above > slack || below > slack) {
            QStringList sides;
            const QString x = outside(left, right, "left", "right"), y = outside(above, below, "above", "below");
            for (const QString &side : {x, y}) {
                if (!side.isEmpty())
                    sides << side;
            }
            *out = QStringLiteral("cut by the %1 at %2, out %3")
                       .arg(QLatin1String(a->metaObject()->className()), describe(r),
                            sides.isEmpty() ? QStringLiteral("1 px") : sides.join(QStringLiteral(" and ")));
            return true;
        }
        if (a == top)
            break;
    }
    return false;
}

// A control as a problem names it: its class, and a button's text.
QString controlName(const QWidget *c)
{
    QString name = QLatin1String(c->metaObject()->className());
    if (const QAbstractButton *b = qobject_cast<const QAbstractButton *>(c)) {
        if (!b->text().isEmpty())
            name += QStringLiteral(" \"%1\"").arg(b->text());
    }
    return name;
}

} // namespace

LayoutCheck::LayoutCheck()
{
    setTextRecorder([this](const DrawnText &t) {
        const QWidget *w = dynamic_cast<const QWidget *>(t.device);
        if (!m_window || !w || (w != m_window && !m_window->isAncestorOf(w)))
            return;
        const QPoint at = w->mapTo(m_window, QPoint(0, 0));
        PlacedText p;
        p.device = w;
        p.box = t.box.translated(at);
        p.bounds = t.bounds.translated(at);
        p.text = t.text;
        p.narrowing = t.narrowing;
        const QRectF ink = inkOf(t);
        p.ink = ink.isNull() ? QRectF()
                             : QRectF(p.bounds.left() + ink.left() * t.narrowing, p.bounds.top() + ink.top(),
                                      ink.width() * t.narrowing, ink.height());
        m_drawn.append(p);
    });
}

LayoutCheck::~LayoutCheck()
{
    setTextRecorder(nullptr);
}

void LayoutCheck::check(QWidget *window, const QString &where)
{
    m_drawn.clear();
    m_window = window;
    const QPixmap picture = window->grab();
    m_window = nullptr;
    // DVR_SHOTS=<folder> keeps the pictures.
    const QString shots = qEnvironmentVariable("DVR_SHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        picture.save(shots + QLatin1Char('/') + QString(where).replace(QLatin1Char(' '), QLatin1Char('_'))
                     + QStringLiteral(".png"));
    }
    // One text drawn several times a pixel or two apart (an outline, an
    // etched label) counts once.
    QList<PlacedText> texts;
    for (const PlacedText &t : qAsConst(m_drawn)) {
        bool copy = false;
        for (const PlacedText &s : qAsConst(texts)) {
            const QPoint d = t.box.topLeft() - s.box.topLeft();
            copy = copy || (s.device == t.device && s.text == t.text && s.box.size() == t.box.size()
                            && qAbs(d.x()) <= 2 && qAbs(d.y()) <= 2);
        }
        if (!copy)
            texts << t;
    }
    checkTexts(window, texts, where);
    checkFields(window, where);
    checkBands(window, where);
    checkCuts(window, texts, where);
}

// Every control shown in window, and window itself when it lies in another
// one, lies whole inside each of its ancestors up to the top-level window;
// every text's letters lie whole inside the control that drew it and each
// of that control's ancestors (one pixel may stray: a smoothed letter's
// edge).  A control or a text that leaves one is cut there: the user sees
// part of it.
void LayoutCheck::checkCuts(QWidget *window, const QList<PlacedText> &texts, const QString &where)
{
    const QWidget *top = window->window();
    QList<QWidget *> controls = window->findChildren<QWidget *>();
    if (window != top)
        controls.prepend(window);
    for (const QWidget *c : qAsConst(controls)) {
        if (c->isWindow() || !c->isVisibleTo(window) || c->size().isEmpty())
            continue;
        const QRectF area = placeIn(c, top);
        QString out;
        if (isCut(area, c->parentWidget(), top, 0, &out))
            m_problems << QStringLiteral("%1 %2 at %3: %4").arg(where, controlName(c), describe(area), out);
    }
    const QPointF origin = window == top ? QPointF() : QPointF(window->mapTo(top, QPoint(0, 0)));
    for (const PlacedText &t : texts) {
        if (t.ink.isNull())
            continue;
        QString out;
        if (isCut(t.ink.translated(origin), t.device, top, 1, &out))
            m_problems << QStringLiteral("%1 %2 \"%3\": its letters %4")
                              .arg(where, QLatin1String(t.device->metaObject()->className()), t.text, out);
    }
}

// The band across the top of a window's skin background holds its title
// and its header: a page's channel or disk tabs and its header switches
// (buttons) stand there.  The window's content (fields, lists, calendars,
// sliders, grids) starts below it, whether a title is drawn in the band or
// not.  A window that keeps a background without a picture painted none.
void LayoutCheck::checkBands(QWidget *window, const QString &where)
{
    QList<QWidget *> all = window->findChildren<QWidget *>();
    all.prepend(window);
    for (const QWidget *w : qAsConst(all)) {
        const TDefWnd *wnd = qobject_cast<const TDefWnd *>(w);
        if (!wnd || !wnd->m_pixBack || !w->isVisibleTo(window))
            continue;
        if (wnd->m_pixBack->isNull()) {
            m_problems << QStringLiteral("%1 %2: its background is empty")
                              .arg(where, QLatin1String(w->metaObject()->className()));
            continue;
        }
        // Which background it is, without making one (pixmap() would make
        // the backgrounds of windows not looked at yet).
        int band = 0;
        for (int id = PIX_FIRST; id <= PIX_LAST && !band; ++id) {
            if (skinTitleBand(id) > 0 && g_res->pixmapLater(id) == wnd->m_pixBack)
                band = skinTitleBand(id) * wnd->m_pixBack->height() / styleRects[id - PIX_FIRST].h;
        }
        if (band <= 0)
            continue;
        const QRect bandRect(0, 0, w->width(), band);
        const QList<QWidget *> controls = w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (const QWidget *c : controls) {
            if (!c->isVisibleTo(window) || c->isWindow() || c->inherits("QAbstractButton"))
                continue;
            if (overlap(QRectF(bandRect), QRectF(c->geometry())))
                m_problems << QStringLiteral("%1 %2: a %3 at %4 inside the title band of %5 px")
                                  .arg(where, QLatin1String(w->metaObject()->className()),
                                       QLatin1String(c->metaObject()->className()), describe(QRectF(c->geometry())))
                                  .arg(band);
        }
    }
}

void LayoutCheck::checkTexts(QWidget *window, const QList<PlacedText> &texts, const QString &where)
{
    const QRectF screen(QwsScreen::screenRect());
    const QPoint origin = window->geometry().topLeft();
    for (int i = 0; i < texts.size(); ++i) {
        const PlacedText &t = texts.at(i);
        const QString name = QStringLiteral("%1 %2 \"%3\"")
                                 .arg(where, QLatin1String(t.device->metaObject()->className()), t.text);
        const QRectF box(t.box);
        // What the user sees of a text is its letters' ink: a line is
        // taller than its letters (Thai's much taller), and the ink may
        // start or end inside the advance.  Where the ink leaves the box,
        // it is cut there (the painter clips a line that outgrows its box)
        // or lies beside it.  One pixel may stray: a smoothed letter's edge.
        const QRectF &ink = t.ink;
        if (ink.isNull())
            continue;
        const qreal left = box.left() - ink.left(), right = ink.right() - (box.left() + box.width());
        if (left > 1 || right > 1)
            m_problems << name + QStringLiteral(": %1 px wide in a box of %2 px%3, out %4")
                                     .arg(qRound(ink.width())).arg(t.box.width())
                                     .arg(t.narrowing < 1 ? QStringLiteral(" (narrowed)") : QString())
                                     .arg(outside(left, right, "left", "right"));
        const qreal above = box.top() - ink.top(), below = ink.bottom() - (box.top() + box.height());
        if (above > 1 || below > 1)
            m_problems << name + QStringLiteral(": letters %1 px high in a box of %2 px, out %3")
                                     .arg(qRound(ink.height())).arg(t.box.height())
                                     .arg(outside(above, below, "above", "below"));
        if (!screen.adjusted(-1, -1, 1, 1).contains(ink.translated(origin)))
            m_problems << name + QStringLiteral(": off the screen at %1").arg(describe(ink.translated(origin)));
        // Under a control of the widget that drew it.
        const QList<QWidget *> children = t.device->findChildren<QWidget *>();
        for (const QWidget *c : children) {
            if (!c->isVisibleTo(window) || c->isWindow())
                continue;
            const QRectF area(QRect(c->mapTo(window, QPoint(0, 0)), c->size()));
            if (overlap(area, ink) && !allowed(t.device, c->metaObject()->className()))
                m_problems << name + QStringLiteral(": under a %1 at %2")
                                         .arg(QLatin1String(c->metaObject()->className()), describe(area));
        }
        for (int j = i + 1; j < texts.size(); ++j) {
            const PlacedText &o = texts.at(j);
            if (o.ink.isNull() || !overlap(o.ink, ink))
                continue;
            if (t.device->isAncestorOf(o.device) || o.device->isAncestorOf(t.device))
                continue; // reported as under a control
            if (allowed(t.device, "text") || allowed(o.device, "text"))
                continue;
            m_problems << name + QStringLiteral(": over \"%1\"").arg(o.text);
        }
    }
}

void LayoutCheck::checkFields(QWidget *window, const QString &where)
{
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (!w->isVisibleTo(window))
            continue;
        const QString name = QStringLiteral("%1 %2").arg(where, QLatin1String(w->metaObject()->className()));
        if (QLineEdit *e = qobject_cast<QLineEdit *>(w)) {
            const int frame = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
            const QMargins m = e->textMargins();
            const int room = e->width() - 2 * frame - 4 - m.left() - m.right();
            const int need = e->fontMetrics().horizontalAdvance(e->displayText());
            if (need > room)
                m_problems << name + QStringLiteral(" \"%1\": %2 px wide in a field of %3 px")
                                         .arg(e->displayText()).arg(need).arg(room);
            const int high = e->fontMetrics().height();
            if (!e->displayText().isEmpty() && high > e->height() - 2 * frame)
                m_problems << name + QStringLiteral(" \"%1\": %2 px high in a field of %3 px")
                                         .arg(e->displayText()).arg(high).arg(e->height() - 2 * frame);
        }
    }
}
