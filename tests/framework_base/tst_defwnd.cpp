// The window and dialog bases: show and hide protocol, connections that live
// only while shown, event routing, geometry, Enter as a click, and the focus
// when the window system activates a window again.
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "tdefdlg.h"
#include "tdefwnd.h"
#include "testmain.h"

// A signal source that a probe window connects in connectTo.
class TSource : public QObject
{
    Q_OBJECT
signals:
    void sg_value(int v);
};

class TCounter : public QObject
{
    Q_OBJECT
public:
    int m_count = 0;
public slots:
    void sl_value(int) { ++m_count; }
};

// Appends each sg_showed to the same log as the hooks.
class TShowedLog : public QObject
{
    Q_OBJECT
public:
    explicit TShowedLog(QStringList *log) : m_log(log) {}
    QStringList *m_log;
    QRegion m_region;
public slots:
    void sl_showed(int id, int bshow, QRegion region)
    {
        m_log->append(QStringLiteral("showed:%1:%2").arg(id).arg(bshow));
        m_region = region;
    }
};

// What a probe window records and how it behaves.
struct ProbeState
{
    QStringList log;
    TSource *source = nullptr;   // connected to counter while shown
    TCounter counter;
    bool emitInShow = false;     // evtShow emits source->sg_value
    bool swallowKeys = false;    // evtFilter refuses key events
    QRect rectAtResize;
};

template <class Base>
class TProbe : public Base
{
public:
    TProbe(QWidget *parent, int id, QSize size, ProbeState *st)
        : Base(parent, id, size), m_st(st) {}

    void connectTo() override
    {
        m_st->log << "connectTo";
        if (m_st->source)
            QObject::connect(m_st->source, SIGNAL(sg_value(int)), &m_st->counter, SLOT(sl_value(int)));
    }
    void disconnectFrom() override
    {
        m_st->log << "disconnectFrom";
        if (m_st->source)
            QObject::disconnect(m_st->source, SIGNAL(sg_value(int)), &m_st->counter, SLOT(sl_value(int)));
    }
    void evtShow() override
    {
        m_st->log << "evtShow";
        if (m_st->emitInShow && m_st->source)
            emit m_st->source->sg_value(1);
    }
    void evtHide() override { m_st->log << "evtHide"; }
    void evtResize() override { m_st->rectAtResize = this->m_rect; }
    void evtKeydown(int key) override { m_st->log << QStringLiteral("keydown:%1").arg(key); }
    void evtKeyup(int key) override { m_st->log << QStringLiteral("keyup:%1").arg(key); }
    void evtLanguage() override { m_st->log << "evtLanguage"; }
    bool evtFilter(QEvent *e) override
    {
        bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
        return !(m_st->swallowKeys && key);
    }

    ProbeState *m_st;
};

// Counts what reaches a plain child or parent widget.
class TPlain : public QWidget
{
public:
    using QWidget::QWidget;
    int m_language = 0;
    int m_keys = 0;

protected:
    void changeEvent(QEvent *e) override
    {
        if (e->type() == QEvent::LanguageChange)
            ++m_language;
        QWidget::changeEvent(e);
    }
    void keyPressEvent(QKeyEvent *) override { ++m_keys; }
};

enum Kind { Wnd, Dlg };

static QWidget *makeProbe(int kind, ProbeState *st, QWidget *parent = nullptr, int id = 7,
                          QSize size = QSize(200, 100))
{
    if (kind == Wnd)
        return new TProbe<TDefWnd>(parent, id, size, st);
    return new TProbe<TDefDlg>(parent, id, size, st);
}

class TstDefWnd : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void showHideProtocol_data();
    void showHideProtocol();
    void connectedOnlyWhileShown_data();
    void connectedOnlyWhileShown();
    void hiddenWithParentStaysHidden();
    void languageChangeStops_data();
    void languageChangeStops();
    void keyRouting_data();
    void keyRouting();
    void resizeRenewsRect();
    void moveCenter_data();
    void moveCenter();
    void enterAsClick();
    void activationGivesNoControlFocus_data();
    void activationGivesNoControlFocus();
};

