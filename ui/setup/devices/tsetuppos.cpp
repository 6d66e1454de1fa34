/*
 * Edits the settings of one POS connection at a time, chosen by five tabs: one serial port and
 * four USB ports. m_posIdx is the tab number, while the settings slot is m_posIdx - m_firstPos, so
 * the slots move down by one when the unit has no RS-232 port. The combos and word fields write
 * straight to copy 0 of the group, and the two overlay settings are shared by all slots. After the
 * page is shown it asks which ports have a device, and initSet puts the answer into the tab texts.
 */
#include "tsetuppos.h"

#include <QPainter>
#include <QTimer>
#include <cstring>

#include "dal.h"
#include "propgroups.h"
#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tedit.h"
#include "texthelpers.h"
#include "tres.h"
#include "tstring.h"

namespace {

PropPos *posEdit()
{
    return static_cast<PropPos *>(g_config->getgroup(IDX_PROP_POS, 0));
}

// The order is that of m_combo and of the cases in sl_changeIndex; all three must change together.
const int kComboList[5] = {IDX_DATA_POS_CAMERA, IDX_DATA_BAUDRATE, IDX_DATA_POS_LINES, IDX_DATA_POS_OVERLAYPOS,
                           IDX_DATA_POS_OVERLAYTIME};
const int kWordTitle[6] = {Str_StartWord, Str_EndWord, Str_IgnoreWord, Str_IgnoreWord, Str_IgnoreWord,
                           Str_IgnoreWord};
// Includes the terminator, so the edits accept one less, 31.
const int kWordBytes = 32;

// A word field's text: UTF-8 up to its terminator, cut on a character
// boundary when it has none.
QString wordText(const char *bytes)
{
    const int len = int(qstrnlen(bytes, kWordBytes));
    return QString::fromUtf8(bytes, utf8PrefixLength(bytes, len, len));
}

} // namespace

TSetupPos::TSetupPos(QWidget *parent, int id, int w, int h)
    : TSetupPage(parent, id, w, h)
{
    m_groups = {IDX_PROP_POS};
    m_idApply = 5;
    m_idDefault = 6;
    m_idMenu = 7;
    PropDalCaps dal;
    // Cleared first: if getCaps leaves rs232 unwritten it reads as 0, and the page starts at the
    // first USB tab.
    memset(&dal, 0, sizeof dal);
    TDVRAPI::getCaps(&dal, nullptr, nullptr);
    m_firstPos = dal.rs232 ? 0 : 1;
}

void TSetupPos::init(QPixmap *background)
{
    // Set before the base class runs, because createControls passes m_posIdx to makeTabs as the
    // tab to start with.
    m_posIdx = m_firstPos;
    TSetupPage::init(background);
}

// Gives the six separately named fields of a slot one index, 0 to 5, matching m_word and
// kWordTitle. Another word number gives null, but the slot is not checked; callers test editing()
// first.
char *TSetupPos::wordField(int slot, int word) const
{
    PropPosItem &s = posEdit()->s[slot];
    char *fields[6] = {s.ta_start, s.ta_end, s.ignore, s.ignore2, s.ignore3, s.ignore4};
    return word >= 0 && word < 6 ? fields[word] : nullptr;
}

void TSetupPos::createControls()
{
    makeTabs(m_tab, 5, m_posIdx);
    m_tab[0]->setVisible(m_firstPos == 0);
    for (int i = 0; i < 5; ++i) {
        m_combo[i] = new TCombo(this, i);
        addCombo(m_combo[i]);
    }
    for (int i = 0; i < 6; ++i) {
        m_word[i] = new TEdit(this, i, 1);
        // The keyboard's reply is stored by sl_reply into the edited slot.
        addTextField(m_word[i], Field_Text, kWordTitle[i], kWordBytes - 1, IDX_PROP_POS, 0, 0);
    }

    setFocusControls(F_Tab, m_tab, 5);
    // The combos are split around the words so that focus numbers run down the screen: combos 0
    // and 1, the six words, then combos 2 to 4.
    setFocusControls(F_Camera, m_combo, 2);
    setFocusControls(F_Word, m_word, 6);
    setFocusControls(F_Lines, m_combo + 2, 3);
}

// The tab row, then one column; sideways to the POS page button.  Up from
// the camera goes to the first tab shown ("Serial" is hidden without an
// RS-232 port).
QVector<TFocusRow> TSetupPos::focusRows() const
{
    // Built on each call and not kept as a static table, because the way up from the camera
    // depends on m_firstPos.
    return {
        // control  right                 left                  down                up
        {F_Tab,     focusStep(F_OwnPage), focusStep(F_OwnPage), F_Camera,           F_OwnTab, 5, 5},
        {F_Camera,  F_OwnPage,            F_OwnPage,            focusStep(F_Apply), focusStep(F_Tab + m_firstPos), F_OverlayTime - F_Camera + 1},
        {F_Apply,   F_Default,            F_Ok,                 F_OwnTab,           F_OverlayTime},
        {F_Default, F_Ok,                 F_Apply,              F_OwnTab,           F_OverlayTime},
    };
}

