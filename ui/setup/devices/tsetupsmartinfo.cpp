/*
 * Shows a six-row section of a disk status table in a pop-up with one button. The owner calls init
 * once, stores a reply in m_status, then sets the title and m_firstDisk before showing the window;
 * evtShow fills the rows from these. A table stored while the window is open is not displayed
 * until showRows runs again. OK and Escape both close it through hideWnd.
 */
#include "tsetupsmartinfo.h"

#include <QDebug>
#include <QIcon>
#include <QLabel>
#include <QPainter>

#include "tbutton.h"
#include "texthelpers.h"
#include "tres.h"
#include "tsetupsmartbase.h"
#include "tstring.h"

namespace {

// Headings in the column order in which TSetupSmartBase::fillRow writes its texts.
const unsigned kHeadText[4] = {Str_ErrorTest, Str_Temperature, Str_ReallocationSector, Str_UsedDay};

} // namespace

TSetupSmartInfo::TSetupSmartInfo(QWidget *parent, int id, int width, int height)
    : TDefWnd(parent, id, QSize(width, height))
{
    setWindowModality(Qt::ApplicationModal);
    // The list has a single entry, whose widget stays null until init has created the button.
    m_focus[0] = TFocusLink{FocusKind_Button, nullptr, nullptr, nullptr, nullptr, nullptr};
    // Zero clears the valid flags, so showRows fills nothing before a reply has been stored.
    memset(&m_status, 0, sizeof m_status);
    m_firstDisk = 0;
}

TSetupSmartInfo::~TSetupSmartInfo()
{
    // A QIcon is not a QObject and has no parent to free it.
    delete m_icon;
}

void TSetupSmartInfo::init(QPixmap *background)
{
    // The argument is unused because evtPaint fetches the background itself.
    Q_UNUSED(background);
    if (!m_icon)
        m_icon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    m_ok = new TButton(this, m_icon, QString(), 0, g_res->color(CLR_BUTTON_TEXT), 4);
    m_focus[0].widget = m_ok;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) {
            QLabel *l = new QLabel(this);
            l->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
            l->setAlignment(Qt::AlignCenter);
            m_label[r][c] = l;
        }
    // Resizes that came before the button existed were ignored, so the layout is done here.
    evtResize();
}

void TSetupSmartInfo::setTitle(const QString &title)
{
    m_title = title;
    // fillRow leaves a row untouched when its slot has no valid disk. Without this clearing, the
    // values of the port shown before would remain in such rows. Labels are still null if the
    // title is set before init.
    for (auto &row : m_label)
        for (QLabel *l : row)
            if (l)
                l->clear();
    update();
}

void TSetupSmartInfo::showRows()
{
    for (int r = 0; r < 6; ++r) {
        // The first four slots belong to the rows of the page. With m_firstDisk 6, row 0 reads
        // slot 10 and row 5 reads slot 15, the last one; the range test guards the array against
        // other values.
        const int slot = 4 + m_firstDisk + r;
        const bool valid = slot >= 0 && slot < 16 && m_status.valid[slot];
        qDebug("========= setupsmartinfo[%d] : valid:%d ============", r, valid ? 1 : 0);
        if (valid)
            TSetupSmartBase::fillRow(m_label[r], m_status, slot);
    }
}

void TSetupSmartInfo::connectTo()
{
    if (m_ok)
        connect(m_ok, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)), Qt::UniqueConnection);
}

