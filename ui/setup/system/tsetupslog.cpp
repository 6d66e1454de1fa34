#include "tsetupslog.h"

#include <QDateTime>
#include <QKeyEvent>

#include "setupids.h"
#include "tbutton.h"
#include "tdvrapi.h"
#include "tedit.h"
#include "texthelpers.h"
#include "tlistview.h"
#include "tres.h"
#include "tstring.h"

namespace {

QString lineText(const char (&field)[64])
{
    return QString::fromUtf8(field, int(qstrnlen(field, sizeof field)));
}

} // namespace

TSetupSlog::TSetupSlog(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_idApply = -1;
    m_idDefault = -1;
    m_idMenu = BtnMenu;
}

void TSetupSlog::createControls()
{
    m_list = new TListView(this, -1, QSize(100, 100), 0, 1);
    m_list->init();
    connect(m_list, SIGNAL(sg_notify(int,int)), this, SLOT(sl_fromlist(int,int)));
    // "Refresh" and "Export" are plain buttons (no picture), of the size of
    // the page's picture buttons.
    const QColor text = g_res->color(CLR_BUTTON_TEXT);
    m_btnRefresh = new TButton(this, nullptr, QString(), BtnRefresh, text, 0);
    m_btnExport = new TButton(this, nullptr, QString(), BtnExport, text, 0);
    m_edName = new TEdit(this, EditFileName, 1);
    m_edName->setType(3);
    m_edName->setVisible(false);
    addTextField(m_edName, Field_Text, Str_SystemlogFileExport, 255, -1, 0, 0);
    QWidget *const focus[] = {m_list, m_btnRefresh, m_btnExport};
    setFocusControls(F_List, focus, 3);
}

// The list over "Refresh" and "Export"; the two lead sideways to OK.
QVector<TFocusRow> TSetupSlog::focusRows() const
{
    static const TFocusRow rows[] = {
        // control  right      left       down       up
        {F_List,    F_OwnPage, F_OwnPage, F_Refresh, F_OwnTab},
        {F_Refresh, F_Export,  F_Ok,      F_OwnTab,  F_List},
        {F_Export,  F_Ok,      F_Refresh, F_OwnTab,  F_List},
    };
    return rowsOf(rows);
}

// The list fills the page above the button row; "Refresh" and "Export" sit
// on the bottom button row under its left edge.
void TSetupSlog::layoutControls()
{
    if (!m_list)
        return;
    const int x = g_res->metric(MET_LABEL_X);
    const int y = g_res->metric(MET_ROW_Y);
    const int btnY = g_res->metric(MET_BTN_Y);
    const int w = qMax(100, width() - x - g_res->scaled(20));
    const int h = qMax(100, btnY - y - g_res->scaled(15));
    m_list->setGeometry(x, y, w, h);
    m_list->reset();
    m_list->setVisible(true);
    const QSize B = g_res->getSize(PIX_BUTTON);
    m_btnRefresh->setGeometry(x + 20, btnY, B.width(), B.height());
    m_btnExport->setGeometry(x + 30 + B.width(), btnY, B.width(), B.height());
}

void TSetupSlog::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (m_btnRefresh) {
        m_btnRefresh->setFitText(TString::textById(Str_Refresh));
        m_btnExport->setFitText(TString::textById(Str_Export));
    }
}

QWidget *TSetupSlog::defaultFocus()
{
    return m_btnRefresh;
}

void TSetupSlog::clearList()
{
    m_list->clear();
    m_list->refresh();
    m_curPage = -1;
    m_logCount = 0;
    m_pageCount = 0;
}

void TSetupSlog::evtShow()
{
    TSetupPage::evtShow();
    clearList();
    m_linesPerPage = m_list->getMaxLine();
    emit sg_action(Act_LoadSlog, m_linesPerPage, 0);
}

void TSetupSlog::requestPage(int page)
{
    emit sg_action(Act_PageSlog, page, 0);
}

// ---- answers ----

