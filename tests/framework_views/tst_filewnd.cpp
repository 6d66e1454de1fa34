// The file chooser against a stand-in for the main window that answers its
// listing and page requests inside the emit, as the main window does.
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>

#include "tbutton.h"
#include "tfilewnd.h"
#include "tlistview.h"
#include "viewfixture.h"
#include "testmain.h"

// Lists `names` in pages of the lines the chooser asks for.
class TFakeMain : public QObject
{
    Q_OBJECT
public:
    TFakeMain(TFileWnd *w, const QStringList &names) : m_wnd(w), m_names(names)
    {
        connect(w, SIGNAL(sg_request(int, int, QString, QString)), this,
                SLOT(sl_fromFile(int, int, QString, QString)));
    }
    TFileWnd *m_wnd;
    QStringList m_names;
    int m_lines = 0;
    QList<int> m_pagesAsked;
    QStringList m_paths;

public slots:
    void sl_fromFile(int type, int val, QString path, QString filter)
    {
        if (type == TFileWnd::Act_FileList) {
            m_lines = val;
            m_paths << path + QLatin1Char('|') + filter;
            const int summary[2] = {m_names.size(), (m_names.size() + val - 1) / val};
            m_wnd->initLiveview(summary);
        } else if (type == TFileWnd::Act_FilePage) {
            m_pagesAsked << val;
            auto rec = std::make_unique<FileDirPage>();
            std::memset(rec.get(), 0, sizeof(FileDirPage));
            rec->page = -1;
            const int pages = (m_names.size() + m_lines - 1) / m_lines;
            if (val >= 0 && val < pages) {
                for (int i = val * m_lines; i < m_names.size() && i < (val + 1) * m_lines; ++i)
                    qstrncpy(rec->name[rec->num++], m_names.at(i).toUtf8().constData(), 64);
                rec->page = val;
            }
            m_wnd->readListview(rec.get());
        } else if (type == TFileWnd::Act_FileName) {
            m_wnd->setWholeName(m_names.value(val));
        }
    }
};

class TstFileWnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { loadSkin(); }
    void opensOnFirstPage();
    void pagingRequests();
    void pickAndReply();
    void noReplyWithoutName();
    void emptyListing();
    void recordNamesChecked();
    void longNameWhole();
};

static QStringList names(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i)
        l << QStringLiteral("unit_%1.fwr").arg(i, 2, 10, QLatin1Char('0'));
    return l;
}

struct Chooser
{
    TFileWnd w{nullptr, ID_WND_FILE, QSize(380, 300)};
    TFakeMain main;
    explicit Chooser(const QStringList &n) : main(&w, n)
    {
        w.init();
        w.setTitle("Firmware File import");
        w.setPath("/backup", "*.fwr");
        showActive(&w);
    }
    QStringList shown() const { return w.m_list->m_items; }
};

void TstFileWnd::opensOnFirstPage()
{
    Chooser c(names(25));
    QCOMPARE(c.main.m_paths, QStringList{"/backup|*.fwr"});
    QCOMPARE(c.w.m_lines, c.w.m_list->getMaxLine());
    QVERIFY(c.w.m_lines > 0);
    QCOMPARE(c.w.m_page, 0);
    QCOMPARE(c.shown(), names(25).mid(0, c.w.m_lines));
    shot(&c.w, "filewnd_first_page");
}

void TstFileWnd::pagingRequests()
{
    Chooser c(names(25));
    const int n = c.w.m_lines;
    const int pages = (25 + n - 1) / n;
    QCOMPARE(c.w.m_pages, pages);
    for (int p = 1; p < pages; ++p)
        c.w.sl_fromlist(2, 0);
    QCOMPARE(c.w.m_page, pages - 1);
    QCOMPARE(c.shown(), names(25).mid((pages - 1) * n));
    const int asked = c.main.m_pagesAsked.size();
    c.w.sl_fromlist(2, 0); // past the last page: nothing
    QCOMPARE(c.main.m_pagesAsked.size(), asked);
    c.w.sl_fromlist(0, 0);
    QCOMPARE(c.w.m_page, 0);
    c.w.sl_fromlist(3, 0);
    QCOMPARE(c.main.m_pagesAsked.last(), pages - 1);
    c.w.sl_fromlist(1, 0);
    QCOMPARE(c.main.m_pagesAsked.last(), pages - 2);
    c.w.sl_fromlist(4, 1);
    QCOMPARE(c.main.m_pagesAsked.last(), 1);
    c.w.sl_fromlist(4, 99); // out of range: the list empties
    QCOMPARE(c.w.m_page, -1);
    QVERIFY(c.shown().isEmpty());
}

