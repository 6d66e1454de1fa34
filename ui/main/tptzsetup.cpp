/*
 * Edits one channel's PTZ record: pan and tilt speed, dwell time, the tour switch and its steps,
 * and 32 presets shown eight to a page. init builds the controls and must run before the window is
 * shown; evtShow then loads them from the record. Preset names and on flags are written to the
 * record as they are edited, while the other values are collected at OK. Cancel therefore restores
 * the whole group. Either way the window hides and reports the button through sg_request.
 */
#include "tptzsetup.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>

#include <cstring>

#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdefault.h"
#include "tedit.h"
#include "texthelpers.h"
#include "tres.h"
#include "tstring.h"
#include "tvkeyboard.h"

namespace {

const int kPresets = 32;

int s(int n)
{
    return g_res->scaled(n);
}

bool edition4()
{
    return g_default && g_default->getOem() == 4;
}

// Refers into the group itself, with the channel clamped to the array, so a write through it
// changes the record at once.
PropPresetItem &record(int ch)
{
    PropPreset *g = static_cast<PropPreset *>(g_config->getgroup(IDX_PROP_PRESET, 0));
    return g->data[qBound(0, ch, PROP_MAX_CH - 1)];
}

// Focus table positions.
enum {
    // Positions in the focus table, shared by w, kind and m_focusLinks. Groups take a run of
    // places: pages 4 to 7, enable boxes 8 to 15, names 16 to 23, clear buttons 24 to 31 and steps
    // 33 to 64.
    F_Pan = 0, F_Tilt = 1, F_Dwell = 2, F_Tour = 3, F_Page = 4, F_Enable = 8, F_Name = 16,
    F_Clear = 24, F_ClearAll = 32, F_Step = 33, F_Ok = 65, F_Cancel = 66
};

} // namespace

TPtzsetup::TPtzsetup(QWidget *parent, int id, QSize size)
    : TDefWnd(parent, id, size)
{
    raiseWhenShown();
    setWindowModality(Qt::ApplicationModal);
}

TPtzsetup::~TPtzsetup()
{
    delete m_pageIcon;
    delete m_checkIcon;
    delete m_okIcon;
}

void TPtzsetup::init()
{
    m_ch = 0;
    m_page = 0;
    if (edition4()) {
        QFont f = font();
        f.setPointSize(s(17));
        setFont(f);
    }
    // The order matters: the layout and the focus links need the controls to exist, and the links
    // store their pointers. evtLanguage comes last and also fills the dwell list, which
    // createControls leaves empty.
    createControls();
    layoutControls();
    buildFocusLinks();
    evtLanguage();
}

// Gives all combos one running index, 0 to 2 for pan, tilt and dwell and from 3 on for the steps,
// so that connecting and key handling can loop over them.
TCombo *TPtzsetup::combo(int i) const
{
    if (i == 0)
        return m_cbPan;
    if (i == 1)
        return m_cbTilt;
    if (i == 2)
        return m_cbDwell;
    return m_cbStep[i - 3];
}

