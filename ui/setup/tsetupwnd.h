#ifndef TSETUPWND_H
#define TSETUPWND_H

#include <QRecursiveMutex>
#include <QRect>

#include "tdefwnd.h"
#include "tfocuslink.h"

class QIcon;
class TButton;
class TSetupPage;

// Buttons and pages of the menu: ids 0..37 (setupids.h).
enum { SETUP_SLOTS = 38 };

// The setup menu (window 7): five tab buttons across the top, the page
// buttons of the open tab in a column at the left with "Shutdown" (System
// tab only), "OK" and "CANCEL" below them, and one visible page of the
// thirty in the remaining area.  It creates every page once, switches tabs
// and pages, keeps the user on a page whose settings exceed the frame
// budget, passes the pages' actions to the main window (sg_request) and
// the main window's answers to the right page (reply).  GUI thread only.
//
// A user with the setup right sees every tab; a user with only the date and
// time right sees the System tab with the date and time page alone.
class TSetupWnd : public TDefWnd
{
    Q_OBJECT
public:
    TSetupWnd(QWidget *parent, int id, int w, int h);
    ~TSetupWnd() override;

    void init() override;
    // init in pieces, by number: the buttons, each page, then their layout
    // and texts.  False past the last piece; init runs them all.  The main
    // window's start-up runs one piece per turn of its event loop.
    bool initPiece(int n);

    // The tab (3, 9, 15, 24 or 31) to open with on the next show.
    void setStartTab(int tab) { m_startTab = tab; }
    // The account whose rights the pages apply.
    void setLoginIdx(int idx) { m_loginIdx = idx; }
    int startTab() const { return m_startTab; }
    int loginIdx() const { return m_loginIdx; }

    // Passes a result to the page that asked (only while shown).
    void reply(int type, int val1, void *param) { emit sg_reply(type, val1, param); }
    // The menu grid: 12 rows of 5 widget pointers (row 0 the tabs, rows
    // 1..8 the open tab's page buttons, 9 Shutdown, 10 OK, 11 CANCEL).
    QWidget **menuButtons() { return m_grid; }
    // The menu button of id 0..37 (null for none), and the page of a page id.
    TButton *button(int id) const;
    TSetupPage *page(int id) const;
    int currentTab() const { return m_curTab; }
    int currentPage() const { return m_curPage; }
    // The Date/Time page's clock, while that page is visible.
    void updateDateTime(int a, QString text);
    // The visible preview page's picture rectangle (global), else empty.
    QRect pipRect();
    // The storage pages in their eSATA form; the HD spot page offered.
    bool esata() const { return m_esata; }
    bool hdSpot() const { return m_hdSpot; }

    void openTab(int tab);
    void setPage(int id);

signals:
    // Every action that leaves the menu.
    void sg_request(int type, int val1, int val2);
    // The actions that carry a file name, with the name.
    void sg_requestText(int type, QString text);
    void sg_reply(int type, int val1, void *param);

public slots:
    void sl_btnclicked(int id, int state = 0);
    void sl_action(int type, int val1, int val2);
    void sl_actionText(int type, QString text);
    void sl_reply(int type, int val1, void *param);
    void sl_showed(int id, int bshow, QRegion rgn);
    void sl_fromMsg(int id);

protected:
    // Holds back the user's input to the menu and its pages while an apply
    // run reads the settings copies.
    bool eventFilter(QObject *watched, QEvent *e) override;
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

private:
    void createButtons();
    void layoutButtons();
    void keyMatch();
    // 1 when the visible page refuses to be left.
    int leavingCheck();
    // Ends the preview of a visible preview page while still connected.
    void hidePipPage();
    void restrictToDateTime(bool only);
    void postKey(QEvent::Type type, int key);
    bool isPipPage(int id) const;
    bool takesRow(int id) const;
    bool visiblePage(int id) const;

    TButton *m_btn[SETUP_SLOTS];
    TSetupPage *m_page[SETUP_SLOTS];
    QWidget *m_grid[60];
    TFocusLink m_focus[SETUP_SLOTS];
    QIcon *m_tabIcon[5] = {};
    QIcon *m_pageIcon = nullptr;
    QIcon *m_bottomIcon = nullptr;
    QPixmap *m_pixSetup = nullptr;
    QPixmap *m_pixPage = nullptr;
    QRecursiveMutex m_mutex;

    int m_startTab = 3;
    int m_loginIdx = 0;
    int m_curTab = 3;
    int m_curPage = 3;
    int m_lastTab = -1;
    int m_lastPage = -1;
    QWidget *m_remembered = nullptr;
    int m_reshow = 0;
    int m_question = -1;
    bool m_esata = false;
    bool m_hdSpot = true;
    bool m_dtOnly = false;
};

#endif
