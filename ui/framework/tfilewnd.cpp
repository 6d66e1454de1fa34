/*
 * Shows an application-modal pop-up in which one file is picked from a paged listing that arrives
 * from outside through sg_request and its answers. Each show sends Act_FileList; the counts come
 * in through initLiveview, which asks for page 0, and readListview fills the list with each page.
 * A click on a line keeps its listing index in m_pick, and OK uses that index to fetch the whole
 * name before sg_reply hands it on. The controls exist only after init, so the hooks that Qt can
 * trigger earlier test m_btnOk or the control they use.
 */
#include "tfilewnd.h"

#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QPainter>

#include <cstring>

#include "tbutton.h"
#include "tcombo.h"
#include "texthelpers.h"
#include "tlistview.h"
#include "tres.h"
#include "tstring.h"

TFileWnd *g_fileWnd = nullptr;

namespace {
// Given to the two buttons as their ids; sl_btnclicked tells the buttons apart by them.
enum { BtnOk = 0, BtnCancel = 1 };
const unsigned kTextOk = 24, kTextCancel = 25, kTextDevice = 7, kTextUsb = 112, kTextFileName = 201;

// A name from the medium is shown and handed on only when it names an
// entry of the listed folder itself.
bool plainName(const QString &name)
{
    // Only the exact dot names are refused, so "..a" passes, while "../a" fails on its slash.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')))
        return false;
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}
}

// The rectangles start empty: a right edge of -1 with a left edge of 0 makes the width 0.
// placeControls gives them their real values. A page of -1 means that none has been received yet.
TFileWnd::TFileWnd(QWidget *parent, int id, QSize size)
    : TDefWnd(parent, id, size),
      m_btnOk(nullptr), m_btnCancel(nullptr), m_lbName(nullptr), m_cbDevice(nullptr),
      m_titleRect(QPoint(0, 0), QPoint(-1, -1)), m_devRect(m_titleRect), m_nameRect(m_titleRect),
      m_focusLinks(), m_list(nullptr), m_pages(0), m_count(0), m_page(-1), m_lines(0),
      m_stPath(QStringLiteral("/backup/*")), m_stFilter(QStringLiteral("*"))
{
    raiseWhenShown();
    setWindowModality(Qt::ApplicationModal);
}

TFileWnd::~TFileWnd()
{
    delete m_icon;
}

// Takes effect at the next evtShow, which sends both values with Act_FileList; a listing already
// on screen is not requested again.
void TFileWnd::setPath(const QString &path, const QString &filter)
{
    m_stPath = path;
    m_stFilter = filter;
}

// createControls has to come first: the other three return without doing anything while m_btnOk is
// null.
void TFileWnd::init()
{
    createControls();
    placeControls();
    linkFocus();
    evtLanguage();
}

void TFileWnd::createControls()
{
    m_icon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    const QColor text = g_res->color(CLR_BUTTON_TEXT);
    m_btnOk = new TButton(this, m_icon, QString(), BtnOk, text, 4);
    m_btnCancel = new TButton(this, m_icon, QString(), BtnCancel, text, 4);
    m_cbDevice = new TCombo(this, 0);
    m_list = new TListView(this, -1, QSize(100, 100), 0, 1);
    m_list->init();
    m_lbName = new QLabel(this);
    // The slot order (combo, list, OK, Cancel) is a contract with linkFocus, which sets the
    // neighbours by index.
    m_focusLinks[0].kind = FocusKind_Combo;
    m_focusLinks[0].widget = m_cbDevice;
    m_focusLinks[1].kind = 0;
    m_focusLinks[1].widget = m_list;
    m_focusLinks[2].kind = FocusKind_Button;
    m_focusLinks[2].widget = m_btnOk;
    m_focusLinks[3].kind = FocusKind_Button;
    m_focusLinks[3].widget = m_btnCancel;
}

