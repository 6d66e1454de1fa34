#ifndef TDEFWND_H
#define TDEFWND_H

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QResizeEvent>
#include <QWidget>

#include "wndid.h"

// What the window base and the dialog base share: the window id, the
// window's own rectangle and region, the control of the last Enter press,
// the twelve hooks that the screens override, and the routing of Qt's
// paint, key and resize handlers to those hooks.  QtBase is QWidget for
// TDefWnd and QDialog for TDefDlg; each of the two adds its own show and
// hide protocol and its sg_showed signal.
template <class QtBase>
class TDefBase : public QtBase
{
public:
    int m_id;                // window id (WndId; the main window uses 16)
    QWidget *m_parent;       // parent given to the constructor
    QRect m_rect;            // (0, 0) - (width - 1, height - 1)
    QRegion m_region;        // region of m_rect, sent with sg_showed
    QWidget *m_pressWidget;  // control of the last Enter press or key focus move

    // The hooks, in this order.  Every default does nothing; evtFilter lets
    // the event through (only the dialog base asks it).
    virtual void init() {}
    virtual void connectTo() {}
    virtual void disconnectFrom() {}
    virtual void evtReserved() {}
    virtual void evtShow() {}
    virtual void evtHide() {}
    virtual void evtResize() {}
    virtual void evtPaint() {}
    virtual void evtKeydown(int key) {}
    virtual void evtKeyup(int key) {}
    virtual void evtLanguage() {}
    virtual bool evtFilter(QEvent *e) { return true; }

    // Enter as a click.  On the Enter press a screen hands over its focused
    // control: it is kept in m_pressWidget and, when there is one, gets a
    // Space press.  On the Enter release the control kept at the press gets
    // the Space release, even when the focus has moved since.
    void enterPress(QWidget *focused)
    {
        m_pressWidget = focused;
        postSpace(QEvent::KeyPress);
    }
    void enterRelease() { postSpace(QEvent::KeyRelease); }

protected:
    TDefBase(QWidget *parent, int id, QSize size, Qt::WindowFlags flags)
        : QtBase(parent, flags), m_id(id), m_parent(parent),
          m_rect(0, 0, size.width(), size.height()), m_region(m_rect),
          m_pressWidget(nullptr)
    {
        this->resize(size);
    }

    // A language change stops at the window: its own hook re-sets the
    // texts, and the child widgets never see the event.  True when e was one.
    bool routeLanguage(QEvent *e)
    {
        if (e->type() != QEvent::LanguageChange)
            return false;
        evtLanguage();
        return true;
    }

    // The window system, activating a window that has no focused control
    // shown (a window manager does so when a window above it goes away, or
    // whenever it hands the keys back), gives the first control of its focus
    // chain the focus and the focus mark.  The screens give the focus
    // themselves: such a window holds the focus itself, so that no control
    // is marked and the keys go on from where the screen left them.
    void keepFocusOnActivation(QEvent *e)
    {
        if (e->type() != QEvent::WindowActivate || !this->isWindow() || QApplication::activePopupWidget())
            return;
        QWidget *const focused = this->focusWidget();
        if (!focused || !focused->isVisible())
            this->setFocus(Qt::ActiveWindowFocusReason);
    }

    void paintEvent(QPaintEvent *) override { evtPaint(); }
    // A key delivered to a window ends there; it never travels to the parent.
    void keyPressEvent(QKeyEvent *e) override { evtKeydown(e->key()); }
    void keyReleaseEvent(QKeyEvent *e) override { evtKeyup(e->key()); }
    void resizeEvent(QResizeEvent *e) override
    {
        m_rect = QRect(0, 0, e->size().width(), e->size().height());
        m_region = QRegion(m_rect);
        evtResize();
    }

private:
    void postSpace(QEvent::Type type)
    {
        if (m_pressWidget)
            QCoreApplication::postEvent(m_pressWidget,
                                        new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier));
    }
};

// Base of the main window, the setup pages and every other screen and
// pop-up.  A window with a parent is a child widget of it; without one it
// is a top-level frameless window.
class TDefWnd : public TDefBase<QWidget>
{
    Q_OBJECT

public:
    TDefWnd(QWidget *parent, int id, QSize size);

    int m_shown;        // 1 from the end of showEvent to the start of hideEvent
    QPixmap *m_pixBack; // background, set by a screen's evtPaint from the skin

    QRect getRect() const { return m_rect; }
    // Centres this window over `over` (in global coordinates); nothing when null.
    void moveCenter(QWidget *over);
    // Hides the window and tells the owner; the only hide that is reported.
    void hideWnd();
    // With raiseWhenShown(), every show raises the window, also one while it
    // is on screen.
    void setVisible(bool visible) override;

signals:
    void sg_showed(int id, int bshow, QRegion region);

public slots:
    void sl_shown();

protected:
    // For a window shown over another (a pop-up, a box, a keyboard): the
    // unit has no window manager, and a window shown again keeps its old
    // place in the stack, beneath every window made after it, so each show
    // raises it over the window that shows it.
    void raiseWhenShown() { m_raiseWhenShown = true; }

    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    bool m_raiseWhenShown = false;
};

#endif