void TstFileWnd::pickAndReply()
{
    Chooser c(names(5));
    QSignalSpy reply(&c.w, SIGNAL(sg_reply(QString)));
    QTest::mouseClick(c.w.m_list, Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, c.w.m_list->m_lineH * 2 + c.w.m_list->m_lineH / 2));
    QCOMPARE(c.w.m_lbName->text(), QStringLiteral("unit_03.fwr"));
    QTest::mouseClick(c.w.m_btnOk, Qt::LeftButton);
    QVERIFY(!c.w.isVisible());
    QCOMPARE(reply.count(), 1);
    QCOMPARE(reply.at(0).at(0).toString(), QStringLiteral("unit_03.fwr"));
}

void TstFileWnd::noReplyWithoutName()
{
    Chooser c(names(5));
    QSignalSpy reply(&c.w, SIGNAL(sg_reply(QString)));
    // Picked, then cancelled: nothing, and the next opening starts empty.
    c.w.m_list->setFocus();
    sendKey(&c.w, Qt::Key_Enter);
    QCoreApplication::processEvents(); // the posted Enter enters the list
    QCOMPARE(c.w.m_list->m_enter, 1);
    sendKey(&c.w, Qt::Key_Down); // the list holds the arrows
    QCOMPARE(c.w.m_list->m_sel, 1);
    sendKey(&c.w, Qt::Key_Enter);
    QCOMPARE(c.w.m_lbName->text(), QStringLiteral("unit_02.fwr"));
    QTest::mouseClick(c.w.m_btnCancel, Qt::LeftButton);
    QVERIFY(!c.w.isVisible());
    showActive(&c.w);
    QVERIFY(c.w.m_lbName->text().isEmpty());
    QTRY_COMPARE(c.w.m_list->m_enter, 0); // the list left 200 ms after hiding
    QTest::mouseClick(c.w.m_btnOk, Qt::LeftButton);
    showActive(&c.w);
    sendKey(&c.w, Qt::Key_Escape);
    QVERIFY(!c.w.isVisible());
    QVERIFY(reply.isEmpty());
}

void TstFileWnd::emptyListing()
{
    Chooser c(QStringList{});
    QCOMPARE(c.w.m_pages, 0);
    QVERIFY(c.main.m_pagesAsked.isEmpty());
    QVERIFY(c.shown().isEmpty());
}

void TstFileWnd::recordNamesChecked()
{
    Chooser c(QStringList{"a.fwr", "a.fwr", "..", "sub/b.fwr", QString::fromUtf8("\xed\x8e\x8c\xec\x9b\xa8\xec\x96\xb4.fwr")});
    QCOMPARE(c.shown(), (QStringList{"a.fwr", QString::fromUtf8("\xed\x8e\x8c\xec\x9b\xa8\xec\x96\xb4.fwr")}));
    // A count beyond the record and a name that fills its slot.
    auto rec = std::make_unique<FileDirPage>();
    std::memset(rec.get(), 'x', sizeof(FileDirPage));
    rec->num = 100000;
    rec->page = 0;
    c.w.readListview(rec.get());
    QCOMPARE(c.shown().size(), 1); // 200 equal names, listed once
    QCOMPARE(c.shown().at(0).size(), 64);
}

// A name longer than a page record's 63 bytes is listed and shown cut; OK
// hands on the whole name of the entry picked, found by its index in the
// listing even on a later page behind a name the list skips.
void TstFileWnd::longNameWhole()
{
    const QString whole = QStringLiteral("0_firmware_") + QString(50, QLatin1Char('x')) + QStringLiteral("_1.0.4.8.fwr");
    QCOMPARE(whole.size(), 73);
    Chooser c(QStringList{});
    // A first page full, then a name the list skips and the long one.
    c.main.m_names = names(c.w.m_lines);
    c.main.m_names << QStringLiteral("bad\x01.fwr") << whole << QStringLiteral("unit_99.fwr");
    c.w.hide();
    showActive(&c.w);
    QSignalSpy reply(&c.w, SIGNAL(sg_reply(QString)));
    c.w.sl_fromlist(2, 0);
    QCOMPARE(c.w.m_page, 1);
    QCOMPARE(c.shown(), (QStringList{whole.left(63), QStringLiteral("unit_99.fwr")}));
    QTest::mouseClick(c.w.m_list, Qt::LeftButton, Qt::NoModifier, QPoint(20, c.w.m_list->m_lineH / 2));
    QCOMPARE(c.w.m_lbName->text(), whole.left(63));
    QTest::mouseClick(c.w.m_btnOk, Qt::LeftButton);
    QCOMPARE(reply.count(), 1);
    QCOMPARE(reply.at(0).at(0).toString(), whole);
}

DVR_TEST_MAIN(TstFileWnd)
#include "tst_filewnd.moc"
