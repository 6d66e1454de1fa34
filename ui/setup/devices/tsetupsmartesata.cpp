/*
 * Extends the shared S.M.A.R.T. page with two port buttons and a pop-up for the disks behind them.
 * A status reply fills the four rows of the page from slots 0 to 3 and is also copied whole into
 * the pop-up, which reads its own slots from that copy when it is shown. While the pop-up is
 * visible, the page passes key presses and releases on to it. When it closes, sl_showed returns
 * the focus to the button of the port it was showing.
 */
#include "tsetupsmartesata.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "tbutton.h"
#include "tres.h"
#include "tsetupsmartinfo.h"
#include "tstring.h"

TSetupSmartEsata::TSetupSmartEsata(QWidget *parent, int id, int width, int height)
    : TSetupSmartBase(parent, id, width, height, 4)
{
    // Id 0 is the check box, and 1 and 2 are the port buttons, so the page buttons start at 3.
    m_idDefault = 3;
    m_idApply = 4;
    m_idMenu = 5;
}

TSetupSmartEsata::~TSetupSmartEsata()
{
    // The pop-up is created without a parent, so Qt does not delete it along with the page.
    delete m_info;
}

void TSetupSmartEsata::createControls()
{
    TSetupSmartBase::createControls();
    const QColor white(255, 255, 255);
    m_esata1 = new TButton(this, nullptr, QString(), 1, white, -1);
    m_esata2 = new TButton(this, nullptr, QString(), 2, white, -1);
    setFocusControl(F_Esata1, m_esata1);
    setFocusControl(F_Esata2, m_esata2);
    const QSize sub = g_res->getSize(PIX_SUBDLG_BG);
    m_info = new TSetupSmartInfo(nullptr, -1, sub.width(), sub.height() + 40);
    // init makes the button and labels of the pop-up, so it has to come before anything that fills
    // or lays them out.
    m_info->init(nullptr);
}

QVector<TFocusRow> TSetupSmartEsata::focusRows() const
{
    // The 6 in the first row matches the check box and five combos, focus numbers 0 to 5, and the
    // 2 matches the port buttons, numbers 6 and 7. Going up from Apply or Default leads to the
    // second port button.
    static const TFocusRow rows[] = {
        // control  right      left       down                 up
        {F_On,      F_OwnPage, F_OwnPage, focusStep(F_Esata1), focusStep(F_OwnTab), 6},
        {F_Esata1,  F_OwnPage, F_OwnPage, focusStep(F_Apply),  focusStep(F_Combo + 4), 2},
        {F_Apply,   F_Default, F_Ok,      F_OwnTab,            F_Esata2},
        {F_Default, F_Ok,      F_Apply,   F_OwnTab,            F_Esata2},
    };
    return rowsOf(rows);
}

void TSetupSmartEsata::layoutControls()
{
    // There is nothing to place until createControls has run.
    if (!m_on)
        return;
    const int G = g_res->metric(101);
    const int H = g_res->metric(103);
    const int rowStep = g_res->metric(112) + g_res->metric(116);
    layoutSettings(g_res->metric(100) + H, H + G, H + 2 * G);
    const int firstRow = g_res->metric(110) + rowStep;
    // All four rows are shown whatever the disk count; initSet leaves those past the count
    // unfilled.
    layoutTable(firstRow, 4);
    // Three row steps below the first row is the top of the fourth, and the buttons follow under
    // it.
    const int y = firstRow + 3 * rowStep + H + G;
    m_esata1->setGeometry(g_res->metric(99), y, g_res->metric(102), H);
    m_esata2->setGeometry(g_res->metric(99), y + H + G, g_res->metric(102), H);
    if (m_info) {
        const QSize sub = g_res->getSize(PIX_SUBDLG_BG);
        m_info->resize(sub.width(), sub.height() + 40);
        const QSize screen = g_res->getSize(SZ_SCREEN);
        m_info->move((screen.width() - m_info->width()) / 2, (screen.height() - m_info->height()) / 2);
        // A new layout closes a pop-up that is open.
        if (m_info->isVisible())
            m_info->hideWnd();
        else
            m_info->setVisible(false);
    }
}

