/*
 * Shows the search options in an application-modal popup and edits them in place. evtShow() loads
 * the controls from the SEARCHOPT group of g_config, and each change goes straight back into that
 * group through sl_changeIndex() or sl_btnclicked(). OK applies and flushes the group and then
 * reports with sg_request, while Cancel restores it. init() must create the controls before laying
 * them out, linking them for the arrow keys and giving them texts. Focus moves also update
 * m_pressWidget, the control an Enter key acts on.
 */
#include "tsearchopt.h"

#include <QIcon>
#include <QPainter>

#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "texthelpers.h"
#include "tres.h"
#include "tstring.h"

namespace {

// Converts design pixels to screen pixels; without g_res the value passes through unchanged.
int s(int n)
{
    return g_res ? g_res->scaled(n) : n;
}

// Writes through this pointer change the group at once, before OK is pressed. It is null without
// g_config, so each caller tests it.
PropSearchOpt *editCopy()
{
    return g_config ? static_cast<PropSearchOpt *>(g_config->getgroup(IDX_PROP_SEARCHOPT, 0)) : nullptr;
}

// Gives 0 without a configuration, which leaves the channel list with its "all" entry alone.
int cameraCount()
{
    const PropDevices *dev = g_config ? static_cast<const PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0))
                                      : nullptr;
    return dev ? qBound(0, dev->videos, int(PROP_MAX_CH)) : 0;
}

// The option list of each combo (-1: the channel list).
const int kLists[TSearchOpt::ComboCount] = {
    IDX_DATA_SEARCH_MODE, IDX_DATA_SEARCH_TYPE, -1, IDX_DATA_SEARCHOPT_DUR,
    IDX_DATA_SEARCH_CHANNELS, IDX_DATA_SEARCH_RANGE, IDX_DATA_NO_YES,
};

// The SEARCHOPT word of each combo.
int &wordOf(PropSearchOpt *o, int combo)
{
    // Returns a reference, so evtShow() reads and sl_changeIndex() writes through the same
    // mapping. An unknown combo number would land on DateOverlap, so the range has to be checked
    // before the call.
    switch (combo) {
    case TSearchOpt::CbMode: return o->Mode;
    case TSearchOpt::CbEvent: return o->Type;
    case TSearchOpt::CbChannel: return o->Channel;
    case TSearchOpt::CbInterval: return o->Interval;
    case TSearchOpt::CbPlay: return o->Visible;
    case TSearchOpt::CbRange: return o->Range;
    default: return o->DateOverlap;
    }
}

// Rows of the layout (design pixels) and focus table positions.
const int kComboY[TSearchOpt::ComboCount] = {50, 76, 102, 128, 180, 206, 232};
// Fills the gap kComboY leaves between 128 and 180: the rows are 26 apart, and 128 + 26 = 154.
enum { Y_ShowPos = 154 };
// Positions 0 to 3 are the first four combos. The two check boxes take 4 and 5, so from Play on a
// focus position is not a combo id.
enum { F_Mode = 0, F_ShowPos = 4, F_Deint = 5, F_Play = 6, F_Range = 7, F_Overlap = 8, F_Ok = 9, F_Cancel = 10 };

} // namespace

TSearchOpt::TSearchOpt(QWidget *parent, int id, int w, int h)
    : TDefWnd(parent, id, QSize(w, h))
{
    raiseWhenShown();
    setWindowModality(Qt::ApplicationModal);
}

// The icons are plain QIcon objects without a Qt parent, so they are deleted by hand.
TSearchOpt::~TSearchOpt()
{
    delete m_checkIcon;
    delete m_btnIcon;
}

void TSearchOpt::init()
{
    createControls();
    layoutControls();
    buildFocusLinks();
    evtLanguage();
}

void TSearchOpt::createControls()
{
    if (g_res) {
        m_checkIcon = g_res->makeIcon(g_res->pixmap(PIX_CHECK_ON), 4, 1);
        g_res->addIconPixmaps(m_checkIcon, g_res->pixmap(PIX_CHECK_OFF), 4, 0);
        m_btnIcon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    }
    const QColor text = g_res ? g_res->color(CLR_BUTTON_TEXT) : QColor(Qt::white);
    // The id given to each combo is its index in m_cb, kLists and kComboY, and it comes back in
    // sg_changeIndex, where it selects the option word.
    for (int i = 0; i < ComboCount; ++i)
        m_cb[i] = new TCombo(this, i);
    for (int id : {BtnDeint, BtnShowPos}) {
        m_btn[id] = new TButton(this, m_checkIcon, QString(), id, text, 5);
        m_btn[id]->setCheckable(true);
    }
    m_btn[BtnOk] = new TButton(this, m_btnIcon, QString(), BtnOk, text, 1);
    m_btn[BtnCancel] = new TButton(this, m_btnIcon, QString(), BtnCancel, text, 1);
    // The de-interlace value is kept but not offered: its box is never shown.
    m_btn[BtnDeint]->setVisible(false);
}

