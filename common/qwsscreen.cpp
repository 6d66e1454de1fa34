#include "qwsscreen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include "unitpath.h"

#include <QImage>
#include <QPainter>

#include <dlfcn.h>

namespace QwsScreen {

static QRect envGeometry(const char *name, const QRect &fallback)
{
    QRect rect = fallback;
    parseGeometry(qgetenv(name), &rect);
    return rect;
}

bool parseGeometry(const QByteArray &text, QRect *rect)
{
    static const QRegularExpression re(
        QStringLiteral("^(\\d{1,5})x(\\d{1,5})(?:\\+(\\d{1,5})\\+(\\d{1,5}))?$"));
    QRegularExpressionMatch m = re.match(QString::fromLatin1(text));
    if (!m.hasMatch())
        return false;
    int w = m.captured(1).toInt();
    int h = m.captured(2).toInt();
    if (w <= 0 || h <= 0)
        return false;
    *rect = QRect(m.captured(3).toInt(), m.captured(4).toInt(), w, h);
    return true;
}

QRect screenRect()
{
    return envGeometry("QWS_SIZE", QRect(0, 0, 1280, 720));
}

QRect cvbsRect()
{
    return envGeometry("CVBS_SIZE", QRect());
}

void pinPointSize()
{
    // 72 dots per inch: the platform's logical resolution for every screen
    // then maps a point to a pixel.
    qputenv("QT_FONT_DPI", "72");
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
}

QString fontDir()
{
    QByteArray dir = qgetenv("QT_QWS_FONTDIR");
    if (dir.isEmpty())
        return QString();
    return unitPath(QFile::decodeName(dir));
}

int loadFonts()
{
    static bool loaded = false;
    if (loaded || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 0;
    loaded = true;
    QString dir = fontDir();
    if (dir.isEmpty())
        return 0;
    int added = 0;
    const QStringList files = QDir(dir).entryList(
        {QStringLiteral("*.ttf"), QStringLiteral("*.ttc"), QStringLiteral("*.otf")},
        QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString &f : files) {
        if (QFontDatabase::addApplicationFont(dir + QLatin1Char('/') + f) >= 0)
            ++added;
        else
            qDebug("QwsScreen::loadFonts failed:%s", qPrintable(f));
    }
    qDebug("QwsScreen::loadFonts dir:%s added:%d", qPrintable(dir), added);
    return added;
}

void enablePainting(bool on)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        w->setUpdatesEnabled(on);
}

// As the window server's refresh of the screen, the repaints come through
// the event loop: several refreshes before it turns paint once, and the
// caller does not wait for the windows' paint.
void refresh()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->isVisible())
            w->update();
    }
}

void changeScreen(int width, int height)
{
    QRect old = screenRect();
    qputenv("QWS_SIZE", QByteArray::number(width) + 'x' + QByteArray::number(height) + "+0+0");
    QRect now = screenRect();
    qDebug("QwsScreen::changeScreen xres:%d yres:%d", now.width(), now.height());
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->geometry().contains(old))
            w->setGeometry(now);
    }
}

// ---- window activation ----

namespace {

bool takesActivation(const QWidget *w)
{
    if (!w->isWindow() || w->testAttribute(Qt::WA_ShowWithoutActivating)
        || w->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::Tool && type != Qt::ToolTip && type != Qt::SplashScreen;
}

class Activation : public QObject
{
public:
    explicit Activation(QObject *parent) : QObject(parent) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if ((t != QEvent::Show && t != QEvent::Hide && t != QEvent::WindowActivate)
            || !watched->isWidgetType())
            return false;
        QWidget *w = static_cast<QWidget *>(watched);
        if (!takesActivation(w))
            return false;
        if (t == QEvent::WindowActivate) {
            // The window system's answer to a window shown and hidden again
            // at once (a pop-up's flash) may come after the hide: the
            // window still shown that was active last keeps the keys.
            if (!w->isVisible()) {
                forget(w);
                if (!m_order.isEmpty())
                    m_order.last().window->activateWindow();
                return false;
            }
            remember(w);
            giveFocusBack(w);
        } else if (t == QEvent::Show) {
            keepFocus(QApplication::activeWindow(), w);
            remember(w);
            w->activateWindow();
        } else {
            forget(w);
            // The window that was active before it takes the keys again.
            if (!m_order.isEmpty() && (QApplication::activeWindow() == w || !QApplication::activeWindow()))
                m_order.last().window->activateWindow();
        }
        return false;
    }

private:
    // A shown window and the control that had its keys when another window
    // came up over it.
    struct Shown {
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    };
    // Shown windows, the one active last at the end.
    QList<Shown> m_order;

    int find(const QWidget *w) const
    {
        for (int i = 0; i < m_order.size(); ++i)
            if (m_order.at(i).window == w)
                return i;
        return -1;
    }

    void forget(QWidget *w)
    {
        for (int i = m_order.size() - 1; i >= 0; --i) {
            QWidget *const o = m_order.at(i).window;
            if (!o || o == w || !o->isVisible())
                m_order.removeAt(i);
        }
    }

    void remember(QWidget *w)
    {
        const int i = find(w);
        const Shown kept = i >= 0 ? m_order.at(i) : Shown{w, nullptr};
        forget(w);
        m_order.append(kept);
    }

    // `active` gives the keys to `shown`: the control that has them now is
    // where they come back to (with none, the one kept before still is).
    void keepFocus(QWidget *active, QWidget *shown)
    {
        const int i = active && active != shown ? find(active) : -1;
        if (i >= 0 && active->focusWidget())
            m_order[i].focus = active->focusWidget();
    }

    // A window that takes the keys back with no control holding them (the
    // pointer's leave cleared its control's focus while another window lay
    // over it) gives them to the control that had them before.
    void giveFocusBack(QWidget *w)
    {
        const int i = find(w);
        QWidget *const f = i >= 0 ? m_order.at(i).focus.data() : nullptr;
        if (f && !w->focusWidget() && w->isAncestorOf(f) && f->isVisible() && f->isEnabled())
            f->setFocus(Qt::ActiveWindowFocusReason);
    }
};

// A child window that takes the keys: the window that was active when it
// was shown gets them back when it hides.
class ChildActivation : public QObject
{
public:
    explicit ChildActivation(QWidget *child) : QObject(child), m_child(child) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (watched != m_child)
            return false;
        QWidget *const top = m_child->window();
        QWidget *const active = QApplication::activeWindow();
        if (e->type() == QEvent::Show) {
            // A modal window keeps the keys; so does the child's own window.
            if (top == m_child || active == top || QApplication::activeModalWidget())
                return false;
            m_before = active;
            m_child->activateWindow();
        } else if (e->type() == QEvent::Hide) {
            QWidget *const before = m_before;
            m_before = nullptr;
            if (before && before->isVisible() && (!active || active == top))
                before->activateWindow();
        }
        return false;
    }

private:
    QWidget *m_child;
    QPointer<QWidget> m_before;
};