void TPtzsetup::createControls()
{
    m_pageIcon = g_res->makeIcon(g_res->pixmap(PIX_SUB_BTN_0), 4, 1);
    g_res->addIconPixmaps(m_pageIcon, g_res->pixmap(PIX_SUB_BTN_1), 4, 0);
    m_checkIcon = g_res->makeIcon(g_res->pixmap(PIX_CHECK_ON), 4, 1);
    g_res->addIconPixmaps(m_checkIcon, g_res->pixmap(PIX_CHECK_OFF), 4, 0);
    m_okIcon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);

    for (int k = 0; k < 4; ++k) {
        // Each button's id is also its index in m_btn, and sl_btnclicked relies on that. State 1
        // marks the page shown and state 2 the others; evtKeydown searches for state 1.
        m_btn[BtnPage + k] = new TButton(this, m_pageIcon, QString(), BtnPage + k, g_res->color(8), 1);
        m_btn[BtnPage + k]->setAlign(Qt::AlignRight | Qt::AlignVCenter, 5);
        m_btn[BtnPage + k]->setState(k == 0 ? 1 : 2);
    }
    m_btn[BtnTour] = new TButton(this, m_checkIcon, QString(), BtnTour, g_res->color(8), 5);
    for (int r = 0; r < 8; ++r) {
        m_btn[BtnEnable + r] = new TButton(this, m_checkIcon, QString(), BtnEnable + r, g_res->color(8), 5);
        m_btn[BtnClear + r] = new TButton(this, nullptr, QString(), BtnClear + r, Qt::white, -1);
        m_edName[r] = new TEdit(this, r, 1);
    }
    m_btn[BtnClearAll] = new TButton(this, nullptr, QString(), BtnClearAll, Qt::white, -1);
    m_btn[BtnOk] = new TButton(this, m_okIcon, QString(), BtnOk, g_res->color(0), 4);
    m_btn[BtnCancel] = new TButton(this, m_okIcon, QString(), BtnCancel, g_res->color(0), 4);

    m_cbPan = new TCombo(this, 0);
    m_cbTilt = new TCombo(this, 1);
    m_cbDwell = new TCombo(this, 2);
    // The record keeps the index, not the number shown: choosing 5 stores 4.
    for (int i = 1; i <= 7; ++i) {
        m_cbPan->addItem(QString::number(i));
        m_cbTilt->addItem(QString::number(i));
    }
    for (int k = 0; k < StepCount; ++k) {
        m_cbStep[k] = new TCombo(this, 4 + k);
        // With x in place 0, the index of each later item equals its preset number, counted from
        // 1. A stored step of 0 thus means that no preset is chosen.
        m_cbStep[k]->addItem(QStringLiteral("x"));
        for (int p = 1; p <= kPresets; ++p)
            m_cbStep[k]->addItem(QString::number(p));
    }
}

void TPtzsetup::layoutControls()
{
    if (!m_btn[0])
        return;
    const int W = width(), H = height();
    const int half = W / 2;
    const QSize ok = g_res->getSize(PIX_BUTTON);
    const int bw = ok.width(), bh = ok.height();
    // OK, a gap of one button width and CANCEL are centred as a block three widths wide. With W
    // 600 and bw 100, OK starts at 150 and CANCEL at 350, leaving 150 on the right.
    m_btn[BtnOk]->setGeometry((W - 3 * bw) / 2, H - bh - bh / 2, bw, bh);
    m_btn[BtnCancel]->setGeometry(m_btn[BtnOk]->x() + 2 * bw, m_btn[BtnOk]->y(), bw, bh);

    const int cw = half - s(140) - s(20);
    m_cbPan->setGeometry(s(140), s(46), cw, s(22));
    m_cbTilt->setGeometry(half + s(140), s(46), cw, s(22));
    m_cbDwell->setGeometry(s(140), s(70), cw, s(22));
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    m_btn[BtnTour]->setGeometry(half + s(140), s(73), check.width(), check.height());

    m_rcPan = QRect(s(10), s(46), s(120), s(22));
    m_rcTilt = QRect(half + s(10), s(46), s(120), s(22));
    m_rcDwell = QRect(s(10), s(70), s(120), s(22));
    m_rcTour = QRect(half + s(10), s(70), s(120), s(22));

    const QSize page = g_res->getSize(PIX_SUB_BTN_0);
    for (int k = 0; k < 4; ++k)
        m_btn[BtnPage + k]->setGeometry(s(12), s(96) + k * (page.height() + s(2)), page.width(), bh);

    // The clear buttons are as wide as OK and CANCEL, and one more pixel;
    // the gaps of 6, 12 and 30 pixels between the columns stay as they are
    // at every scale.
    for (int r = 0; r < 8; ++r) {
        const int y = s(102 + 24 * r);
        m_btn[BtnEnable + r]->setGeometry(s(202), y + s(3), check.width(), check.height());
        m_rcRow[r] = QRect(QPoint(s(102), y + s(3)), QPoint(s(191), y + s(18)));
        m_edName[r]->setGeometry(s(16 + 202) + 6, y, s(162), s(22));
        m_btn[BtnClear + r]->setGeometry(s(16 + 162 + 202) + 12, y, bw + 1, s(22));
    }
    // The 30 counts from the same origin as the 12 above, so 18 pixels lie between the clear
    // buttons and this one, which is level with the first row.
    m_btn[BtnClearAll]->setGeometry((bw + 1) + s(16 + 162 + 202) + 30, s(102), bw + 1, s(22));
    for (int k = 0; k < StepCount; ++k)
        m_cbStep[k]->setGeometry(s(102 + 59 * (k % 8)), s(306 + 22 * (k / 8)), s(58), s(20));
    m_rcSteps = QRect(QPoint(s(10), s(306)), QPoint(s(101), s(306) + s(20) - 1));
}

