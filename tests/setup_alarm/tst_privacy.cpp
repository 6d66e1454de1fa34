// The privacy grid (cells under the pointer, drag rectangles bounded by the
// largest privacy box, the key selection), the masks the page stores and
// pushes (kept until a new rectangle ends, cut to the encoder's box, a too
// small box refused), the page's buttons, and the blanked box on the
// simulated video plane.
#include <QSignalSpy>

#include "dalsim_test.h"
#include "setupids.h"
#include "shellfixture.h"
#include "tbutton.h"
#include "threadend.h"
#include "tmsgwnd.h"
#include "tprivategrid.h"
#include "tsetupprivate.h"
#include "tsetupth.h"
#include "tsetupwnd.h"
#include "testmain.h"

namespace {

// Returns a pointer straight into the shared configuration, so a write through it changes what the
// page sees. Copy 0 is the edit copy that the page's buttons and drags change; copy 1 is the
// working copy that CANCEL restores it from. The cast is unchecked, so the group index must stay
// the one for PropPrivate.
PropPrivate *prv(int copy)
{
    return static_cast<PropPrivate *>(g_config->getgroup(IDX_PROP_PRIVATE, copy));
}

// Camera ch's mask as the rectangle of its set cells; empty when none.
QRect maskRect(const PropPrivate *p, int ch)
{
    // Starts null, and uniting a null QRect with a cell gives just that cell. The result is a
    // bounding box: a hole inside a mask would not show. All 18 words and 32 bits are scanned, so
    // a stray bit outside the 22 x 16 grid widens the result and fails the comparison.
    QRect r;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 32; ++x)
            if (p->mask[ch][y] & (1u << x))
                r |= QRect(x, y, 1, 1);
    return r;
}

void setMask(PropPrivate *p, int ch, const QRect &cells)
{
    // The camera's whole mask is cleared first, so the given cells replace the old ones. An empty
    // rectangle has its bottom above its top, skips the loops and leaves the mask clear. Cells
    // must lie within 32 columns and 18 rows, the width of a word and the number of words.
    memset(p->mask[ch], 0, sizeof p->mask[ch]);
    for (int y = cells.top(); y <= cells.bottom(); ++y)
        for (int x = cells.left(); x <= cells.right(); ++x)
            p->mask[ch][y] |= 1u << x;
}

void mouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    // A move carries no causing button, only the held ones, as Qt does for real moves. The caller
    // passes the buttons as they are after the event: left for a press or a drag move, none for a
    // release.
    QMouseEvent e(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    // sendEvent delivers before it returns, so a test can check the grid on the next line without
    // running the event loop.
    QCoreApplication::sendEvent(w, &e);
}

// The centre of cell (x, y) of a grid with 10 x 10-pixel cells.
QPoint at(int x, int y)
{
    // The leading 1 skips the frame pixel. Cells off the grid work too: at(-2, 3) is (-14, 36),
    // left of the widget, which the drag test uses for moves outside.
    return QPoint(1 + x * 10 + 5, 1 + y * 10 + 5);
}

QString requests(const QSignalSpy &spy)
{
    // Each request becomes "kind:x,y", joined by spaces. Kind 0 starts a rectangle and kind 2 ends
    // it, so a click on cell (3, 4) reads "0:3,4 2:3,4", and one string checks count, order and
    // cells together.
    QStringList out;
    for (const QList<QVariant> &a : spy)
        out << QStringLiteral("%1:%2,%3").arg(a[0].toInt()).arg(a[1].toInt()).arg(a[2].toInt());
    return out.join(' ');
}

} // namespace