void TSetupSmartInfo::disconnectFrom()
{
    if (m_ok)
        disconnect(m_ok, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
}

void TSetupSmartInfo::evtShow()
{
    // All four directions lead back to the one button, so arrow keys cannot move the focus away.
    m_focus[0].right = m_focus[0].left = m_focus[0].down = m_focus[0].up = m_ok;
    evtLanguage();
    m_pressWidget = m_ok;
    if (m_ok)
        m_ok->setFocus(Qt::OtherFocusReason);
    showRows();
}

bool TSetupSmartInfo::event(QEvent *e)
{
    // Returning to the window may leave the button without focus, so it is set again on
    // activation. The event still goes on to the base class.
    if (e->type() == QEvent::WindowActivate && m_ok && isVisible() && !m_ok->hasFocus())
        m_ok->setFocus(Qt::OtherFocusReason);
    return TDefWnd::event(e);
}

void TSetupSmartInfo::evtHide()
{
}

void TSetupSmartInfo::sl_btnclicked(int id, int state)
{
    Q_UNUSED(state);
    // Reached from the OK button and also called directly by the page when it closes the pop-up.
    if (id == 0)
        hideWnd();
}

void TSetupSmartInfo::evtLanguage()
{
    if (m_ok)
        m_ok->setFitText(TString::textById(Str_Ok));
    update();
}

void TSetupSmartInfo::evtResize()
{
    // Resize events can arrive before init, when neither the button nor the labels exist.
    if (!m_ok)
        return;
    const QSize b = g_res->getSize(PIX_BUTTON);
    // Centred, with half a button height left below: in a window 500 high a button of 40 starts at
    // 440.
    m_ok->setGeometry((width() - b.width()) / 2, height() - b.height() - b.height() / 2, b.width(), b.height());
    m_rcTitle = QRect(g_res->metric(228), g_res->metric(229), g_res->metric(230), g_res->metric(231));
    const int rowH = g_res->metric(112);
    const int gap = g_res->metric(116);
    const int widths[5] = {g_res->metric(113), g_res->metric(114), g_res->metric(115), g_res->metric(115),
                           g_res->metric(115)};
    const int y0 = g_res->scaled(65);
    int x = g_res->scaled(40);
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 6; ++r) {
            const QRect cell(x, y0 + r * (rowH + gap), widths[c], rowH);
            // Column 0 is painted as row numbers, so labels and headings are indexed by c - 1.
            if (c == 0)
                m_rcNumber[r] = cell;
            else
                m_label[r][c - 1]->setGeometry(cell);
        }
        if (c > 0)
            m_rcHead[c - 1] = QRect(x, y0 - gap - rowH, widths[c], rowH);
        x += widths[c];
    }
}

void TSetupSmartInfo::evtPaint()
{
    QPainter p(this);
    m_pixBack = g_res->pixmap(PIX_SUBDLG_BG);
    // The owner makes the window 40 pixels taller than this pixmap, so it is stretched to cover
    // the whole area. It must be drawn before the texts.
    if (m_pixBack && !m_pixBack->isNull())
        p.drawPixmap(0, 0, m_pixBack->scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.setPen(g_res->color(CLR_SUBDLG_TITLE));
    drawFittedText(&p, m_rcTitle, Qt::AlignCenter, m_title);
    p.setPen(g_res->color(CLR_SUBDLG_TEXT));
    for (int c = 0; c < 4; ++c)
        drawFittedText(&p, m_rcHead[c], Qt::AlignCenter, TString::textById(kHeadText[c]));
    for (int r = 0; r < 6; ++r)
        drawFittedText(&p, m_rcNumber[r], Qt::AlignCenter, QString::asprintf("%d  ", m_firstDisk + r + 1));
}

void TSetupSmartInfo::evtKeydown(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        hideWnd();
        return;
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool jog = key == JOG_LEFT_KEY || key == JOG_RIGHT_KEY;
        QWidget *w = jog ? findNextFocusJog(key, m_focus, 1) : findNextFocus(key, m_focus, 1);
        // When the search finds no neighbour, the focus falls back to the button.
        if (!w)
            w = m_ok;
        m_pressWidget = w;
        if (w)
            w->setFocus(Qt::OtherFocusReason);
        return;
    }
    case Qt::Key_Enter: {
        QWidget *w = findFocused(key, m_focus, 1);
        // The pressed widget is remembered so that evtKeyup can finish the push when Enter is
        // released.
        m_pressWidget = w;
        if (w)
            enterPress(w);
        return;
    }
    default:
        return;
    }
}

void TSetupSmartInfo::evtKeyup(int key)
{
    // A release of Enter without a remembered widget is ignored.
    if (key == Qt::Key_Enter && m_pressWidget)
        enterRelease();
}