// Collects the widget and kind of each position first, then joins them with link, whose targets
// are given in the order right, left, down, up. The table holds plain pointers, so it has to be
// rebuilt if a control is ever replaced.
void TPtzsetup::buildFocusLinks()
{
    QWidget *w[FocusCount];
    int kind[FocusCount];
    w[F_Pan] = m_cbPan;
    w[F_Tilt] = m_cbTilt;
    w[F_Dwell] = m_cbDwell;
    w[F_Tour] = m_btn[BtnTour];
    for (int k = 0; k < 4; ++k)
        w[F_Page + k] = m_btn[BtnPage + k];
    for (int r = 0; r < 8; ++r) {
        w[F_Enable + r] = m_btn[BtnEnable + r];
        w[F_Name + r] = m_edName[r];
        w[F_Clear + r] = m_btn[BtnClear + r];
    }
    w[F_ClearAll] = m_btn[BtnClearAll];
    for (int k = 0; k < StepCount; ++k)
        w[F_Step + k] = m_cbStep[k];
    w[F_Ok] = m_btn[BtnOk];
    w[F_Cancel] = m_btn[BtnCancel];
    for (int i = 0; i < FocusCount; ++i)
        kind[i] = FocusKind_Button;
    kind[F_Pan] = kind[F_Tilt] = kind[F_Dwell] = FocusKind_Combo;
    for (int r = 0; r < 8; ++r)
        kind[F_Name + r] = FocusKind_Edit;
    for (int k = 0; k < StepCount; ++k)
        kind[F_Step + k] = FocusKind_Combo;

    auto link = [&](int i, int right, int left, int down, int up) {
        m_focusLinks[i] = TFocusLink{kind[i], w[i], w[right], w[left], w[down], w[up]};
    };
    link(F_Pan, F_Tilt, F_Tilt, F_Dwell, F_Ok);
    link(F_Tilt, F_Pan, F_Pan, F_Tour, F_Ok);
    link(F_Dwell, F_Tour, F_Tour, F_Page, F_Pan);
    link(F_Tour, F_Dwell, F_Dwell, F_Page, F_Tilt);
    for (int k = 0; k < 4; ++k)
        link(F_Page + k, F_Enable, F_ClearAll, k < 3 ? F_Page + k + 1 : F_Step,
             k > 0 ? F_Page + k - 1 : F_Dwell);
    for (int r = 0; r < 8; ++r) {
        // Here 1 and -1 just tell whether there is a neighbouring row. Row 7 leaves downwards to
        // the first step, and row 0 leaves upwards to the dwell time.
        const int down = r < 7 ? 1 : -1, up = r > 0 ? 1 : -1;
        link(F_Enable + r, F_Name + r, F_Page, down > 0 ? F_Enable + r + 1 : F_Step,
             up > 0 ? F_Enable + r - 1 : F_Dwell);
        link(F_Name + r, F_Clear + r, F_Enable + r, down > 0 ? F_Name + r + 1 : F_Step,
             up > 0 ? F_Name + r - 1 : F_Dwell);
        link(F_Clear + r, F_ClearAll, F_Name + r, down > 0 ? F_Clear + r + 1 : F_Step,
             up > 0 ? F_Clear + r - 1 : F_Dwell);
    }
    // This button stands beside row 0, so down leads to the clear button of the second row.
    link(F_ClearAll, F_Page, F_Clear, F_Clear + 1, F_Dwell);
    for (int k = 0; k < StepCount; ++k) {
        const int col = k % 8, line = k / 8;
        link(F_Step + k, col < 7 ? F_Step + k + 1 : F_Page, col > 0 ? F_Step + k - 1 : F_Page,
             line < 3 ? F_Step + k + 8 : F_Ok, line > 0 ? F_Step + k - 8 : F_Enable + 7);
    }
    link(F_Ok, F_Cancel, F_Cancel, F_Pan, F_Step + 24);
    link(F_Cancel, F_Ok, F_Ok, F_Pan, F_Step + 24);
}