// Does nothing until createControls() has run; after that it may be repeated at any size.
void TSearchOpt::layoutControls()
{
    if (!m_cb[0])
        return;
    for (int i = 0; i < ComboCount; ++i)
        m_cb[i]->setGeometry(s(160), s(kComboY[i]), s(200), s(24));
    const QSize check = g_res ? g_res->getSize(PIX_CHECK_ON) : QSize(16, 16);
    // Centres the box in its 24 pixel row: a 16 pixel box moves down (24 - 16) / 2 = 4, to y 158
    // unscaled.
    m_btn[BtnShowPos]->setGeometry(s(160), s(Y_ShowPos) + (s(24) - check.height()) / 2, check.width(),
                                   check.height());
    m_btn[BtnDeint]->setGeometry(0, 0, 0, 0);
    m_btn[BtnOk]->setGeometry(s(62), s(263), s(85), s(25));
    m_btn[BtnCancel]->setGeometry(s(232), s(263), s(85), s(25));
}

void TSearchOpt::buildFocusLinks()
{
    QWidget *w[FocusCount];
    for (int i = 0; i < 4; ++i)
        w[F_Mode + i] = m_cb[i];
    w[F_ShowPos] = m_btn[BtnShowPos];
    w[F_Deint] = m_btn[BtnDeint];
    w[F_Play] = m_cb[CbPlay];
    w[F_Range] = m_cb[CbRange];
    w[F_Overlap] = m_cb[CbOverlap];
    w[F_Ok] = m_btn[BtnOk];
    w[F_Cancel] = m_btn[BtnCancel];
    auto link = [&](int i, int right, int left, int down, int up) {
        // Positions 4 and 5 and those from F_Ok on are buttons; the rest are combos.
        const int kind = (i >= F_ShowPos && i <= F_Deint) || i >= F_Ok ? FocusKind_Button : FocusKind_Combo;
        m_focusLinks[i] = TFocusLink{kind, w[i], w[right], w[left], w[down], w[up]};
    };
    // Every entry down to Date Overlap links to its neighbours above and below.
    for (int i = F_Mode; i <= F_Overlap; ++i)
        link(i, i, i, i == F_Overlap ? F_Ok : i + 1, i == F_Mode ? F_Ok : i - 1);
    // OK and Cancel lead to each other on both sides. Down from either returns to Mode and up goes
    // to Date Overlap, which closes the column into a ring.
    link(F_Ok, F_Cancel, F_Cancel, F_Mode, F_Overlap);
    link(F_Cancel, F_Ok, F_Ok, F_Mode, F_Overlap);
}

void TSearchOpt::fillCombos()
{
    const int cams = cameraCount();
    for (int i = 0; i < ComboCount; ++i) {
        TCombo *c = m_cb[i];
        // With signals blocked, a refill cannot reach sl_changeIndex() and overwrite the stored
        // options with 0. The former blocking state is put back afterwards.
        const bool was = c->blockSignals(true);
        c->clear();
        if (kLists[i] >= 0) {
            if (g_config)
                c->addItems(g_config->getdata(kLists[i]));
        } else {
            // "All" comes first, so the index equals the camera number: entry 3 is camera 3, and a
            // stored Channel of 0 means all cameras.
            c->addItem(TString::textById(Str_All));
            for (int k = 1; k <= cams; ++k)
                c->addItem(QString::asprintf("%d", k));
        }
        // Only a starting value; evtShow() selects the stored choice.
        c->setCurrentIndex(0);
        c->blockSignals(was);
    }
}

// ---- show, connections, language ----

void TSearchOpt::connectTo()
{
    for (TButton *b : m_btn)
        connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    for (TCombo *c : m_cb)
        connect(c, SIGNAL(sg_changeIndex(int,int)), this, SLOT(sl_changeIndex(int,int)));
}

// Has to mirror connectTo(): Qt keeps duplicate connections, so one left over would make its slot
// run twice after the next connect.
void TSearchOpt::disconnectFrom()
{
    for (TButton *b : m_btn)
        disconnect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    for (TCombo *c : m_cb)
        disconnect(c, SIGNAL(sg_changeIndex(int,int)), this, SLOT(sl_changeIndex(int,int)));
}

void TSearchOpt::evtShow()
{
    if (PropSearchOpt *o = editCopy()) {
        for (int i = 0; i < ComboCount; ++i) {
            // A stored value outside the list shows entry 0. With four cameras the channel list
            // has five entries, so a stored 9 shows "all".
            const int v = wordOf(o, i);
            m_cb[i]->setCurrentIndex(v >= 0 && v < m_cb[i]->count() ? v : 0);
        }
        m_btn[BtnDeint]->setChecked(o->deinterlace != 0);
        m_btn[BtnShowPos]->setChecked(o->pos != 0);
    }
    m_cb[CbMode]->setFocus();
    // Set together with the focus, so that Enter acts on the Mode combo before any arrow key has
    // been used.
    m_pressWidget = m_cb[CbMode];
}

void TSearchOpt::evtHide()
{
}

void TSearchOpt::evtResize()
{
    layoutControls();
}