// The grid tests each build a TPrivateGrid of their own and read its signals and members. The page
// tests share one main window, logged in once, and the global configuration, and end with
// closeSetup(), whose CANCEL puts the edit copy back for the next test. planeShowsMask() calls the
// simulated device directly, without the page.
class TestPrivacy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The order matters: the main window comes from the fixture, the setup window is looked up
        // in the main window, and the account is set before login(0) uses it.
        m_fx.setUp();
        m_main = m_fx.makeMain(true);
        m_setup = qobject_cast<TSetupWnd *>(m_main->m_wnd[ID_WND_SETUP]);
        QVERIFY(m_setup);
        m_main->m_setupTh->m_startDelay = 0;
        m_fx.setAccount(0, "admin", "1111");
        m_main->login(0);
    }
    void cleanupTestCase() { m_fx.tearDown(); }
    // Runs before each test and each data row, so a limit left by a test that failed halfway does
    // not reach the next one.
    void init() { DalSimSetPrivacyLimit(0, 0); }

    void gridCells_data();
    void gridCells();
    void gridDrag_data();
    void gridDrag();
    void gridKeys_data();
    void gridKeys();
    void storedRect_data();
    void storedRect();
    void maskKeptUntilNewEnds_data();
    void maskKeptUntilNewEnds();
    void tooSmallReported();
    void buttonsAndDefault();
    void planeShowsMask();

private:
    TSetupPrivate *openPage()
    {
        // The menu is used only when setup is closed, so a test can call this again to come back
        // from another setup page.
        if (!m_setup->isVisible()) {
            m_main->runMenu(TString::textById(Str_Setup), Btn_Device);
            // QVERIFY contains a plain return, which does not compile in a function that returns a
            // pointer. The lambda takes that return: a failure is recorded, but openPage() itself
            // carries on.
            [this] { QVERIFY(m_setup->isVisible()); }();
        }
        m_setup->sl_btnclicked(Btn_Device_Private, 0);
        TSetupPrivate *p = qobject_cast<TSetupPrivate *>(m_setup->page(Btn_Device_Private));
        [p] { QVERIFY(p && p->isVisible()); }();
        return p;
    }
    // A failed check returns from this helper only; the calling test goes on. The window has to be
    // active first, since a widget in an inactive window does not report focus.
    void focus(QWidget *w)
    {
        w->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w->window()));
        w->setFocus();
        QTRY_VERIFY(w->hasFocus());
    }
    void closeSetup()
    {
        // The message box goes first, then CANCEL closes setup and drops the edits. The wait lets
        // the setup thread finish, and the last processEvents() delivers what it queued, so
        // nothing of this test arrives in the next.
        if (g_msgWnd->isVisible())
            g_msgWnd->hide();
        if (m_setup->isVisible())
            m_setup->sl_btnclicked(Btn_Cancel, 0);
        QTRY_VERIFY_WITH_TIMEOUT(!m_main->m_setupTh->isBusy() && threadEnded(m_main->m_setupTh), 10000);
        QCoreApplication::processEvents();
    }

    ShellFixture m_fx;
    TMain *m_main = nullptr;
    TSetupWnd *m_setup = nullptr;
};

// ---- the grid alone ----

void TestPrivacy::gridCells_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<bool>("inside");
    // 222 is 22 columns of 10 pixels plus a frame pixel on each side, and 162 is 16 rows plus the
    // same. Pixel 221 gives (221 - 1) / 10 = 22, one past the last column 21.
    const QSize even(222, 162);   // 10 x 10-pixel cells
    QTest::newRow("first cell, first pixel") << even << QPoint(1, 1) << QPoint(0, 0) << true;
    QTest::newRow("first cell, last pixel") << even << QPoint(10, 10) << QPoint(0, 0) << true;
    QTest::newRow("second cell") << even << QPoint(11, 11) << QPoint(1, 1) << true;
    QTest::newRow("last cell") << even << QPoint(220, 160) << QPoint(21, 15) << true;
    QTest::newRow("right frame pixel") << even << QPoint(221, 50) << QPoint(22, 4) << false;
    QTest::newRow("bottom frame pixel") << even << QPoint(50, 161) << QPoint(4, 16) << false;
    // 223 / 22 and 168 / 16 pixels a cell.
    QTest::newRow("odd size") << QSize(225, 170) << QPoint(112, 85) << QPoint(10, 8) << true;
    // Here (223 - 1) * 22 / 223 is 21.9, so the last pixel inside the frame is still in column 21.
    // In the row above, (112 - 1) * 22 / 223 is 10.95, so column 10; a cell width cut to 10 pixels
    // would give 11.
    QTest::newRow("odd size, last cell") << QSize(225, 170) << QPoint(223, 168) << QPoint(21, 15) << true;
    QTest::newRow("no cell area") << QSize(2, 2) << QPoint(1, 1) << QPoint(-1, -1) << false;
    QTest::newRow("zero size") << QSize(0, 0) << QPoint(0, 0) << QPoint(-1, -1) << false;
}