// ---- the record ----

void TPtzsetup::showPresetPage()
{
    const PropPresetItem &rec = record(m_ch);
    for (int r = 0; r < 8; ++r) {
        // Page 2, row 3 is entry 19, labelled as preset 20 by evtPaint.
        const PropPresetEntry &e = rec.presets[m_page * 8 + r];
        m_btn[BtnEnable + r]->setChecked(e.on != 0);
        m_edName[r]->setText(QString::fromUtf8(e.name, int(qstrnlen(e.name, sizeof e.name))));
    }
}

// Takes over what is not written during editing; the presets are in the record already. A negative
// index becomes 0, as -1 cast to unsigned char would be stored as 255.
void TPtzsetup::collectValues()
{
    PropPresetItem &rec = record(m_ch);
    rec.speedpan = (unsigned char)qMax(0, m_cbPan->currentIndex());
    rec.speedtilt = (unsigned char)qMax(0, m_cbTilt->currentIndex());
    rec.dur = (unsigned char)qMax(0, m_cbDwell->currentIndex());
    rec.tourOn = m_btn[BtnTour]->isChecked() ? 1 : 0;
    for (int k = 0; k < StepCount; ++k)
        rec.seq[k] = (short)qMax(0, m_cbStep[k]->currentIndex());
}

// Changes the record alone, so the caller also has to reset the controls of a visible row. The
// preset counts from 0 and is not checked.
void TPtzsetup::clearPreset(int preset)
{
    PropPresetEntry &e = record(m_ch).presets[preset];
    e.on = 0;
    memset(e.name, 0, sizeof e.name);
}

// ---- actions ----

void TPtzsetup::sl_btnclicked(int id, int)
{
    if (id >= BtnPage && id < BtnPage + 4) {
        // The old page is switched off before the new one is switched on. In the other order a
        // click on the page already shown would leave it in state 2.
        m_btn[BtnPage + m_page]->setState(2);
        m_page = id - BtnPage;
        m_btn[id]->setState(1);
        showPresetPage();
        // The row labels are painted from m_page, not held by widgets, so they need a repaint.
        update();
    } else if (id >= BtnEnable && id < BtnEnable + 8) {
        record(m_ch).presets[m_page * 8 + id - BtnEnable].on = m_btn[id]->isChecked() ? 1 : 0;
    } else if (id >= BtnClear && id < BtnClear + 8) {
        const int r = id - BtnClear;
        clearPreset(m_page * 8 + r);
        m_edName[r]->clear();
        m_btn[BtnEnable + r]->setChecked(false);
    } else if (id == BtnClearAll) {
        for (int p = 0; p < kPresets; ++p)
            clearPreset(p);
        // All 32 presets are cleared in the record, but there are controls for the eight on show
        // alone; the other pages are read again when opened.
        for (int r = 0; r < 8; ++r) {
            m_btn[BtnEnable + r]->setChecked(false);
            m_edName[r]->clear();
        }
    } else if (id == BtnOk) {
        // evtHide sets m_ch back to 0, so the values are collected first, while m_ch still names
        // the edited channel.
        collectValues();
        hideWnd();
        emit sg_request(BtnOk);
    } else if (id == BtnCancel) {
        // Names, flags and clearings are already in the record by now, so leaving the controls
        // unread would not be enough to undo them.
        g_config->restore(IDX_PROP_PRESET, nullptr, nullptr);
        hideWnd();
        emit sg_request(BtnCancel);
    }
}

void TPtzsetup::sl_changeIndex(int, int)
{
    // Values are read at OK.
}

void TPtzsetup::sl_edclicked(int row)
{
    if (row < 0 || row >= 8 || !m_edName[row] || !g_vkeyboard)
        return;
    // The reply carries no row, so it is kept here for sl_reply. The page must stay the same until
    // then, because the entry is worked out from m_page.
    m_editRow = row;
    TVKeyboard *vk = g_vkeyboard;
    vk->setTitle(TString::textById(Str_TypeName));
    vk->setText(m_edName[row]->text());
    vk->setMaxLength(31);
    vk->setEchoType(0);
    m_naming = 1;
    vk->show();
}