void TstDefWnd::construction()
{
    ProbeState st;
    TProbe<TDefWnd> wnd(nullptr, ID_WND_MSG, QSize(488, 140), &st);
    QCOMPARE(wnd.m_id, 1);
    QCOMPARE(wnd.m_parent, nullptr);
    QCOMPARE(wnd.m_rect, QRect(QPoint(0, 0), QPoint(487, 139)));
    QCOMPARE(wnd.getRect(), wnd.m_rect);
    QCOMPARE(wnd.m_region, QRegion(wnd.m_rect));
    QCOMPARE(wnd.m_shown, 0);
    QCOMPARE(wnd.m_pixBack, nullptr);
    QCOMPARE(wnd.m_pressWidget, nullptr);
    QCOMPARE(wnd.size(), QSize(488, 140));
    QCOMPARE(wnd.windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    QVERIFY(wnd.isWindow());

    QWidget owner;
    TProbe<TDefWnd> child(&owner, ID_WND_INFO, QSize(10, 10), &st);
    QVERIFY(!child.isWindow());
    QCOMPARE(child.m_parent, &owner);

    TProbe<TDefDlg> dlg(&owner, 0, QSize(496, 456), &st);
    QVERIFY(dlg.isWindow());
    Qt::WindowFlags want = Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint;
    QCOMPARE(dlg.windowFlags() & want, want);
    QCOMPARE(dlg.m_rect, QRect(0, 0, 496, 456));
    QCOMPARE(dlg.m_parent, &owner);
    QCOMPARE(dlg.m_pressWidget, nullptr);
    QVERIFY(st.log.isEmpty());
}

void TstDefWnd::showHideProtocol_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("viaHideWnd");
    QTest::addColumn<QStringList>("showLog");
    QTest::addColumn<QStringList>("hideLog");

    QStringList wndShow{"evtShow", "connectTo"};
    QTest::newRow("window, hideWnd") << int(Wnd) << true << wndShow
                                     << QStringList{"evtHide", "disconnectFrom", "showed:7:0"};
    QTest::newRow("window, plain hide") << int(Wnd) << false << wndShow
                                        << QStringList{"evtHide", "disconnectFrom"};
    QTest::newRow("dialog, hide") << int(Dlg) << false << QStringList{"connectTo", "evtShow"}
                                  << QStringList{"showed:7:0", "evtHide", "disconnectFrom"};
}

// The show report comes from the event loop after both show hooks; a second
// show of a visible window does nothing; each later show runs everything again.
void TstDefWnd::showHideProtocol()
{
    QFETCH(int, kind);
    QFETCH(bool, viaHideWnd);
    QFETCH(QStringList, showLog);
    QFETCH(QStringList, hideLog);

    ProbeState st;
    QScopedPointer<QWidget> w(makeProbe(kind, &st));
    TShowedLog rec(&st.log);
    QVERIFY(QObject::connect(w.data(), SIGNAL(sg_showed(int,int,QRegion)),
                             &rec, SLOT(sl_showed(int,int,QRegion))));
    TDefWnd *wnd = qobject_cast<TDefWnd *>(w.data());
    w->move(50, 40);

    for (int round = 0; round < 2; ++round) {
        st.log.clear();
        w->show();
        QCOMPARE(st.log, showLog);
        if (wnd)
            QCOMPARE(wnd->m_shown, 1);
        QTRY_COMPARE(st.log, showLog + QStringList{"showed:7:1"});
        QCOMPARE(rec.m_region, QRegion(0, 0, 200, 100));

        w->show();
        QTest::qWait(20);
        QCOMPARE(st.log, showLog + QStringList{"showed:7:1"});

        st.log.clear();
        if (viaHideWnd)
            wnd->hideWnd();
        else
            w->hide();
        QCOMPARE(st.log, hideLog);
        QVERIFY(w->isHidden());
        if (wnd)
            QCOMPARE(wnd->m_shown, 0);
        QTest::qWait(20);
        QCOMPARE(st.log, hideLog);
    }

    // Hidden before the show report ran: only the hide is reported.
    st.log.clear();
    w->show();
    if (viaHideWnd)
        wnd->hideWnd();
    else
        w->hide();
    QTest::qWait(20);
    QCOMPARE(st.log, showLog + hideLog);
}