void TFileWnd::placeControls()
{
    if (!m_btnOk)
        return;
    auto s = [](int n) { return g_res->scaled(n); };
    const int w = width(), h = height();
    const QSize b = g_res->getSize(PIX_BUTTON);
    const int g = g_res->metric(19);
    m_titleRect = QRect(QPoint(0, 0), QPoint(w - 1, s(30) - 1));
    // Leaves half a button height free beneath the buttons. Across, the pair and a gap of one
    // button width are centred: with w 400 and buttons 80 wide, OK starts at 80 and Cancel at 240,
    // leaving 80 on either side.
    const int by = h - b.height() - b.height() / 2;
    m_btnOk->setGeometry((w - 3 * b.width()) / 2, by, b.width(), b.height());
    m_btnCancel->setGeometry((w - 3 * b.width()) / 2 + 2 * b.width(), by, b.width(), b.height());
    m_cbDevice->setGeometry(s(100), s(40), w - s(10) - s(100), g);
    // A QRect made from two points includes both corners, hence the -1: the caption ends one pixel
    // before the combo starts.
    m_devRect = QRect(QPoint(s(10), s(40)), QPoint(s(100) - 1, s(40) + g - 1));
    m_list->setGeometry(s(10), s(40) + s(36), w - 2 * s(10), s(160));
    // Adds up the same scaled parts as the list's top and height, so the name row meets the list's
    // lower edge; scaling the sum in one call could round differently.
    const int y = s(40) + s(36) + s(160);
    m_lbName->setGeometry(s(100), y, m_cbDevice->width(), m_cbDevice->height());
    m_nameRect = QRect(QPoint(s(10), y), QPoint(s(100) - 1, y + g - 1));
    for (QWidget *c : {(QWidget *)m_btnOk, (QWidget *)m_btnCancel, (QWidget *)m_cbDevice,
                       (QWidget *)m_list, (QWidget *)m_lbName})
        c->show();
}

// Runs on every show and resize, so the combo is cleared first or its single entry would pile up.
// The combo is disabled: it names the device and offers no choice.
void TFileWnd::fillDevice()
{
    if (!m_cbDevice)
        return;
    m_cbDevice->clear();
    m_cbDevice->addItem(TString::textById(kTextUsb));
    m_cbDevice->setEnabled(false);
}

// Down runs in a ring from the combo to the list, to OK and back to the combo, and Up runs the
// other way. Cancel is reached sideways from OK and shares OK's targets for Up and Down.
void TFileWnd::linkFocus()
{
    if (!m_btnOk)
        return;
    TFocusLink *f = m_focusLinks;
    f[0].right = f[0].left = m_cbDevice;
    f[0].down = m_list;
    f[0].up = m_btnOk;
    f[1].right = f[1].left = m_list;
    f[1].down = m_btnOk;
    f[1].up = m_cbDevice;
    f[2].right = f[2].left = m_btnCancel;
    f[2].down = m_cbDevice;
    f[2].up = m_list;
    f[3].right = f[3].left = m_btnOk;
    f[3].down = m_cbDevice;
    f[3].up = m_list;
}

// Only the buttons need new texts here: evtPaint looks up its captions at each paint, and
// fillDevice renews the combo entry.
void TFileWnd::evtLanguage()
{
    if (!m_btnOk)
        return;
    m_btnOk->setFitText(TString::textById(kTextOk));
    m_btnCancel->setFitText(TString::textById(kTextCancel));
}

void TFileWnd::evtResize()
{
    placeControls();
    fillDevice();
}

// Must stay paired with disconnectFrom, line for line. A connection left over from one show would
// be doubled by the next, and a single click on OK would then run sl_btnclicked twice.
void TFileWnd::connectTo()
{
    if (!m_btnOk)
        return;
    connect(m_btnOk, SIGNAL(sg_clicked(int, int)), this, SLOT(sl_btnclicked(int, int)));
    connect(m_btnCancel, SIGNAL(sg_clicked(int, int)), this, SLOT(sl_btnclicked(int, int)));
    connect(m_list, SIGNAL(sg_notify(int, int)), this, SLOT(sl_fromlist(int, int)));
    connect(m_list, SIGNAL(sg_clicked(int)), this, SLOT(sl_clickedList(int)));
    connect(m_list, SIGNAL(sg_oneclicked(int)), this, SLOT(sl_clickedList(int)));
}