void TPtzsetup::sl_reply(int idx, QString text)
{
    // Other windows use the same keyboard, so a reply is taken only after sl_edclicked has asked
    // for one. Any idx but 0 leaves the name as it was.
    if (!m_naming)
        return;
    m_naming = 0;
    if (idx != 0 || m_editRow < 0 || m_editRow >= 8)
        return;
    PropPresetEntry &e = record(m_ch).presets[m_page * 8 + m_editRow];
    // A name of 31 characters can need more than 31 bytes in UTF-8, so the size of the array is
    // passed along. The on flag is left alone here, unlike in the keypad's reply.
    toUtf8Buf(e.name, text, sizeof e.name);
    // The field shows what was kept.
    m_edName[m_editRow]->setText(QString::fromUtf8(e.name, int(qstrnlen(e.name, sizeof e.name))));
}

// ---- show, hide, language, paint ----

void TPtzsetup::connectTo()
{
    for (TButton *b : m_btn)
        connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    for (int i = 0; i < 3 + StepCount; ++i)
        connect(combo(i), SIGNAL(sg_changeIndex(int,int)), this, SLOT(sl_changeIndex(int,int)));
    for (TEdit *e : m_edName)
        connect(e, SIGNAL(sg_clicked(int)), this, SLOT(sl_edclicked(int)));
    if (g_vkeyboard)
        connect(g_vkeyboard, SIGNAL(sg_reply(int,QString)), this, SLOT(sl_reply(int,QString)));
}

// Mirrors connectTo pair by pair; a connection left behind would run its slot twice per signal
// once connectTo is called again.
void TPtzsetup::disconnectFrom()
{
    for (TButton *b : m_btn)
        disconnect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    for (int i = 0; i < 3 + StepCount; ++i)
        disconnect(combo(i), SIGNAL(sg_changeIndex(int,int)), this, SLOT(sl_changeIndex(int,int)));
    for (TEdit *e : m_edName)
        disconnect(e, SIGNAL(sg_clicked(int)), this, SLOT(sl_edclicked(int)));
    if (g_vkeyboard)
        disconnect(g_vkeyboard, SIGNAL(sg_reply(int,QString)), this, SLOT(sl_reply(int,QString)));
}

void TPtzsetup::evtShow()
{
    const PropPresetItem &rec = record(m_ch);
    m_cbPan->setCurrentIndex(qBound(0, int(rec.speedpan), 6));
    m_cbTilt->setCurrentIndex(qBound(0, int(rec.speedtilt), 6));
    // Must come before the dwell index is set: the first call fills that list, and with no items
    // the bound below would turn every stored value into 0.
    evtLanguage();
    m_cbDwell->setCurrentIndex(qBound(0, int(rec.dur), qMax(0, m_cbDwell->count() - 1)));
    m_btn[BtnTour]->setChecked(rec.tourOn != 0);
    for (int k = 0; k < StepCount; ++k) {
        const int step = rec.seq[k];
        // A step outside 1 to 32 is shown as x, and OK then stores it as 0.
        m_cbStep[k]->setCurrentIndex(step >= 1 && step <= kPresets ? step : 0);
    }
    showPresetPage();
    m_cbPan->setFocus();
}

void TPtzsetup::evtHide()
{
    // Page 0 is switched on last, so it ends in state 1 even if it was the page shown.
    m_btn[BtnPage + m_page]->setState(2);
    m_btn[BtnPage]->setState(1);
    m_page = 0;
    // The channel is forgotten too, so it has to be set again before each showing, or channel 0 is
    // edited.
    m_ch = 0;
    m_naming = 0;
}

void TPtzsetup::evtResize()
{
    layoutControls();
}

