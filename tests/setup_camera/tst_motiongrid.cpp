// The motion area grid on its own: cells under the pointer, rectangles
// chosen with the mouse and with the keys, the toggle rule, grid sizes
// from zero to beyond the records, and the live motion marks.
#include <QSignalSpy>
#include <QtTest>

#include "tfocuslink.h"
#include "tmotiongrid.h"
#include "testmain.h"

namespace {

typedef QVector<unsigned> Masks;

void mouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButtons held)
{
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, pos, w->mapToGlobal(pos), b, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void key(QWidget *w, int k)
{
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Widget pixel at the centre of cell (x, y).
QPoint centre(const TMotionGrid *g, int x, int y)
{
    return QPoint(1 + int((x + 0.5) * g->cellWidth()), 1 + int((y + 0.5) * g->cellHeight()));
}

Masks masksOf(const TMotionGrid *g)
{
    Masks m(32);
    for (int y = 0; y < 32; ++y)
        m[y] = g->rowMask(y);
    return m;
}

// Rows y0..y1 with columns x0..x1 set.
Masks rect(int x0, int y0, int x1, int y1, Masks m = Masks(32))
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            m[y] |= 1u << x;
    return m;
}

Masks full(int rows, int cols)
{
    return rect(0, 0, cols - 1, rows - 1);
}

} // namespace

class TestMotionGrid : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_parent.reset(new QWidget);
        m_parent->resize(800, 600);
        m_grid = new TMotionGrid(m_parent.get());
        m_parent->show();
    }
    void cleanup() { m_parent.reset(); }

    void hitTest_data();
    void hitTest();
    void mouseToggle_data();
    void mouseToggle();
    void sizes_data();
    void sizes();
    void keys();
    void liveMotion();

private:
    void setUpGrid(int rows, int cols, int w, int h)
    {
        m_grid->setGridSize(rows, cols);
        m_grid->setGeometry(10, 10, w, h);
        QCoreApplication::processEvents();
        QCOMPARE(m_grid->size(), QSize(w, h));
    }

    std::unique_ptr<QWidget> m_parent;
    TMotionGrid *m_grid = nullptr;
};

void TestMotionGrid::hitTest_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("cell");
    // 15 x 22 cells of 20 x 16 pixels behind a 1-pixel frame.
    const QSize even(22 * 20 + 2, 15 * 16 + 2);
    QTest::newRow("first pixel of the cells") << 15 << 22 << even << QPoint(1, 1) << QPoint(0, 0);
    QTest::newRow("last pixel of cell 0") << 15 << 22 << even << QPoint(20, 16) << QPoint(0, 0);
    QTest::newRow("first pixel of cell 1, 1") << 15 << 22 << even << QPoint(21, 17) << QPoint(1, 1);
    QTest::newRow("last cell") << 15 << 22 << even << QPoint(440, 240) << QPoint(21, 14);
    QTest::newRow("right frame pixel") << 15 << 22 << even << QPoint(441, 100) << QPoint(22, 6);
    QTest::newRow("left frame pixel") << 15 << 22 << even << QPoint(0, 5) << QPoint(-1, 0);
    // 5 x 7 cells that do not divide the widget: 14.0 x 9.6 pixels.
    QTest::newRow("odd: row boundary") << 5 << 7 << QSize(100, 50) << QPoint(50, 11) << QPoint(3, 1);
    QTest::newRow("odd: just above it") << 5 << 7 << QSize(100, 50) << QPoint(50, 10) << QPoint(3, 0);
    QTest::newRow("odd: last cell") << 5 << 7 << QSize(100, 50) << QPoint(98, 48) << QPoint(6, 4);
}