void TestPrivacy::gridCells()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, pos);
    QFETCH(QPoint, cell);
    QFETCH(bool, inside);
    TPrivateGrid g(nullptr);
    g.resize(size);
    g.show();
    QCOMPARE(g.cellAt(pos), cell);
    QCOMPARE(g.inGrid(g.cellAt(pos)), inside);
    // A press there starts a rectangle only inside the cells.
    QSignalSpy spy(&g, SIGNAL(sg_request(int,int,int)));
    mouse(&g, QEvent::MouseButtonPress, pos, Qt::LeftButton);
    mouse(&g, QEvent::MouseButtonRelease, pos, Qt::NoButton);
    // A press and release inside the cells give two requests, a start and an end on the same cell;
    // outside them the press starts nothing, so the release has nothing to end.
    QCOMPARE(spy.count(), inside ? 2 : 0);
    if (size.width() <= 2)
        g.mkImage();   // no image to draw into: nothing happens
}

void TestPrivacy::gridDrag_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<QRect>("drawn");   // cells framed before the release

    QTest::newRow("click") << QPoint(3, 4) << QList<QPoint>{} << "0:3,4 2:3,4" << QRect(3, 4, 1, 1);
    QTest::newRow("drag down right") << QPoint(2, 2) << QList<QPoint>{{4, 3}, {5, 5}} << "0:2,2 2:5,5"
                                     << QRect(2, 2, 4, 4);
    QTest::newRow("drag up left") << QPoint(8, 9) << QList<QPoint>{{6, 7}} << "0:8,9 2:6,7"
                                  << QRect(6, 7, 3, 3);
    // The encoder blanks at most half the width and height: 11 x 8 cells.
    QTest::newRow("wider than the box") << QPoint(0, 0) << QList<QPoint>{{21, 3}} << "0:0,0 2:10,3"
                                        << QRect(0, 0, 11, 4);
    // The pressed cell stays fixed and the moving end is held back: from row 15 upwards, 8 rows
    // reach row 8, not row 0.
    QTest::newRow("taller than the box, upwards") << QPoint(5, 15) << QList<QPoint>{{5, 0}} << "0:5,15 2:5,8"
                                                  << QRect(5, 8, 1, 8);
    QTest::newRow("moves outside are ignored") << QPoint(1, 1) << QList<QPoint>{{3, 3}, {30, 3}, {-2, 3}}
                                               << "0:1,1 2:3,3" << QRect(1, 1, 3, 3);
}

void TestPrivacy::gridDrag()
{
    QFETCH(QPoint, press);
    QFETCH(QList<QPoint>, moves);
    QFETCH(QString, emitted);
    QFETCH(QRect, drawn);
    TPrivateGrid g(nullptr);
    g.resize(222, 162);
    g.show();
    // Half of 22 columns and half of 16 rows, which the limited rows of the data table rely on.
    QCOMPARE(g.m_maxCols, 11);
    QCOMPARE(g.m_maxRows, 8);
    QSignalSpy spy(&g, SIGNAL(sg_request(int,int,int)));
    mouse(&g, QEvent::MouseButtonPress, at(press.x(), press.y()), Qt::LeftButton);
    for (const QPoint &m : moves)
        mouse(&g, QEvent::MouseMove, at(m.x(), m.y()), Qt::LeftButton);
    QCOMPARE(g.m_rcFocus, g.selectionRect(drawn.topLeft(), drawn.bottomRight()));
    // Released over cell (0, 0) on purpose: the end request must name the last cell the drag
    // accepted, not the place of the release.
    mouse(&g, QEvent::MouseButtonRelease, at(0, 0), Qt::NoButton);
    QCOMPARE(requests(spy), emitted);
    QCOMPARE(g.m_selecting, 0);
}