void TPtzsetup::evtLanguage()
{
    if (!m_btn[0])
        return;
    m_btn[BtnOk]->setFitText(TString::textById(Str_Ok));
    m_btn[BtnCancel]->setFitText(TString::textById(Str_Cancel));
    static const int kFirst[4] = {1, 9, 17, 25};
    for (int k = 0; k < 4; ++k)
        m_btn[BtnPage + k]->setFitText(TString::textById(Str_Preset) + QString::asprintf(" %d", kFirst[k]));
    for (int r = 0; r < 8; ++r)
        m_btn[BtnClear + r]->setFitText(TString::textById(Str_Clear));
    m_btn[BtnClearAll]->setFitText(TString::textById(Str_ClearAll));
    const QStringList dwell = g_config->getdata(IDX_DATA_PTZ_DWELL);
    // The items are added once. Later calls replace the texts in place, since adding them again
    // would double the list; the loop stops at the shorter of the two counts.
    if (!m_dwellFilled) {
        m_cbDwell->addItems(dwell);
        m_dwellFilled = 1;
    } else {
        for (int i = 0; i < dwell.size() && i < m_cbDwell->count(); ++i)
            m_cbDwell->setItemText(i, dwell.at(i));
    }
}

void TPtzsetup::evtPaint()
{
    QPainter p(this);
    if (edition4()) {
        QFont f = QApplication::font();
        f.setPointSize(18);
        p.setFont(f);
    }
    const QSize size = g_res->getSize(PIX_PTZSETUP_BG);
    if (QPixmap *bg = g_res->pixmap(PIX_PTZSETUP_BG)) {
        if (bg->size() == size)
            p.drawPixmap(0, 0, *bg);
        else
            p.drawPixmap(0, 0, bg->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    p.setPen(g_res->color(CLR_PTZSETUP_TITLE));
    drawFittedText(&p, QRect(s(12), s(8), width(), s(32)), Qt::AlignLeft | Qt::AlignVCenter,
               TString::textById(Str_Ptz) + QLatin1Char(' ') + TString::textById(Str_Setup));
    const QColor text = g_res->color(CLR_PTZSETUP_TEXT);
    // The wide pen is for the frame around the preset rows; the plain colour set after it brings
    // the width back to 1.
    p.setPen(QPen(text, 4));
    p.drawRect(QRect(s(104), s(95), s(490), s(205)));
    p.setPen(text);
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    drawFittedText(&p, m_rcPan, right, TString::textById(Str_PanSpeed));
    drawFittedText(&p, m_rcTilt, right, TString::textById(Str_TiltSpeed));
    drawFittedText(&p, m_rcDwell, right, TString::textById(Str_PresetDwellTime));
    drawFittedText(&p, m_rcTour, right, TString::textById(Str_Tour));
    for (int r = 0; r < 8; ++r)
        drawFittedText(&p, m_rcRow[r], right,
                       TString::textById(Str_Preset) + QString::asprintf(" %d", m_page * 8 + r + 1));
    drawFittedText(&p, m_rcSteps, right, TString::textById(Str_Tour));
}

// ---- keys ----

void TPtzsetup::evtKeydown(int key)
{
    qDebug("TPtzsetup::evtKeydown.. key:%08x", key);
    // An open list gets the key first. Once a combo reports that it took the key, the focus must
    // not move as well.
    for (int i = 0; i < 3 + StepCount; ++i)
        if (combo(i)->popupKey(key))
            return;
    switch (key) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right: {
        QWidget *w = findNextFocus(key, m_focusLinks, FocusCount);
        if (!w)
            w = m_cbPan;
        // The focus table names the first page button as the sideways target, whichever page is
        // open. With page 2 shown, Left from an enable box goes to its button instead.
        if ((key == Qt::Key_Left || key == Qt::Key_Right) && w == m_btn[BtnPage]) {
            // Sideways onto the page column lands on the page shown.
            for (int k = 0; k < 4; ++k)
                if (m_btn[BtnPage + k]->getState() == 1) {
                    w = m_btn[BtnPage + k];
                    break;
                }
        }
        w->setFocus();
        break;
    }
    case Qt::Key_Return: case Qt::Key_Enter:
        enterPress(focusWidget());
        break;
    case JOG_LEFT_KEY: case JOG_RIGHT_KEY: {
        qDebug("JOG_LEFT/RIGHT_KEY");
        QWidget *w = findNextFocusJog(key, m_focusLinks, FocusCount);
        if (!w)
            w = m_cbPan;
        w->setFocus();
        break;
    }
    // Escape takes the same path as the button, so it restores the group as well.
    case Qt::Key_Escape:
        sl_btnclicked(BtnCancel, 0);
        break;
    default:
        break;
    }
}

void TPtzsetup::evtKeyup(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        enterRelease();
}