void TstDefWnd::connectedOnlyWhileShown_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("seenFromShow");
    // The window connects after evtShow, so what it sends there stays
    // unseen; the dialog connects first.
    QTest::newRow("window") << int(Wnd) << 0;
    QTest::newRow("dialog") << int(Dlg) << 1;
}

void TstDefWnd::connectedOnlyWhileShown()
{
    QFETCH(int, kind);
    QFETCH(int, seenFromShow);

    TSource source;
    ProbeState st;
    st.source = &source;
    st.emitInShow = true;
    QScopedPointer<QWidget> w(makeProbe(kind, &st));

    emit source.sg_value(1);
    QCOMPARE(st.counter.m_count, 0);

    int seen = 0;
    for (int round = 0; round < 2; ++round) {
        w->show();
        seen += seenFromShow;
        QCOMPARE(st.counter.m_count, seen);
        emit source.sg_value(2);
        QCOMPARE(st.counter.m_count, ++seen);   // exactly one connection

        w->hide();
        emit source.sg_value(3);
        QCOMPARE(st.counter.m_count, seen);
    }
}

// A window hidden with its parent ran its hide hooks once, reports nothing,
// and stays hidden when the parent comes back.
void TstDefWnd::hiddenWithParentStaysHidden()
{
    ProbeState st;
    QWidget parent;
    parent.resize(400, 300);
    TProbe<TDefWnd> *child = new TProbe<TDefWnd>(&parent, ID_WND_PTZ, QSize(100, 50), &st);
    TShowedLog rec(&st.log);
    QObject::connect(child, SIGNAL(sg_showed(int,int,QRegion)), &rec, SLOT(sl_showed(int,int,QRegion)));
    parent.show();
    child->show();
    QTRY_COMPARE(st.log, QStringList({"evtShow", "connectTo", "showed:10:1"}));

    st.log.clear();
    parent.hide();
    QCOMPARE(st.log, QStringList({"evtHide", "disconnectFrom"}));
    QCOMPARE(child->m_shown, 0);

    parent.show();
    QTest::qWait(20);
    QVERIFY(!child->isVisible());
    QVERIFY(child->isHidden());
    QCOMPARE(st.log, QStringList({"evtHide", "disconnectFrom"}));
}

void TstDefWnd::languageChangeStops_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("window") << int(Wnd);
    QTest::newRow("dialog") << int(Dlg);
}

void TstDefWnd::languageChangeStops()
{
    QFETCH(int, kind);
    ProbeState st;
    QScopedPointer<QWidget> w(makeProbe(kind, &st));
    TPlain *child = new TPlain(w.data());
    w->show();
    st.log.clear();

    QEvent e(QEvent::LanguageChange);
    QCOMPARE(QCoreApplication::sendEvent(w.data(), &e), false);
    QCOMPARE(st.log, QStringList{"evtLanguage"});
    QCOMPARE(child->m_language, 0);
}

void TstDefWnd::keyRouting_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("swallow");
    QTest::addColumn<QStringList>("log");

    QTest::newRow("window, arrow") << int(Wnd) << int(Qt::Key_Left) << false
                                   << QStringList{"keydown:16777234", "keyup:16777234"};
    QTest::newRow("window, escape") << int(Wnd) << int(Qt::Key_Escape) << false
                                    << QStringList{"keydown:16777216", "keyup:16777216"};
    QTest::newRow("dialog, escape") << int(Dlg) << int(Qt::Key_Escape) << false
                                    << QStringList{"keydown:16777216", "keyup:16777216"};
    QTest::newRow("dialog, filtered") << int(Dlg) << int(Qt::Key_Escape) << true << QStringList{};
}