void TFileWnd::disconnectFrom()
{
    if (!m_btnOk)
        return;
    disconnect(m_btnOk, SIGNAL(sg_clicked(int, int)), this, SLOT(sl_btnclicked(int, int)));
    disconnect(m_btnCancel, SIGNAL(sg_clicked(int, int)), this, SLOT(sl_btnclicked(int, int)));
    disconnect(m_list, SIGNAL(sg_notify(int, int)), this, SLOT(sl_fromlist(int, int)));
    disconnect(m_list, SIGNAL(sg_clicked(int)), this, SLOT(sl_clickedList(int)));
    disconnect(m_list, SIGNAL(sg_oneclicked(int)), this, SLOT(sl_clickedList(int)));
}

void TFileWnd::evtShow()
{
    if (!m_btnOk)
        return;
    fillDevice();
    linkFocus();
    evtLanguage();
    m_pressWidget = m_btnOk;
    m_btnOk->setFocus(Qt::OtherFocusReason);
    m_list->clear();
    m_list->update();
    // Fixed before the request because it is sent as the page size and readListview later computes
    // listing indexes with it.
    m_lines = m_list->getMaxLine();
    m_pages = 0;
    m_count = 0;
    m_page = -1;
    m_pick = -1;
    // Sent last: over a direct connection initLiveview can run inside this emit, and a reset
    // placed after it would wipe the new counts.
    emit sg_request(Act_FileList, m_lines, m_stPath, m_stFilter);
}

void TFileWnd::evtHide()
{
    if (m_lbName)
        m_lbName->clear();
    m_pick = -1;
}

// summary must hold at least two values, the entry count and then the page count. With no pages,
// nothing more is requested and the list stays as evtShow cleared it.
void TFileWnd::initLiveview(const int *summary)
{
    if (!summary)
        return;
    m_count = summary[0];
    m_pages = summary[1];
    m_page = -1;
    qDebug("initLiveview.. m_pages:%d", m_pages);
    if (m_pages < 1)
        return;
    m_list->renewalSliderPuck(m_pages);
    emit sg_request(Act_FilePage, 0, QString(), QString());
}

void TFileWnd::readListview(const FileDirPage *rec)
{
    if (!rec)
        return;
    // Bounds the record's count before it indexes name: -3 gives 0 and an empty list, 500 gives
    // 200. The trace below prints the unbounded value.
    const int num = qBound(0, rec->num, 200);
    qDebug("TFileWnd::readListview.. num:%d", rec->num);
    m_list->clear();
    for (int i = 0; i < num; ++i) {
        const char *n = rec->name[i];
        // strnlen stops at the size of name[i], so a name filling its whole field needs no
        // terminating zero.
        const QString name = QString::fromUtf8(n, (int)strnlen(n, sizeof rec->name[i]));
        if (!plainName(name))
            continue;
        // The old item count is the new line's number, and comparing it afterwards shows whether
        // addItem added one. With m_lines at 8, entry 3 of page 2 gets 2 * 8 + 3 = 19, whatever
        // line it lands on.
        const int lines = m_list->m_items.size();
        m_list->addItem(name);
        // Each line carries its entry's index in the listing, which a pick
        // reports: lines skipped above leave no gap.
        if (m_list->m_items.size() > lines && rec->page >= 0)
            m_list->setItemData(lines, rec->page * m_lines + i);
    }
    // The page in the record wins over the one sl_fromlist assumed when it sent the request.
    m_page = rec->page;
    m_list->movePuck(m_page);
    m_list->update();
}

// By type: 0 first page, 1 previous, 2 next, 3 last, 4 page val. Previous and next move m_page at
// once, so a second step before the answer counts on from the first; the others leave m_page to
// readListview. With 3 pages, next does nothing on page 2.
void TFileWnd::sl_fromlist(int type, int val)
{
    switch (type) {
    case 0:
        emit sg_request(Act_FilePage, 0, QString(), QString());
        break;
    case 1:
        if (m_page > 0) {
            m_page -= 1;
            emit sg_request(Act_FilePage, m_page, QString(), QString());
        }
        break;
    case 2:
        if (m_page < m_pages - 1) {
            m_page += 1;
            emit sg_request(Act_FilePage, m_page, QString(), QString());
        }
        break;
    case 3:
        emit sg_request(Act_FilePage, m_pages - 1, QString(), QString());
        break;
    case 4:
        emit sg_request(Act_FilePage, val, QString(), QString());
        break;
    default:
        break;
    }
}