void TestPrivacy::gridKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("emitted");
    QTest::addColumn<int>("lock");
    QTest::addColumn<QPoint>("cursor");
    const int E = Qt::Key_Enter, R = Qt::Key_Right, D = Qt::Key_Down, L = Qt::Key_Left, U = Qt::Key_Up;
    const int X = Qt::Key_Escape;
    // Traced from (0, 0): Right to (1, 0), Enter starts there, two Rights and a Down reach (3, 1),
    // and Enter ends the rectangle. Lock mode stays on afterwards.
    QTest::newRow("rectangle with two Enters") << QList<int>{R, E, R, R, D, E} << "0:1,0 2:3,1" << 1 << QPoint(3, 1);
    QTest::newRow("Escape drops the selection") << QList<int>{E, R, X} << "0:0,0" << 1 << QPoint(1, 0);
    QTest::newRow("second Escape ends lock mode") << QList<int>{E, X, X} << "0:0,0" << 0 << QPoint(0, 0);
    QTest::newRow("left and up wrap") << QList<int>{L, U} << "" << 1 << QPoint(21, 15);
    QTest::newRow("jog back from the first cell") << QList<int>{JOG_LEFT_KEY} << "" << 1 << QPoint(21, 15);
    // Left wraps within its row, from (0, 0) to (21, 0), while the jog key runs on into the next
    // row, to (0, 1).
    QTest::newRow("jog on past a row") << QList<int>{L, JOG_RIGHT_KEY} << "" << 1 << QPoint(0, 1);
    QTest::newRow("other keys are swallowed") << QList<int>{Qt::Key_5, Qt::Key_Menu} << "" << 1 << QPoint(0, 0);
}

void TestPrivacy::gridKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, emitted);
    QFETCH(int, lock);
    QFETCH(QPoint, cursor);
    TPrivateGrid g(nullptr);
    g.resize(222, 162);
    g.show();
    QSignalSpy spy(&g, SIGNAL(sg_request(int,int,int)));
    QCOMPARE(g.isLock(Qt::Key_Right), 0);   // not locked: not the grid's key
    sendKey(&g, Qt::Key_Enter);             // Enter delivered to the grid starts lock mode
    QCOMPARE(g.m_lock, 1);
    QCOMPARE(spy.count(), 0);
    // isLock() both acts on the key and tells whether the grid took it. The second condition
    // allows for the Escape that ends lock mode, whose return value is left open.
    for (int k : keys)
        QVERIFY(g.isLock(k) || !g.m_lock);
    QCOMPARE(requests(spy), emitted);
    QCOMPARE(g.m_lock, lock);
    QCOMPARE(g.m_cursor, cursor);
}

// ---- the page ----

void TestPrivacy::storedRect_data()
{
    QTest::addColumn<QRect>("ends");      // start cell, end cell
    QTest::addColumn<QRect>("stored");    // cells of the stored mask
    // The QRect only carries two points here. Built from two corners it keeps them as given, even
    // when the second is above or left of the first, so left() and top() are still the start cell.
    QTest::newRow("one cell") << QRect(QPoint(5, 5), QPoint(5, 5)) << QRect(5, 5, 1, 1);
    QTest::newRow("ends in any order") << QRect(QPoint(4, 3), QPoint(1, 1)) << QRect(1, 1, 4, 3);
    QTest::newRow("whole grid cut right and at the bottom") << QRect(QPoint(0, 0), QPoint(21, 15))
                                                             << QRect(0, 0, 11, 8);
    // The ends span columns 6 to 21 and rows 2 to 15, 16 x 14 cells. The cut to 11 x 8 leaves
    // columns 6 to 16 and rows 2 to 9. Unlike a drag, it is the top-left cell that stays, not the
    // start cell.
    QTest::newRow("keeps its top-left cell") << QRect(QPoint(21, 15), QPoint(6, 2)) << QRect(6, 2, 11, 8);
    QTest::newRow("last column and row") << QRect(QPoint(21, 15), QPoint(21, 15)) << QRect(21, 15, 1, 1);
}

