#include "layoutcheck.h"

#include <QComboBox>
#include <QDir>
#include <QGlyphRun>
#include <QTextLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QWidget>

#include "qwsscreen.h"
#include "texthelpers.h"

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

QRectF inner(const QRectF &r)
{
    return r.adjusted(1, 1, -1, -1);
}

QString describe(const QRectF &r)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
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
        // The ink of the letters in the line as Qt lays it out, with the
        // faces that lend letters to the font (one line: no screen draws
        // more in one box).
        QFont natural = t.font;
        natural.setStretch(100);
        QTextLayout layout(t.text, natural, const_cast<QPaintDevice *>(t.device));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        QRectF ink;
        if (line.isValid()) {
            const QList<QGlyphRun> runs = line.glyphRuns();
            for (const QGlyphRun &run : runs)
                ink = ink.united(run.boundingRect());
        }
        p.inkTop = p.bounds.top() + ink.top();
        p.inkBottom = p.bounds.top() + ink.bottom();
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
    checkTexts(window, m_drawn, where);
    checkFields(window, where);
}

void LayoutCheck::checkTexts(QWidget *window, const QList<PlacedText> &drawn, const QString &where)
{
    // One text drawn several times a pixel or two apart (an outline, an
    // etched label) counts once.
    QList<PlacedText> texts;
    for (const PlacedText &t : drawn) {
        bool copy = false;
        for (const PlacedText &s : qAsConst(texts)) {
            const QPoint d = t.box.topLeft() - s.box.topLeft();
            copy = copy || (s.device == t.device && s.text == t.text && s.box.size() == t.box.size()
                            && qAbs(d.x()) <= 2 && qAbs(d.y()) <= 2);
        }
        if (!copy)
            texts << t;
    }
    const QRectF screen(QwsScreen::screenRect());
    const QPoint origin = window->geometry().topLeft();
    for (int i = 0; i < texts.size(); ++i) {
        const PlacedText &t = texts.at(i);
        const QString name = QStringLiteral("%1 %2 \"%3\"")
                                 .arg(where, QLatin1String(t.device->metaObject()->className()), t.text);
        const QRectF box(t.box);
        const QRectF &b = t.bounds;
        if (!qobject_cast<const QComboBox *>(t.device)) {
            if (b.left() < box.left() - 1 || b.right() > box.right() + 1)
                m_problems << name + QStringLiteral(": %1 px wide in a box of %2 px%3")
                                         .arg(qRound(b.width())).arg(t.box.width())
                                         .arg(t.narrowing < 1 ? QStringLiteral(" (narrowed)") : QString());
            // The line may spill its leading, 2 px above and below.
            if (t.inkTop < box.top() - 2 || t.inkBottom > box.bottom() + 2)
                m_problems << name + QStringLiteral(": letters %1 px high in a box of %2 px")
                                         .arg(qRound(t.inkBottom - t.inkTop)).arg(t.box.height());
        }
        if (!inner(screen).contains(inner(b.translated(origin))))
            m_problems << name + QStringLiteral(": off the screen at %1").arg(describe(b.translated(origin)));
        // Under a control of the widget that drew it.
        const QList<QWidget *> children = t.device->findChildren<QWidget *>();
        for (const QWidget *c : children) {
            if (!c->isVisibleTo(window) || c->isWindow())
                continue;
            const QRectF area(QRect(c->mapTo(window, QPoint(0, 0)), c->size()));
            if (inner(area).intersects(inner(b)) && !allowed(t.device, c->metaObject()->className()))
                m_problems << name + QStringLiteral(": under a %1 at %2")
                                         .arg(QLatin1String(c->metaObject()->className()), describe(area));
        }
        for (int j = i + 1; j < texts.size(); ++j) {
            const PlacedText &o = texts.at(j);
            if (!inner(o.bounds).intersects(inner(b)))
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
        if (QComboBox *c = qobject_cast<QComboBox *>(w)) {
            QStyleOptionComboBox opt;
            opt.initFrom(c);
            opt.editable = c->isEditable();
            opt.subControls = QStyle::SC_All;
            const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                           QStyle::SC_ComboBoxEditField, c);
            const int need = c->fontMetrics().horizontalAdvance(c->currentText());
            if (need > field.width() - 2)
                m_problems << name + QStringLiteral(" \"%1\": %2 px wide in a field of %3 px")
                                         .arg(c->currentText()).arg(need).arg(field.width() - 2);
        } else if (QLineEdit *e = qobject_cast<QLineEdit *>(w)) {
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