// idx is the index in the whole listing that readListview stored with the line, not the row on
// screen. A negative one leaves the earlier pick alone.
void TFileWnd::sl_clickedList(int idx)
{
    if (idx >= 0) {
        m_lbName->setText(m_list->selectedText());
        m_pick = m_lbName->text().isEmpty() ? -1 : idx;
    }
}

// The request must be answered inside the emit by filling m_wholeName, which is read straight
// afterwards. It is cleared beforehand so that an old answer cannot pass for a new one. The whole
// name is taken only when it continues the shown one: for "report_2", "report_2.txt" is accepted,
// while "other.txt" or no answer leaves "report_2".
QString TFileWnd::pickedName()
{
    const QString shown = m_lbName->text();
    if (shown.isEmpty() || m_pick < 0)
        return shown;
    m_wholeName.clear();
    emit sg_request(Act_FileName, m_pick, QString(), QString());
    const QString whole = m_wholeName;
    m_wholeName.clear();
    return plainName(whole) && whole.startsWith(shown) ? whole : shown;
}

void TFileWnd::sl_btnclicked(int id, int)
{
    if (id == BtnOk) {
        // Read before hideWnd, because the hide runs evtHide, which clears both the label and
        // m_pick. The reply follows the hide, so its receiver no longer finds this modal window
        // open. OK without a pick just closes.
        const QString name = pickedName();
        hideWnd();
        if (!name.isEmpty())
            emit sg_reply(name);
    } else if (id == BtnCancel) {
        hideWnd();
    }
}

void TFileWnd::evtKeydown(int key)
{
    if (!m_btnOk)
        return;
    // The list is asked first; an Escape that it claims does not close the window.
    if (m_list->isLock(key))
        return;
    switch (key) {
    case Qt::Key_Escape:
        sl_btnclicked(BtnCancel, 0);
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        m_pressWidget = findFocused(key, m_focusLinks, 4);
        if (m_pressWidget) {
            // The list gets the Enter key itself and the other controls a Space press, so
            // enterPress, which posts Space to whatever it is given, is not used here.
            const int posted = m_pressWidget == m_list ? key : Qt::Key_Space;
            QCoreApplication::postEvent(m_pressWidget, new QKeyEvent(QEvent::KeyPress, posted, Qt::NoModifier));
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        m_pressWidget = (key == JOG_LEFT_KEY || key == JOG_RIGHT_KEY)
                            ? findNextFocusJog(key, m_focusLinks, 4)
                            : findNextFocus(key, m_focusLinks, 4);
        // Falls back to OK when no neighbour is found, so that setFocus has a widget to work on.
        if (!m_pressWidget)
            m_pressWidget = m_btnOk;
        m_pressWidget->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

// Completes the Space press posted by evtKeydown. The list is left out because it was sent no
// Space.
void TFileWnd::evtKeyup(int key)
{
    if ((key == Qt::Key_Enter || key == Qt::Key_Return) && m_pressWidget && m_pressWidget != m_list)
        enterRelease();
}

void TFileWnd::evtPaint()
{
    QPainter p(this);
    m_pixBack = g_res->pixmap(PIX_POPUP_BG);
    if (m_pixBack && !m_pixBack->isNull()) {
        // The target is the size g_res gives for the background, not the window's own; scaling is
        // repeated at each paint, but only when the pixmap differs from that size.
        const QSize size = g_res->getSize(PIX_POPUP_BG);
        if (m_pixBack->size() == size)
            p.drawPixmap(0, 0, *m_pixBack);
        else
            p.drawPixmap(0, 0, m_pixBack->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    p.setPen(g_res->color(CLR_POPUP_TITLE));
    drawFittedText(&p, m_titleRect, Qt::AlignCenter, m_title);
    p.setPen(g_res->color(CLR_POPUP_TEXT));
    drawFittedText(&p, m_devRect, Qt::AlignLeft | Qt::AlignVCenter, TString::textById(kTextDevice));
    drawFittedText(&p, m_nameRect, Qt::AlignLeft | Qt::AlignVCenter, TString::textById(kTextFileName));
}