void TestPrivacy::storedRect()
{
    QFETCH(QRect, ends);
    QFETCH(QRect, stored);
    // An old mask in the corner shows whether storeRect() replaces or adds: left-over cells would
    // stretch the rectangle read back.
    setMask(prv(0), 2, QRect(0, 0, 2, 2));
    QVERIFY(TSetupPrivate::storeRect(2, ends.left(), ends.top(), ends.right(), ends.bottom()));
    QCOMPARE(maskRect(prv(0), 2), stored);
    // Words 16 and 17 and bits above 21 stay clear.
    QCOMPARE(prv(0)->mask[2][16] | prv(0)->mask[2][17], 0u);
    for (int y = 0; y < 16; ++y)
        QCOMPARE(prv(0)->mask[2][y] >> 22, 0u);
    // A camera the unit lacks stores nothing.
    QVERIFY(!TSetupPrivate::storeRect(TSetupPrivate::cameraCount(), 0, 0, 1, 1));
    QVERIFY(!TSetupPrivate::storeRect(16, 0, 0, 1, 1));
    QVERIFY(!TSetupPrivate::storeRect(-1, 0, 0, 1, 1));
}

void TestPrivacy::maskKeptUntilNewEnds_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("mouse press, then release") << 0;
    QTest::newRow("page left mid-drag") << 1;
    QTest::newRow("keys: Escape mid-selection") << 2;
    QTest::newRow("keys: rectangle ended") << 3;
}

// A camera's stored mask and the device's box stay until a new rectangle
// ends; a start, Escape or leaving the page mid-drag leaves them.
void TestPrivacy::maskKeptUntilNewEnds()
{
    QFETCH(int, how);
    TSetupPrivate *p = openPage();
    p->sl_btnclicked(1, 0);
    QCOMPARE(p->m_selch, 1);
    // Writing the mask does not tell the device; the sg_action below asks for that push, and the
    // check of the box confirms it arrived.
    setMask(prv(0), 1, QRect(2, 2, 3, 3));
    p->sl_btnclicked(TSetupPrivate::IdApplyAll + 100, 0);   // unknown id: nothing
    emit p->sg_action(Act_PrvApply, 1, 0);
    QCoreApplication::processEvents();
    double box[4];
    QVERIFY(DalSimPrivacy(1, box));
    const QRect old = maskRect(prv(0), 1);
    // Cleared after the set-up push, so the counts below cover only what the drag or keys cause.
    DalSimClearJournal();
    TPrivateGrid *g = p->m_grid;
    // Three pixels past the cell's left and top edge, and so inside cell 6. With c1 the drag
    // covers columns 6 to 8 and rows 6 to 7, stored as QRect(6, 6, 3, 2).
    const QPoint c0(g->m_cellW * 6 + 3, g->m_cellH * 6 + 3);
    const QPoint c1(g->m_cellW * 8 + 3, g->m_cellH * 7 + 3);
    switch (how) {
    case 0:
        mouse(g, QEvent::MouseButtonPress, c0, Qt::LeftButton);
        mouse(g, QEvent::MouseMove, c1, Qt::LeftButton);
        QCOMPARE(maskRect(prv(0), 1), old);
        QCOMPARE(DalSimJournalCount("DalVinSetPrivacy"), 0);
        QVERIFY(DalSimPrivacy(1, box));
        mouse(g, QEvent::MouseButtonRelease, c1, Qt::NoButton);
        QCOMPARE(maskRect(prv(0), 1), QRect(6, 6, 3, 2));
        break;
    case 1:
        mouse(g, QEvent::MouseButtonPress, c0, Qt::LeftButton);
        m_setup->sl_btnclicked(Btn_Device_Camera, 0);
        QVERIFY(!p->isVisible());
        QCOMPARE(maskRect(prv(0), 1), old);
        QVERIFY(DalSimPrivacy(1, box));
        openPage();
        // Leaving the page has dropped the drag, so this release, without a new press, must not
        // store a rectangle.
        mouse(g, QEvent::MouseButtonRelease, c1, Qt::NoButton);
        QCOMPARE(maskRect(prv(0), 1), old);
        break;
    case 2:
        focus(g);
        // The first Enter only turns on lock mode, which may take a turn of the event loop, hence
        // the retrying check. The second Enter starts the selection.
        p->evtKeydown(Qt::Key_Enter);
        QTRY_COMPARE(g->m_lock, 1);
        p->evtKeydown(Qt::Key_Enter);
        p->evtKeydown(Qt::Key_Right);
        p->evtKeydown(Qt::Key_Escape);
        QCOMPARE(g->m_lock, 1);   // Escape stayed with the grid
        QVERIFY(m_setup->isVisible());
        QCOMPARE(maskRect(prv(0), 1), old);
        QVERIFY(DalSimPrivacy(1, box));
        break;
    case 3:
        focus(g);
        p->evtKeydown(Qt::Key_Enter);
        QTRY_COMPARE(g->m_lock, 1);
        p->evtKeydown(Qt::Key_Enter);
        QCOMPARE(maskRect(prv(0), 1), old);
        p->evtKeydown(Qt::Key_Right);
        p->evtKeydown(Qt::Key_Down);
        p->evtKeydown(Qt::Key_Enter);
        // The selection starts at (0, 0); Right and Down bring it to (1, 1), so 2 x 2 cells are
        // stored.
        QCOMPARE(maskRect(prv(0), 1), QRect(0, 0, 2, 2));
        break;
    }
    QCoreApplication::processEvents();
    const QRect now = maskRect(prv(0), 1);
    QVERIFY(DalSimPrivacy(1, box));
    // The device keeps the box as fractions of the picture. Times 22 and 16 they are cells again,
    // 3/22 of the width giving 3; toRect() rounds away the floating-point error.
    QCOMPARE(QRectF(box[0] * 22, box[1] * 16, box[2] * 22, box[3] * 16).toRect(), now);
    QCOMPARE(DalSimJournalCount("DalVinSetPrivacy"), now == old ? 0 : 1);
    // The other cameras were not touched.
    QVERIFY(!DalSimPrivacy(0, box));
    closeSetup();
}