// Keys reach the hooks and stop at the window; the dialog does not close on
// Escape; an event that the dialog's filter refuses is swallowed.
void TstDefWnd::keyRouting()
{
    QFETCH(int, kind);
    QFETCH(int, key);
    QFETCH(bool, swallow);
    QFETCH(QStringList, log);

    ProbeState st;
    TPlain parent;
    parent.resize(400, 300);
    st.swallowKeys = swallow;
    QWidget *w = makeProbe(kind, &st, &parent);
    parent.show();
    w->show();
    st.log.clear();

    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    bool handled = QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
    QCOMPARE(handled, !swallow);
    QCOMPARE(st.log, log);
    QCOMPARE(parent.m_keys, 0);
    QVERIFY(w->isVisible());
}

void TstDefWnd::resizeRenewsRect()
{
    ProbeState st;
    TProbe<TDefWnd> wnd(nullptr, 3, QSize(200, 100), &st);
    wnd.show();
    wnd.resize(321, 123);
    QCOMPARE(st.rectAtResize, QRect(QPoint(0, 0), QPoint(320, 122)));
    QCOMPARE(wnd.m_region, QRegion(0, 0, 321, 123));
    QCOMPARE(wnd.getRect(), QRect(0, 0, 321, 123));
}

void TstDefWnd::moveCenter_data()
{
    QTest::addColumn<QSize>("over");
    QTest::addColumn<QSize>("popup");
    QTest::addColumn<QPoint>("offset");

    QTest::newRow("1280 over 488") << QSize(1280, 720) << QSize(488, 140) << QPoint(396, 290);
    QTest::newRow("odd difference") << QSize(1281, 721) << QSize(488, 140) << QPoint(396, 290);
    // 790 / 2 is 395: odd, so one pixel to the left.
    QTest::newRow("odd half") << QSize(1280, 720) << QSize(490, 140) << QPoint(394, 290);
    QTest::newRow("difference 1") << QSize(101, 101) << QSize(100, 100) << QPoint(0, 0);
    QTest::newRow("larger popup") << QSize(400, 100) << QSize(488, 140) << QPoint(-44, -20);
    // Negative halves truncate toward zero: -90 / 4 is -22, not -23, and
    // -41 / 2 is -20.
    QTest::newRow("larger popup, odd half") << QSize(400, 100) << QSize(490, 141) << QPoint(-44, -20);
}

void TstDefWnd::moveCenter()
{
    QFETCH(QSize, over);
    QFETCH(QSize, popup);
    QFETCH(QPoint, offset);

    QWidget owner;
    owner.resize(over);
    owner.move(30, 20);
    ProbeState st;
    TProbe<TDefWnd> pop(nullptr, ID_WND_MSG, popup, &st);
    pop.move(5, 6);
    pop.moveCenter(nullptr);
    QCOMPARE(pop.pos(), QPoint(5, 6));
    pop.moveCenter(&owner);
    QCOMPARE(pop.pos(), owner.mapToGlobal(offset));
}

// Records the key events that reach a control.
class TKeyLog : public QWidget
{
public:
    using QWidget::QWidget;
    QStringList m_keys;

protected:
    void keyPressEvent(QKeyEvent *e) override { record("press", e); }
    void keyReleaseEvent(QKeyEvent *e) override { record("release", e); }

private:
    void record(const char *what, QKeyEvent *e)
    {
        m_keys << QStringLiteral("%1:%2:%3:%4:%5:%6").arg(what).arg(e->key())
                      .arg(int(e->modifiers())).arg(e->text()).arg(e->isAutoRepeat()).arg(e->count());
    }
};