void TestMotionGrid::hitTest()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QSize, size);
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, cell);
    setUpGrid(rows, cols, size.width(), size.height());
    QCOMPARE(m_grid->cellAt(pixel.x(), pixel.y()), cell);
    // A press starts a selection only inside the cells.
    QSignalSpy req(m_grid, SIGNAL(sg_request(int,int,int)));
    mouse(m_grid, QEvent::MouseButtonPress, pixel, Qt::LeftButton);
    const bool inside = cell.x() >= 0 && cell.x() < cols && cell.y() >= 0 && cell.y() < rows;
    QCOMPARE(m_grid->selecting(), inside);
    QCOMPARE(req.count(), inside ? 1 : 0);
    if (inside)
        QCOMPARE(req.at(0), (QList<QVariant>{0, cell.x(), cell.y()}));
    mouse(m_grid, QEvent::MouseButtonRelease, pixel, Qt::NoButton);
    QVERIFY(!m_grid->selecting());
}

void TestMotionGrid::mouseToggle_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<Masks>("before");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QList<QPoint>>("moves");   // cells; (-1, -1) a pixel outside
    QTest::addColumn<Masks>("after");
    QTest::addColumn<QPoint>("end");

    const Masks none(32);
    QTest::newRow("press and release in one cell")
        << 15 << 22 << none << QPoint(3, 2) << QList<QPoint>{} << rect(3, 2, 3, 2) << QPoint(3, 2);
    QTest::newRow("bottom-right off: all on")
        << 15 << 22 << rect(1, 1, 1, 1) << QPoint(0, 0) << QList<QPoint>{{1, 1}, {2, 2}}
        << rect(0, 0, 2, 2) << QPoint(2, 2);
    QTest::newRow("bottom-right on: all off")
        << 15 << 22 << rect(2, 2, 2, 2, rect(0, 0, 0, 0)) << QPoint(0, 0) << QList<QPoint>{{2, 2}} << none
        << QPoint(2, 2);
    // Whatever the top-left and the other cells hold.
    QTest::newRow("top-left on, bottom-right off: all on")
        << 15 << 22 << rect(0, 0, 1, 0, rect(1, 2, 1, 2, rect(4, 4, 4, 4))) << QPoint(0, 0)
        << QList<QPoint>{{1, 1}, {2, 2}} << rect(0, 0, 2, 2, rect(4, 4, 4, 4)) << QPoint(2, 2);
    QTest::newRow("top-left off, bottom-right on: all off")
        << 15 << 22 << rect(2, 2, 2, 2, rect(1, 0, 2, 0, rect(4, 4, 4, 4))) << QPoint(0, 0)
        << QList<QPoint>{{2, 2}} << rect(4, 4, 4, 4) << QPoint(2, 2);
    QTest::newRow("dragged up and left")
        << 15 << 22 << full(15, 22) << QPoint(4, 3) << QList<QPoint>{{1, 1}}
        << Masks([] {
               Masks m = full(15, 22);
               for (int y = 1; y <= 3; ++y)
                   m[y] &= ~(0xfu << 1);
               return m;
           }())
        << QPoint(1, 1);
    QTest::newRow("released outside: up to the last cell inside")
        << 15 << 22 << none << QPoint(20, 13) << QList<QPoint>{{21, 14}, {-1, -1}} << rect(20, 13, 21, 14)
        << QPoint(21, 14);
    QTest::newRow("odd size, last cell") << 5 << 7 << none << QPoint(6, 4) << QList<QPoint>{} << rect(6, 4, 6, 4)
                                         << QPoint(6, 4);
    QTest::newRow("32 x 32, top bit") << 32 << 32 << none << QPoint(30, 30) << QList<QPoint>{{31, 31}}
                                      << rect(30, 30, 31, 31) << QPoint(31, 31);
}