void TSetupSmartEsata::evtLanguage()
{
    TSetupSmartBase::evtLanguage();
    m_esata1->setFitText(TString::textById(Str_Esata1));
    m_esata2->setFitText(TString::textById(Str_Esata2));
}

// Called at the end of the base loadControls, so the port buttons follow the check box after a
// load and after a click on it.
void TSetupSmartEsata::enableWithOn(bool on)
{
    m_esata1->setEnabled(on);
    m_esata2->setEnabled(on);
}

void TSetupSmartEsata::connectTo()
{
    TSetupSmartBase::connectTo();
    // The unique connection keeps a repeated connectTo from running sl_showed twice per signal.
    connect(m_info, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)),
            Qt::UniqueConnection);
}

void TSetupSmartEsata::disconnectFrom()
{
    TSetupSmartBase::disconnectFrom();
    disconnect(m_info, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
}

void TSetupSmartEsata::evtShow()
{
    TSetupSmartBase::evtShow();
    QTimer::singleShot(100, this, SLOT(sl_showStatus()));
}

void TSetupSmartEsata::evtHide()
{
    // Being a window of its own, the pop-up would stay on screen after the page is hidden.
    closeInfo();
}

void TSetupSmartEsata::closeSubWindows()
{
    closeInfo();
}

void TSetupSmartEsata::closeInfo()
{
    // Takes the same way out as a click on the pop-up's OK button, whose id is 0.
    if (m_info && m_info->isVisible())
        m_info->sl_btnclicked(0, 0);
}

void TSetupSmartEsata::openInfo(int port)
{
    // The order matters: setTitle empties the rows, and showing the window fills them from
    // m_firstDisk, so both must be set before setVisible. Port 1 starts at 0 and shows slots 4 to
    // 9; port 2 starts at 6 and shows slots 10 to 15.
    m_info->setTitle(TString::textById(port == 1 ? Str_Esata1 : Str_Esata2));
    m_info->m_firstDisk = port == 1 ? 0 : 6;
    m_info->moveCenter(parentWidget());
    m_info->setVisible(true);
    m_info->raise();
    m_info->activateWindow();
}

void TSetupSmartEsata::sl_btnclicked(int id, int state)
{
    // The ids of these buttons are also the port numbers that openInfo expects.
    if (id == 1 || id == 2) {
        openInfo(id);
        return;
    }
    TSetupSmartBase::sl_btnclicked(id, state);
}

void TSetupSmartEsata::sl_showed(int id, int bshow, QRegion rgn)
{
    Q_UNUSED(id);
    Q_UNUSED(rgn);
    if (bshow)
        return;
    // The title that openInfo set tells which port was open. The other port's button is the
    // fallback.
    TButton *b = m_info->title() == TString::textById(Str_Esata1) ? m_esata1 : m_esata2;
    m_pressWidget = b;
    b->setFocus(Qt::OtherFocusReason);
}

void TSetupSmartEsata::initSet(void *param)
{
    if (!param)
        return;
    const TDVRAPI::SmartTable &t = *static_cast<const TDVRAPI::SmartTable *>(param);
    const int n = diskSlots();
    for (int slot = 0; slot < 4; ++slot) {
        qDebug("========= setupsmart[%d] : valid:%d ============", slot, t.valid[slot]);
        fillRow(m_status[slot], t, slot < n ? slot : -1);
    }
    // The pop-up shows this reply's port disks the next time it opens.
    m_info->m_status = t;
}

void TSetupSmartEsata::evtKeydown(int key)
{
    if (m_info && m_info->isVisible()) {
        qDebug("============ TSetupSmartEsata::evtKeydown(%d) ===========", key);
        // The event must be on the heap, because postEvent takes ownership and deletes it after
        // delivery.
        QCoreApplication::postEvent(m_info, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        return;
    }
    TSetupSmartBase::evtKeydown(key);
}

void TSetupSmartEsata::evtKeyup(int key)
{
    // The release follows the press to the pop-up, which needs both to complete a push of its
    // button with Enter.
    if (m_info && m_info->isVisible()) {
        QCoreApplication::postEvent(m_info, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        return;
    }
    TSetupSmartBase::evtKeyup(key);
}