// Enter on a focused push button clicks it.  The Space release goes to the
// control that got the press, even after the focus moved on; without a
// pressed control nothing is posted.
void TstDefWnd::enterAsClick()
{
    ProbeState st;
    TProbe<TDefWnd> wnd(nullptr, 5, QSize(200, 100), &st);
    QPushButton *button = new QPushButton("OK", &wnd);
    TKeyLog *c1 = new TKeyLog(&wnd);
    TKeyLog *c2 = new TKeyLog(&wnd);
    c1->setFocusPolicy(Qt::StrongFocus);
    c2->setFocusPolicy(Qt::StrongFocus);
    QSignalSpy clicked(button, SIGNAL(clicked()));
    wnd.show();

    button->setFocus();
    wnd.enterPress(button);
    wnd.enterRelease();
    QTRY_COMPARE(clicked.count(), 1);

    c1->setFocus();
    wnd.enterPress(c1);
    QCOMPARE(wnd.m_pressWidget, c1);
    c2->setFocus();
    wnd.enterRelease();
    QTRY_COMPARE(c1->m_keys, QStringList({"press:32:0::0:1", "release:32:0::0:1"}));
    QVERIFY(c2->m_keys.isEmpty());

    wnd.enterPress(nullptr);
    QCOMPARE(wnd.m_pressWidget, nullptr);
    wnd.enterRelease();
    QTest::qWait(20);
    QCOMPARE(c1->m_keys.size(), 2);
    QVERIFY(c2->m_keys.isEmpty());
    QCOMPARE(clicked.count(), 1);
}

void TstDefWnd::activationGivesNoControlFocus_data()
{
    QTest::addColumn<int>("kind");
    // The window's focused control when the window system activates it
    // again: none, one hidden meanwhile, or one still shown.
    QTest::addColumn<QString>("focused");
    for (int kind : {int(Wnd), int(Dlg)}) {
        const QString name = kind == Wnd ? QStringLiteral("window") : QStringLiteral("dialog");
        QTest::newRow(qPrintable(name + ", no focused control")) << kind << "none";
        QTest::newRow(qPrintable(name + ", its focused control hidden")) << kind << "hidden";
        QTest::newRow(qPrintable(name + ", its focused control shown")) << kind << "shown";
    }
}

// The window system takes the keys from a window and gives them back, as a
// window manager does (its focus changes end in QApplication's active
// window).  Qt would give a window without a focused control shown the
// first control of its focus chain; the bases give none.  A control that
// holds the focus gets it back.
void TstDefWnd::activationGivesNoControlFocus()
{
    QFETCH(int, kind);
    QFETCH(QString, focused);
    ProbeState st;
    std::unique_ptr<QWidget> w(makeProbe(kind, &st, nullptr, 7, QSize(300, 200)));
    auto *first = new QPushButton(QStringLiteral("first"), w.get());
    auto *second = new QPushButton(QStringLiteral("second"), w.get());
    first->setGeometry(10, 10, 100, 30);
    second->setGeometry(10, 60, 100, 30);
    w->show();
    QApplication::setActiveWindow(w.get());
    QCOMPARE(QApplication::activeWindow(), w.get());
    second->setFocus(Qt::OtherFocusReason);
    QVERIFY(second->hasFocus());
    if (focused == QLatin1String("none"))
        second->clearFocus();

    QApplication::setActiveWindow(nullptr);
    if (focused == QLatin1String("hidden"))
        second->hide();
    QApplication::setActiveWindow(w.get());
    QCOMPARE(QApplication::activeWindow(), w.get());
    if (focused == QLatin1String("shown")) {
        QVERIFY(second->hasFocus());
    } else {
        QVERIFY(!first->hasFocus());
        QVERIFY(!second->hasFocus());
        QWidget *f = QApplication::focusWidget();
        QVERIFY2(!f || f == w.get(), f ? qPrintable(f->objectName() + f->metaObject()->className()) : "");
    }
    w->hide();
}

DVR_TEST_MAIN(TstDefWnd)
#include "tst_defwnd.moc"