void TestMotionGrid::mouseToggle()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(Masks, before);
    QFETCH(QPoint, press);
    QFETCH(QList<QPoint>, moves);
    QFETCH(Masks, after);
    QFETCH(QPoint, end);
    setUpGrid(rows, cols, rows == 5 ? 100 : cols * 20 + 2, rows == 5 ? 50 : rows * 16 + 2);
    m_grid->clear();
    m_grid->setData(before.constData());
    QSignalSpy req(m_grid, SIGNAL(sg_request(int,int,int)));
    mouse(m_grid, QEvent::MouseButtonPress, centre(m_grid, press.x(), press.y()), Qt::LeftButton);
    QPoint last = centre(m_grid, press.x(), press.y());
    for (const QPoint &c : moves) {
        last = c.x() < 0 ? QPoint(m_grid->width() + 30, m_grid->height() + 30) : centre(m_grid, c.x(), c.y());
        mouse(m_grid, QEvent::MouseMove, last, Qt::LeftButton);
    }
    // Cells change only when the button comes up.
    QCOMPARE(masksOf(m_grid), before);
    mouse(m_grid, QEvent::MouseButtonRelease, last, Qt::NoButton);
    QCOMPARE(masksOf(m_grid), after);
    QCOMPARE(req.count(), 2);
    QCOMPARE(req.at(0), (QList<QVariant>{0, press.x(), press.y()}));
    QCOMPARE(req.at(1), (QList<QVariant>{1, end.x(), end.y()}));
    // The marks follow the cells: green on, black off.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const QPoint p = m_grid->markPos(x, y) + QPoint(1, 1);
            const QColor want = (after[y] >> x) & 1u ? QColor(0, 255, 0) : QColor(0, 0, 0);
            QCOMPARE(m_grid->overlay().pixelColor(p), want);
        }
}

void TestMotionGrid::sizes_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("gridRows");
    QTest::addColumn<int>("gridCols");
    QTest::newRow("no rows") << 0 << 22 << 0 << 22;
    QTest::newRow("no columns") << 15 << 0 << 15 << 0;
    QTest::newRow("negative") << -3 << 5 << 0 << 5;
    QTest::newRow("beyond the records") << 40 << 33 << 32 << 32;
    QTest::newRow("one cell") << 1 << 1 << 1 << 1;
}

// Sizes the device may report: a zero count disables the grid, a count
// beyond 32 is cut to the 32 x 32 of the records.
void TestMotionGrid::sizes()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, gridRows);
    QFETCH(int, gridCols);
    setUpGrid(rows, cols, 300, 200);
    QCOMPARE(m_grid->rows(), gridRows);
    QCOMPARE(m_grid->cols(), gridCols);
    const bool usable = gridRows > 0 && gridCols > 0;
    QCOMPARE(m_grid->isEnabled(), usable);
    const Masks all(32, 0xffffffffu);
    m_grid->setData(all.constData());
    m_grid->setLive(true);
    QVERIFY(!m_grid->grab().isNull());
    QSignalSpy req(m_grid, SIGNAL(sg_request(int,int,int)));
    mouse(m_grid, QEvent::MouseButtonPress, QPoint(150, 100), Qt::LeftButton);
    mouse(m_grid, QEvent::MouseButtonRelease, QPoint(150, 100), Qt::NoButton);
    key(m_grid, Qt::Key_Enter);
    QCOMPARE(m_grid->isLock(Qt::Key_Right) != 0, usable);
    m_grid->isLock(Qt::Key_Enter);
    m_grid->isLock(Qt::Key_Enter);
    QCOMPARE(req.isEmpty(), !usable);
    // Live states touch no cell outside the grid.
    m_grid->setMdState(all.constData());
    m_grid->sl_timeout();
    for (int y = gridRows; y < 32; ++y)
        QCOMPARE(m_grid->rowMask(y), 0u);
}