QWidget *TSetupPos::defaultFocus()
{
    if (m_combo[0] && m_combo[0]->isVisible() && m_combo[0]->isEnabled())
        return m_combo[0];
    return TSetupPage::defaultFocus();
}

QWidget *TSetupPos::defaultJogFocus()
{
    return m_tab[0];
}

// Rows 0 to 8 add up from the top, with rows 5 to 7 packed closely under row 4 as one block of
// ignore words; from row 9 on a second start position applies. With a row height of 30 and a gap
// of 10, row 4 lies 160 below the start, row 5 at 192, row 7 at 256 and row 8 at 296.
int TSetupPos::rowY(int row) const
{
    const int h = g_res->metric(MET_ROW_H);
    const int wide = h + g_res->metric(107);
    if (row >= 9)
        return g_res->metric(109) + (row - 9) * wide;
    int y = g_res->metric(106);
    for (int r = 1; r <= row; ++r)
        y += (r >= 5 && r <= 7) ? h + 2 : wide;
    return y;
}

void TSetupPos::layoutControls()
{
    if (!m_combo[4])
        return;
    const QSize tabSize = g_res->getSize(PIX_TAB_ON);
    for (int i = 0; i < 5; ++i) {
        // The shown tabs close up to the left: without the serial tab, tab 1 takes place 0. The
        // hidden tab 0 would get -1, which is raised to 0 below.
        const int place = i - m_firstPos;
        m_tab[i]->setGeometry(g_res->metric(49) + qMax(0, place) * g_res->metric(51), g_res->metric(50),
                              tabSize.width(), tabSize.height());
    }
    const int x = g_res->metric(MET_CTRL_X);
    const int w = g_res->metric(MET_CTRL_W);
    const int h = g_res->metric(MET_ROW_H);
    m_combo[0]->setGeometry(x, rowY(0), w, h);
    m_combo[1]->setGeometry(x, rowY(1), w, h);
    for (int i = 0; i < 6; ++i)
        m_word[i]->setGeometry(x, rowY(2 + i), w, h);
    m_combo[2]->setGeometry(x, rowY(8), w, h);
    m_combo[3]->setGeometry(x, rowY(9), w, h);
    m_combo[4]->setGeometry(x, rowY(10), w, h);
}

void TSetupPos::setTabTexts()
{
    m_tab[0]->setFitText(TString::textById(Str_Serial));
    // The number is the tab's, and O or X tells whether m_posFound reports a device there. Both a
    // language change and a new reply come through here.
    for (int i = 1; i < 5; ++i)
        m_tab[i]->setFitText(TString::textById(Str_Usb)
                             + QString::asprintf(m_posFound[i] ? "%d(O)" : "%d(X)", i));
}

void TSetupPos::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (!m_combo[4])
        return;
    for (int i = 0; i < 5; ++i) {
        const int idx = m_combo[i]->currentIndex();
        // The signals are held back because sl_changeIndex would store the passing index in the
        // slot being edited. An empty selection, -1, becomes entry 0.
        const bool blocked = m_combo[i]->blockSignals(true);
        m_combo[i]->clear();
        m_combo[i]->addItems(g_config->getdata(kComboList[i]));
        m_combo[i]->setCurrentIndex(qMax(0, idx));
        m_combo[i]->blockSignals(blocked);
    }
    setTabTexts();
    update();
}

void TSetupPos::loadControls()
{
    if (!editing())
        return;
    const PropPos *pos = posEdit();
    // With an RS-232 port tab 1 edits slot 1; without one it edits slot 0.
    const PropPosItem &s = pos->s[m_posIdx - m_firstPos];
    // Limits a stored value to the entries the list has, so 7 in a list of 4 shows entry 3, and an
    // empty list gets 0.
    auto show = [](TCombo *c, int v) { c->setCurrentIndex(qBound(0, v, qMax(0, c->count() - 1))); };
    show(m_combo[0], s.channel);
    show(m_combo[1], s.baudrate);
    show(m_combo[2], s.morelines);
    show(m_combo[3], pos->overlaypos);
    show(m_combo[4], pos->overlaytime);
    for (int i = 0; i < 6; ++i)
        m_word[i]->setText(wordText(wordField(m_posIdx - m_firstPos, i)));
}

void TSetupPos::evtShow()
{
    TSetupPage::evtShow();
    QTimer::singleShot(100, this, SLOT(sl_show()));
}