void TestPrivacy::tooSmallReported()
{
    TSetupPrivate *p = openPage();
    p->sl_btnclicked(0, 0);
    setMask(prv(0), 0, QRect(1, 1, 2, 2));
    // Less than one cell (43 device pixels) across may be blanked.
    DalSimSetPrivacyLimit(0.02, 0.5);
    DalSimClearJournal();
    // The grid's signals are emitted by hand, a start at (4, 4) and an end at (6, 6). Even one
    // column is 1/22, about 0.045 of the width and over the 0.02 limit, so no cut can make the
    // rectangle fit.
    emit p->m_grid->sg_request(0, 4, 4);
    emit p->m_grid->sg_request(2, 6, 6);
    QCOMPARE(maskRect(prv(0), 0), QRect(1, 1, 2, 2));
    QCOMPARE(DalSimJournalCount("DalVinSetPrivacy"), 0);
    QVERIFY(g_msgWnd->isVisible());
    QCOMPARE(g_msgWnd->text(), TString::textById(Str_OutOfRange));
    g_msgWnd->hide();
    DalSimSetPrivacyLimit(0, 0);
    closeSetup();
}

// All Off, Apply All and Default act on the edit copy and preview at once;
// CANCEL brings back the working copy and the device's masks.
void TestPrivacy::buttonsAndDefault()
{
    const int n = TSetupPrivate::cameraCount();
    QVERIFY(n >= 2);
    for (int c = 0; c < 16; ++c)
        memset(prv(1)->mask[c], 0, sizeof prv(1)->mask[c]);
    setMask(prv(1), 0, QRect(3, 3, 2, 2));
    // Both copies start equal, so any later difference comes from the buttons.
    memcpy(prv(0), prv(1), sizeof(PropPrivate));
    TSetupPrivate *p = openPage();
    QSignalSpy actions(p, SIGNAL(sg_action(int,int,int)));
    // Apply All copies the selected camera's mask, so camera 0 has to be selected first.
    p->sl_btnclicked(0, 0);
    p->sl_btnclicked(TSetupPrivate::IdApplyAll, 0);
    for (int c = 0; c < n; ++c)
        QCOMPARE(maskRect(prv(0), c), QRect(3, 3, 2, 2));
    for (int c = n; c < 16; ++c)
        QCOMPARE(maskRect(prv(0), c), QRect());
    p->sl_btnclicked(TSetupPrivate::IdAllOff, 0);
    QCOMPARE(maskRect(prv(0), 0), QRect());
    // All Off cleared the selected camera alone; camera 1 keeps what Apply All gave it.
    QCOMPARE(maskRect(prv(0), 1), QRect(3, 3, 2, 2));
    setMask(prv(0), 1, QRect(0, 0, 1, 1));
    p->sl_btnclicked(TSetupPrivate::IdDefault, 0);
    for (int c = 0; c < 16; ++c)
        QCOMPARE(maskRect(prv(0), c), QRect());
    QStringList sent;
    for (const QList<QVariant> &a : actions)
        if (a[0].toInt() == Act_PrvApply)
            sent << QString::number(a[1].toInt());
    // One push per button, in order: Apply All sends -1 for all cameras, All Off sends the
    // selected camera 0, and Default sends -1 again. Selecting a camera pushes nothing.
    QCOMPARE(sent, (QStringList{"-1", "0", "-1"}));
    QCoreApplication::processEvents();
    double box[4];
    QVERIFY(!DalSimPrivacy(0, box));
    // The working copy is untouched; CANCEL restores the edit copy and the
    // device's masks.
    QCOMPARE(maskRect(prv(1), 0), QRect(3, 3, 2, 2));
    closeSetup();
    QCOMPARE(maskRect(prv(0), 0), QRect(3, 3, 2, 2));
    QCOMPARE(maskRect(prv(1), 1), QRect());
    // The device gets its mask back some time after the edit copy is restored, so this check
    // retries.
    QTRY_VERIFY(DalSimPrivacy(0, box));
}