void TSearchOpt::evtLanguage()
{
    if (!m_cb[0])
        return;
    // This resets each combo to entry 0, so evtShow() has to follow when the window is shown. That
    // call also returns the focus to Mode.
    fillCombos();
    m_btn[BtnOk]->setFitText(TString::textById(Str_Ok));
    m_btn[BtnCancel]->setFitText(TString::textById(Str_Cancel));
    // A language change while shown keeps showing the stored choices.
    if (m_shown)
        evtShow();
}

// ---- actions ----

void TSearchOpt::sl_changeIndex(int id, int idx)
{
    PropSearchOpt *o = editCopy();
    // A negative index means no entry is selected and is not stored. The id is checked here
    // because wordOf() does not reject unknown ones.
    if (!o || id < 0 || id >= ComboCount || idx < 0)
        return;
    // The option is stored as the list index itself, so the third entry is kept as 2.
    wordOf(o, id) = idx;
}

void TSearchOpt::sl_btnclicked(int id, int)
{
    PropSearchOpt *o = editCopy();
    switch (id) {
    case BtnDeint:
        // The new value is read from the button, not from the signal's state argument, and stored
        // as 1 or 0.
        if (o)
            o->deinterlace = m_btn[BtnDeint]->isChecked() ? 1 : 0;
        break;
    case BtnShowPos:
        if (o)
            o->pos = m_btn[BtnShowPos]->isChecked() ? 1 : 0;
        break;
    case BtnOk:
        // The order is hide, save, report: listeners to sg_request(2) run when the saving has been
        // tried. The report is sent even if apply() gives false, in which case flush() is skipped.
        hideWnd();
        // Saved here, so that every OK keeps what it was given, whoever
        // listens to the report.
        if (g_config && g_config->apply(IDX_PROP_SEARCHOPT, nullptr, nullptr, 1))
            g_config->flush();
        emit sg_request(2);
        break;
    // Changes were written to the group as they were made, so Cancel has to restore it, not just
    // close. No sg_request is sent.
    case BtnCancel:
        // The choices of this visit are dropped.
        if (g_config)
            g_config->restore(IDX_PROP_SEARCHOPT, nullptr, nullptr);
        hideWnd();
        break;
    default:
        break;
    }
}

// ---- painting ----

void TSearchOpt::evtPaint()
{
    QPainter p(this);
    if (g_res) {
        if (QPixmap *bg = g_res->pixmap(PIX_POPUP_BG)) {
            // A pixmap of the window's size is drawn as it is; any other is stretched to fit,
            // ignoring its proportions.
            if (bg->size() == size())
                p.drawPixmap(0, 0, *bg);
            else
                p.drawPixmap(0, 0, bg->scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
    }
    p.setPen(g_res ? g_res->color(CLR_POPUP_TITLE) : QColor(Qt::white));
    drawFittedText(&p, QRect(0, 0, width(), s(40)), Qt::AlignCenter, TString::textById(Str_SearchOption));
    p.setPen(g_res ? g_res->color(CLR_POPUP_TEXT) : QColor(Qt::white));
    // The combo rows are repeated here as numbers, so moving a row means changing kComboY as well.
    static const struct { int y; unsigned text; } kLabels[] = {
        {50, Str_DefaultMode}, {76, Str_DefaultEvent}, {102, Str_DefaultChannel}, {128, Str_DefaultInterval},
        {Y_ShowPos, Str_ShowPos}, {180, Str_Play}, {232, Str_DateOverlap},
    };
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    // The corner points are both inside the rectangle: unscaled, a label covers x 10 to 149 and 24
    // rows, ending 10 pixels short of the combos at 160.
    for (const auto &l : kLabels)
        drawFittedText(&p, QRect(QPoint(s(10), s(l.y)), QPoint(s(149), s(l.y) + s(24) - 1)), right,
                       TString::textById(l.text));
    // The de-interlace row has neither label nor box.
}

// ---- keys ----

void TSearchOpt::evtKeydown(int key)
{
    // A combo that takes the key ends the handling, so keys used in its list neither move the
    // focus nor close the window.
    for (TCombo *c : m_cb)
        if (c->popupKey(key))
            return;
    QWidget *to = nullptr;
    switch (key) {
    case Qt::Key_Escape:
        // Escape acts as Cancel and so drops the changes too.
        sl_btnclicked(BtnCancel, 0);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Uses the remembered control rather than searching the focus table.
        enterPress(m_pressWidget);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        to = findNextFocus(key, m_focusLinks, FocusCount);
        break;
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY:
        to = findNextFocusJog(key, m_focusLinks, FocusCount);
        break;
    default:
        return;
    }
    // Both arrow and jog keys fall back to the Mode combo when the table gives no next control.
    if (!to)
        to = m_cb[CbMode];
    to->setFocus();
    // Must follow each focus move, or Enter would press the control focused before.
    m_pressWidget = to;
}

// Completes the press begun in evtKeydown(), for either Enter key.
void TSearchOpt::evtKeyup(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        enterRelease();
}