void TSetupPos::sl_show()
{
    // The page may have been hidden again during the 100 ms delay; then no request goes out.
    if (isVisible())
        emit sg_action(Act_InfoPos, 0, 0);
}

void TSetupPos::initSet(void *found)
{
    if (!found)
        return;
    // The reply must hold at least as many bytes as m_posFound, since the whole array is copied.
    memcpy(m_posFound, found, sizeof m_posFound);
    setTabTexts();
}

void TSetupPos::sl_btnclicked(int id, int state)
{
    if (id >= 0 && id < 5) {
        if (id < m_firstPos)
            return;
        // The old tab is released before the new one is marked, so a click on the tab already
        // selected still leaves it in state 1.
        if (m_posIdx >= 0 && m_posIdx < 5)
            m_tab[m_posIdx]->setState(2);
        m_tab[id]->setState(1);
        m_posIdx = id;
        // Must follow the change of m_posIdx, which selects the slot that is loaded.
        loadControls();
        keyMatch();
        update();
        return;
    }
    if (id == m_idDefault) {
        g_config->setdefault(IDX_PROP_POS);
        loadControls();
        return;
    }
    TSetupPage::sl_btnclicked(id, state);
}

void TSetupPos::sl_changeIndex(int id, int idx)
{
    qDebug("TSetupPos::sl_changeIndex.. id:%d idx:%d", id, idx);
    if (!editing() || idx < 0)
        return;
    PropPos *pos = posEdit();
    PropPosItem &s = pos->s[m_posIdx - m_firstPos];
    switch (id) {
    case 0: s.channel = idx; break;
    case 1: s.baudrate = idx; break;
    case 2: s.morelines = idx; break;
    // The two overlay settings belong to the group and not to a slot, so changing them on one tab
    // changes them for all.
    case 3: pos->overlaypos = idx; break;
    case 4: pos->overlaytime = idx; break;
    default: break;
    }
}

void TSetupPos::sl_edclicked(int id)
{
    qDebug("============ TSetupPos::sl_edclicked(%d) ===========", id);
    // Six word fields use ids 0 to 5; another id, or no slot to edit, leaves the keyboard closed.
    if (!editing() || id < 0 || id > 5)
        return;
    TSetupPage::sl_edclicked(id);
}

void TSetupPos::sl_reply(int id, QString str)
{
    // Read before the base class closes the keyboard, so the target does not depend on what that
    // call does to m_editIdx.
    const int target = m_editIdx;
    // The frame closes the keyboard; the word is stored here, in the slot
    // being edited.
    TSetupPage::sl_reply(1, QString());
    if (target < 0 || target > 5 || id != 0 || !editing())
        return;
    char *field = wordField(m_posIdx - m_firstPos, target);
    // The word is cut to the field size, and the edit is then filled from the stored bytes, so it
    // shows what was kept.
    toUtf8Buf(field, str, kWordBytes);
    m_word[target]->setText(wordText(field));
}

void TSetupPos::evtPaint()
{
    TSetupPage::evtPaint();
    QPainter p(this);
    QPen pen(g_res->color(CLR_CTRL_FRAME));
    pen.setWidth(4);
    p.setPen(pen);
    p.drawRect(g_res->metric(MET_PANEL_X), g_res->metric(MET_PANEL_Y), g_res->metric(MET_PANEL_W),
               g_res->metric(108));
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    const int x = g_res->metric(MET_LABEL_X);
    const int w = g_res->metric(MET_LABEL_W);
    const int h = g_res->metric(MET_ROW_H);
    // Rows 5 to 7 have no entry: the label in row 4 stands for all four ignore words.
    const struct { int row; unsigned text; } labels[] = {
        {0, Str_Channel}, {1, Str_Baudrate}, {2, Str_StartWord}, {3, Str_EndWord}, {4, Str_IgnoreWord},
        {8, Str_NumberOfAddLine}, {9, Str_OverlayPosition}, {10, Str_TextOverlayingDuration}};
    for (const auto &l : labels)
        drawFittedText(&p, QRect(x, rowY(l.row), w, h), Qt::AlignRight | Qt::AlignVCenter, TString::textById(l.text));
}

void TSetupPos::evtKeydown(int key)
{
    TSetupPage::evtKeydown(key);
    // Up or Down onto the first shown tab lands on the tab being edited.
    QWidget *first = m_tab[m_firstPos];
    // The base class has already moved the focus by its table, which knows the first shown tab and
    // not the selected one. With tab 3 being edited, Up from the camera lands on the first tab and
    // is passed on to tab 3. m_pressWidget is moved along with the focus.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && focusWidget() == first && m_posIdx != m_firstPos
        && m_posIdx >= 0 && m_posIdx < 5) {
        m_pressWidget = m_tab[m_posIdx];
        m_tab[m_posIdx]->setFocus(Qt::OtherFocusReason);
    }
}