// The box blanks the camera's picture wherever it is shown; the rest of the
// picture stays.
void TestPrivacy::planeShowsMask()
{
    QCOMPARE(DalVoutSetPip(0, 3, 100, 100, 440, 320), 0);
    QCOMPARE(DalVinSetPrivacy(3, 0, 0.25, 0.5, 0.5, 0.25), 0);
    QImage img(1280, 720, QImage::Format_RGB32);
    QCOMPARE(DalSimVplaneRender(0, img.bits(), img.width(), img.height(), img.bytesPerLine()), 0);
    const DalSimRect r = DalSimPrivacyRect(3, 100, 100, 440, 320);
    // Worked from the fractions: x is 100 + 0.25 * 440 = 210, y is 100 + 0.5 * 320 = 260, the
    // width 0.5 * 440 = 220 and the height 0.25 * 320 = 80.
    QCOMPARE(QRect(r.x, r.y, r.w, r.h), QRect(210, 260, 220, 80));
    const QRgb masked = img.pixel(r.x + 10, r.y + 10);
    // Opposite corners of the box have the same colour, so the fill covers it from end to end.
    QCOMPARE(img.pixel(r.x + r.w - 2, r.y + r.h - 2), masked);
    QVERIFY(img.pixel(r.x + 10, r.y - 10) != masked);   // above the box: the camera's picture
    QVERIFY(img.pixel(r.x - 10, r.y + 10) != masked);
    // No box: the picture is whole again.
    QCOMPARE(DalVinSetPrivacy(3, 0, 0, 0, 0, 0), 0);
    QCOMPARE(DalSimVplaneRender(0, img.bits(), img.width(), img.height(), img.bytesPerLine()), 0);
    QVERIFY(img.pixel(r.x + 10, r.y + 10) != masked);
    // Out-of-range calls are refused; a box past the edge is clipped.
    QCOMPARE(DalVinSetPrivacy(32, 0, 0, 0, 1, 1), -1);
    QCOMPARE(DalVinSetPrivacy(3, -1, 0, 0, 1, 1), -1);
    // Starting at 0.75, a width of 0.5 would reach 1.25; it is cut at the picture's edge, which
    // leaves 0.25.
    QCOMPARE(DalVinSetPrivacy(3, 0, 0.75, 0.75, 0.5, 0.5), 0);
    double box[4];
    QVERIFY(DalSimPrivacy(3, box));
    QCOMPARE(box[2], 0.25);
    DalVoutSetPip(0, -1, 0, 0, 0, 0);
    DalVinSetPrivacy(3, 0, 0, 0, 0, 0);
}

// The moc include after this is needed because the Q_OBJECT class is defined in a source file, and
// it must follow the class definition.
DVR_TEST_MAIN(TestPrivacy)
#include "tst_privacy.moc"