// Modal windows inside a top-level window: while one is shown, the pointer
// coming over a control beside it (the window system reports the pointer
// again when a pop-up closes) gives that control no focus, as a modal
// window keeps the pointer from the windows it blocks.
class ModalChildren : public QObject
{
public:
    static void add(QWidget *child)
    {
        static ModalChildren *self = nullptr;
        if (!self && qApp) {
            self = new ModalChildren(qApp);
            qApp->installEventFilter(self);
        }
        if (self)
            self->m_children.append(child);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() != QEvent::Enter || !watched->isWidgetType())
            return false;
        QWidget *w = static_cast<QWidget *>(watched);
        bool blocked = false;
        for (const QPointer<QWidget> &c : m_children) {
            if (!c || !c->isVisible() || c->window() != w->window())
                continue;
            // Inside a modal window that is shown: the pointer reaches it.
            if (c == w || c->isAncestorOf(w))
                return false;
            if (!w->isAncestorOf(c))
                blocked = true;
        }
        return blocked;
    }

private:
    explicit ModalChildren(QObject *parent) : QObject(parent) {}
    QList<QPointer<QWidget>> m_children;
};

} // namespace

void activateShownWindows()
{
    static Activation *activation = nullptr;
    if (activation || !qApp)
        return;
    activation = new Activation(qApp);
    qApp->installEventFilter(activation);
}

void activateAsWindow(QWidget *child)
{
    if (!child || child->isWindow())
        return;
    child->installEventFilter(new ChildActivation(child));
    if (child->windowModality() != Qt::NonModal)
        ModalChildren::add(child);
}

// ---- desktop stand-ins of the board ----

namespace {

using PlaneFn = int (*)(int out, unsigned char *bits, int width, int height, int bytesPerLine);
using PlanePaintFn = int (*)(int out, QPainter *painter, int width, int height, int newFrame);
using PlaneFrameFn = int (*)(int out, int width, int height, int *xywh, int max);
using IoFn = int (*)(int type, int ch, int data);

template <class Fn>
Fn lookUp(const char *name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, name));
}

PlaneFn planeFn()
{
    static const PlaneFn fn = lookUp<PlaneFn>("DalSimVplaneRender");
    return fn;
}

PlanePaintFn planePaintFn()
{
    static const PlanePaintFn fn = lookUp<PlanePaintFn>("DalSimVplanePaint");
    return fn;
}

PlaneFrameFn planeFrameFn()
{
    static const PlaneFrameFn fn = lookUp<PlaneFrameFn>("DalSimVplaneNextFrame");
    return fn;
}

IoFn ioFn()
{
    static const IoFn fn = lookUp<IoFn>("DalSimDesktopIo");
    return fn;
}

} // namespace

bool hasVideoPlane()
{
    return planeFn() != nullptr;
}

bool paintVideoPlane(QImage *target)
{
    const PlaneFn fn = planeFn();
    if (!fn || !target || target->isNull() || target->format() != QImage::Format_RGB32)
        return false;
    return fn(0, target->bits(), target->width(), target->height(), target->bytesPerLine()) == 0;
}

bool paintVideoPlane(QPainter *painter, const QSize &size, bool newFrame)
{
    const PlanePaintFn fn = planePaintFn();
    if (!fn || !painter || !painter->isActive() || size.isEmpty())
        return false;
    return fn(0, painter, size.width(), size.height(), newFrame ? 1 : 0) == 0;
}

bool nextVideoFrame(const QSize &size, QRegion *region)
{
    const PlaneFrameFn fn = planeFrameFn();
    if (!fn || !region || size.isEmpty())
        return false;
    // Two rects a cell, 64 cells at the most; a report of more than that
    // (cells changed beside the moving parts) is taken as the whole screen.
    int xywh[4 * 128];
    const int n = fn(0, size.width(), size.height(), xywh, 128);
    if (n < 0 || n > 128)
        return false;
    *region = QRegion();
    for (int i = 0; i < n; ++i)
        *region += QRect(xywh[4 * i], xywh[4 * i + 1], xywh[4 * i + 2], xywh[4 * i + 3]);
    return true;
}

bool hasDeviceInput()
{
    return ioFn() != nullptr;
}

bool injectDeviceIo(int type, int ch, int data)
{
    const IoFn fn = ioFn();
    return fn && fn(type, ch, data) == 0;
}

}