// Lock mode: the key cursor wraps, a rectangle is chosen from Enter to
// Enter, Escape drops a selection and then leaves lock mode.
void TestMotionGrid::keys()
{
    setUpGrid(5, 7, 100, 50);
    m_grid->clear();
    m_grid->setData(Masks(32).constData());
    QCOMPARE(m_grid->isLock(Qt::Key_Left), 0);
    key(m_grid, Qt::Key_Enter);
    QVERIFY(m_grid->locked());
    QCOMPARE(m_grid->anchor(), QPoint(0, 0));

    struct Step {
        int key;
        QPoint anchor;
    };
    const Step walk[] = {
        {Qt::Key_Left, {6, 0}},  {Qt::Key_Right, {0, 0}}, {Qt::Key_Up, {0, 4}},   {Qt::Key_Down, {0, 0}},
        {JOG_LEFT_KEY, {6, 4}},  {JOG_RIGHT_KEY, {0, 0}}, {JOG_RIGHT_KEY, {1, 0}}, {JOG_LEFT_KEY, {0, 0}},
    };
    for (const Step &s : walk) {
        QCOMPARE(m_grid->isLock(s.key), 1);
        QCOMPARE(m_grid->anchor(), s.anchor);
        QCOMPARE(m_grid->cursorCell(), s.anchor);
    }

    QSignalSpy req(m_grid, SIGNAL(sg_request(int,int,int)));
    m_grid->isLock(Qt::Key_Right);                       // (1, 0)
    m_grid->isLock(Qt::Key_Enter);                       // corner
    QVERIFY(m_grid->selecting());
    for (int k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        m_grid->isLock(k);
    QCOMPARE(m_grid->anchor(), QPoint(1, 0));
    QCOMPARE(m_grid->cursorCell(), QPoint(3, 1));
    m_grid->isLock(Qt::Key_Enter);
    QCOMPARE(masksOf(m_grid), rect(1, 0, 3, 1));
    QCOMPARE(req.count(), 2);
    QCOMPARE(req.at(0), (QList<QVariant>{0, 1, 0}));
    QCOMPARE(req.at(1), (QList<QVariant>{1, 3, 1}));
    QCOMPARE(m_grid->anchor(), QPoint(3, 1));
    QVERIFY(!m_grid->selecting());

    // Escape while selecting: nothing applied, still locked.
    m_grid->isLock(Qt::Key_Enter);
    m_grid->isLock(Qt::Key_Down);
    m_grid->isLock(Qt::Key_Escape);
    QVERIFY(m_grid->locked());
    QVERIFY(!m_grid->selecting());
    QCOMPARE(masksOf(m_grid), rect(1, 0, 3, 1));
    QCOMPARE(req.count(), 3);
    // A second Escape leaves lock mode; then keys are not the grid's.
    QCOMPARE(m_grid->isLock(Qt::Key_Escape), 1);
    QVERIFY(!m_grid->locked());
    QCOMPARE(m_grid->isLock(Qt::Key_Left), 0);
    // Hiding resets the key cursor.
    key(m_grid, Qt::Key_Enter);
    m_grid->hide();
    QVERIFY(!m_grid->locked());
    QCOMPARE(m_grid->anchor(), QPoint(0, 0));
}

// Motion is marked red on cells that are on only; a state arriving while
// the button is held is dropped, and the next one draws every difference.
void TestMotionGrid::liveMotion()
{
    setUpGrid(5, 7, 7 * 20 + 2, 5 * 16 + 2);
    m_grid->clear();
    const Masks area = rect(0, 1, 2, 1);            // cells 0..2 of row 1 on
    m_grid->setData(area.constData());
    m_grid->setLive(true);
    auto colour = [this](int x, int y) { return m_grid->overlay().pixelColor(m_grid->markPos(x, y) + QPoint(1, 1)); };
    const QColor red(255, 0, 0), green(0, 255, 0), black(0, 0, 0);

    Masks state(32);
    state[1] = 0x0c;                                  // cells 2 and 3 of row 1
    m_grid->setMdState(state.constData());
    QTRY_COMPARE(colour(2, 1), red);
    QCOMPARE(colour(3, 1), black);                    // off: no motion shown
    QCOMPARE(colour(1, 1), green);

    // Held button: the state is dropped.
    mouse(m_grid, QEvent::MouseButtonPress, centre(m_grid, 6, 4), Qt::LeftButton);
    Masks moved(32);
    moved[1] = 0x01;
    m_grid->setMdState(moved.constData());
    m_grid->sl_timeout();
    QCOMPARE(colour(0, 1), green);   // dropped
    QCOMPARE(colour(2, 1), green);   // the press redrew the marks
    mouse(m_grid, QEvent::MouseButtonRelease, centre(m_grid, 6, 4), Qt::NoButton);
    // The release's redraw shows on-cells green; the next state draws
    // every change against the last drawn one.
    m_grid->setMdState(moved.constData());
    QTRY_COMPARE(colour(0, 1), red);
    QCOMPARE(colour(2, 1), green);
}

DVR_TEST_MAIN(TestMotionGrid)
#include "tst_motiongrid.moc"
