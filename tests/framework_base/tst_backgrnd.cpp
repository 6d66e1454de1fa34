// The board-test background: black, the output screen's outline and the
// outlines of the layout cells.
#include <QPainter>
#include <QtTest>

#include "tbackgrnd.h"
#include "tdvrapi.h"
#include "tres.h"
#include "testmain.h"

typedef QList<QPoint> Points;
Q_DECLARE_METATYPE(Points)

static const QRgb Grey = qRgb(230, 230, 230);
static const QRgb Black = qRgb(0, 0, 0);

static void checkPixels(const QImage &img, const Points &grey, const Points &black)
{
    for (const QPoint &pt : grey)
        QVERIFY2(img.pixel(pt) == Grey, qPrintable(QStringLiteral("not grey at %1,%2").arg(pt.x()).arg(pt.y())));
    for (const QPoint &pt : black)
        QVERIFY2(img.pixel(pt) == Black, qPrintable(QStringLiteral("not black at %1,%2").arg(pt.x()).arg(pt.y())));
}

class TstBackgrnd : public QObject
{
    Q_OBJECT

private slots:
    void outlinesOutputScreen_data();
    void outlinesOutputScreen();
    void outlinesCells();
    void paintsTheDeviceLayout();
};

void TstBackgrnd::outlinesOutputScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<Points>("grey");
    QTest::addColumn<Points>("black");

    QTest::newRow("1280x720") << QSize(1280, 720)
        << Points{{0, 0}, {1279, 360}, {640, 719}, {0, 719}}
        << Points{{1, 1}, {1278, 360}, {640, 718}, {640, 360}};
    // The right and bottom edges lie outside the 1280 x 720 window.
    QTest::newRow("1920x1080") << QSize(1920, 1080)
        << Points{{0, 0}, {1279, 0}, {0, 719}}
        << Points{{1279, 360}, {640, 719}, {1279, 719}, {640, 360}};
}

// With no layout cells only the outline of the output screen is drawn.
void TstBackgrnd::outlinesOutputScreen()
{
    QFETCH(QSize, screen);
    QFETCH(Points, grey);
    QFETCH(Points, black);

    TRes res;
    res.setScreenSource([screen] { return screen; });
    g_res = &res;
    TBackgrnd bg(nullptr, 0, QSize(1280, 720));
    bg.move(0, 0);
    bg.show();
    QImage img = bg.grab().toImage();
    g_res = nullptr;

    QCOMPARE(img.size(), QSize(1280, 720));
    checkPixels(img, grey, black);
}

void TstBackgrnd::outlinesCells()
{
    QImage img(1280, 720, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    TBackgrnd::paintLayout(&p, img.rect(), QSize(1280, 720),
                           {QRect(0, 0, 640, 360), QRect(640, 0, 640, 360), QRect(100, 400, 200, 100)});
    p.end();

    checkPixels(img,
                {{639, 100}, {640, 100}, {100, 359}, {1000, 359}, {100, 400}, {299, 450}, {200, 499}},
                {{638, 100}, {641, 100}, {100, 360}, {100, 398}, {200, 450}, {300, 450}, {200, 500}});
}

// The window's own painting outlines the cells of the layout table the
// device interface holds at that moment; a window of no size is left out.
void TstBackgrnd::paintsTheDeviceLayout()
{
    TRes res;
    res.setScreenSource([] { return QSize(1280, 720); });
    g_res = &res;
    g_api.m_vidWnd[0] = VidWnd{1, 0, 0, 0, 640, 360};
    g_api.m_vidWnd[1] = VidWnd{1, 1, 640, 0, 640, 360};
    g_api.m_vidWnd[2] = VidWnd{1, 2, 100, 400, 0, 100};
    g_api.m_numvid = 3;
    TBackgrnd bg(nullptr, 0, QSize(1280, 720));
    bg.move(0, 0);
    bg.show();
    const QImage img = bg.grab().toImage();
    g_api.m_numvid = 0;
    g_res = nullptr;

    checkPixels(img, {{639, 100}, {640, 100}, {100, 359}, {1000, 359}, {0, 0}},
                {{638, 100}, {641, 100}, {100, 360}, {100, 450}, {1000, 500}});
}

DVR_TEST_MAIN(TstBackgrnd)
#include "tst_backgrnd.moc"