void TSetupSlog::initSet(void *param)
{
    const TDVRAPI::LogPage *info = static_cast<const TDVRAPI::LogPage *>(param);
    // Only an answer to this page's own request, while it shows, asks for
    // the newest page.
    if (!info || !m_list || !isVisible())
        return;
    m_logCount = qMax(0, info->total);
    m_pageCount = qMax(0, info->pages);
    m_curPage = -1;
    m_list->setPages(m_pageCount);
    // The last page holds the newest entries.
    if (m_pageCount > 0)
        requestPage(m_pageCount - 1);
}

void TSetupSlog::initList(void *param)
{
    const TDVRAPI::LogPage *lines = static_cast<const TDVRAPI::LogPage *>(param);
    if (!lines || !m_list)
        return;
    m_list->clear();
    const int n = qBound(0, lines->linesFilled, 100);
    const int page = lines->curPage;
    if (page >= 0) {
        for (int i = 0; i < n; ++i) {
            const int number = i + m_linesPerPage * page + 1;
            m_list->addItem(QStringLiteral("%1:[%2] %3")
                                .arg(number, 5, 10, QLatin1Char('0'))
                                .arg(lineText(lines->date[i]), lineText(lines->text[i])));
        }
    }
    m_curPage = page;
    m_list->refresh();
    m_list->movePuck(m_curPage);
}

void TSetupSlog::detectExtSd(void *param)
{
    Q_UNUSED(param);
    emit sg_action(Act_UsbMount, 0, 0);
}

// The medium is mounted: the file name is asked, the unit's date and time
// of now offered (its clock, which the date page sets and the info bar
// shows, not the host's).
void TSetupSlog::mountExtSd(void *param)
{
    Q_UNUSED(param);
    m_edName->setText(TDVRAPI::deviceNow().toString(QStringLiteral("yyyyMMddhhmmss"))
                      + QStringLiteral("_log.txt"));
    sl_edclicked(EditFileName);
}

// ---- controls ----

void TSetupSlog::sl_fromlist(int type, int val)
{
    switch (type) {
    case 0:
        requestPage(0);
        break;
    case 1:
        if (m_curPage > 0)
            requestPage(--m_curPage);
        break;
    case 2:
        if (m_curPage < m_pageCount - 1)
            requestPage(++m_curPage);
        break;
    case 3:
        requestPage(m_pageCount - 1);
        break;
    case 4:
        requestPage(val);
        break;
    default:
        break;
    }
}

void TSetupSlog::sl_btnclicked(int id, int state)
{
    switch (id) {
    case BtnRefresh:
        clearList();
        emit sg_action(Act_RefreshSlog, m_linesPerPage, 0);
        return;
    case BtnExport:
        emit sg_action(Act_UsbDetect, 0, 0);
        return;
    default:
        TSetupPage::sl_btnclicked(id, state);
        return;
    }
}

// The typed file name goes to the export job, which checks it: a name that
// could leave the medium's folder, or a file that exists, is refused there
// and reported in the status pop-up.
void TSetupSlog::sl_reply(int id, QString str)
{
    const int editIdx = m_editIdx;
    TSetupPage::sl_reply(1, QString());   // closes the keyboard; stores nothing
    if (editIdx != EditFileName || id != 0)
        return;
    toUtf8Buf(m_fileName, str, sizeof m_fileName);
    emit sg_actionText(Act_ExportSlog, QString::fromUtf8(m_fileName));
}

// ---- keys ----

void TSetupSlog::evtKeydown(int key)
{
    if (m_list && m_list->isVisible() && m_list->isLock(key))
        return;
    if (key == Qt::Key_Enter && m_list && m_list->hasFocus()) {
        m_pressWidget = m_list;
        QCoreApplication::postEvent(m_list, new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier));
        return;
    }
    TSetupPage::evtKeydown(key);
}

void TSetupSlog::evtKeyup(int key)
{
    if (key == Qt::Key_Enter && m_pressWidget == m_list && m_list) {
        QCoreApplication::postEvent(m_list, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier));
        return;
    }
    TSetupPage::evtKeyup(key);
}
