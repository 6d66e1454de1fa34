/*
 * Shows one row of the preset table at a time: a tab picks the source, and the combos show and
 * change that source's preset for each camera. init() builds and places the controls once, and
 * evtShow() refits them to the current device counts on each opening, takes the undo copy and
 * loads the combos. A combo change goes straight into the ALARM edit record, so switching tabs
 * needs no store step. m_isMotion decides which of the two preset tables is used, and together
 * with m_srcCount and m_src must be settled before setCtrl() runs.
 */
#include "tsetupalarmpreset.h"

#include <QDebug>
#include <QIcon>
#include <QPainter>

#include <cstring>

#include "optionlists.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tres.h"
#include "tsetuppage.h"
#include "tstring.h"
#include "texthelpers.h"

namespace {

PropAlarm *editAlarm()
{
    return static_cast<PropAlarm *>(g_config->getgroup(IDX_PROP_ALARM, 0));
}

const PropDevices *devices()
{
    return static_cast<const PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
}

// Unlike cameraCount(), this is not cut to 16, so that columns() can tell units of 32 videos and
// more apart.
int rawVideos()
{
    const PropDevices *d = devices();
    return d ? d->videos : 0;
}

} // namespace

TSetupAlarmPreset::TSetupAlarmPreset(QWidget *parent, int id, QSize size)
    : TDefWnd(parent, id, size)
{
    setWindowModality(Qt::ApplicationModal);
    memset(&m_saved, 0, sizeof m_saved);
}

TSetupAlarmPreset::~TSetupAlarmPreset()
{
    // QIcon is no QObject, so the window's parent-child cleanup does not reach these two.
    delete m_tabIcon;
    delete m_btnIcon;
}

int TSetupAlarmPreset::cameraCount()
{
    return TSetupPage::cameraCount();
}

int TSetupAlarmPreset::columns() const
{
    // The 16 combos form 4 rows of 4 from 32 videos on, otherwise 8 rows of 2. placeCtrl() and
    // keyMatch() both take the number from here, so that the arrow keys follow the grid on screen.
    return rawVideos() >= 32 ? 4 : 2;
}

void TSetupAlarmPreset::init()
{
    m_pixBack = g_res->pixmap(PIX_SUBDLG_BG);
    // The controls must exist first: placeCtrl() and evtLanguage() return early without them, and
    // keyMatch() stores their pointers.
    createCtrl();
    placeCtrl();
    keyMatch();
    evtLanguage();
}

void TSetupAlarmPreset::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void TSetupAlarmPreset::createCtrl()
{
    m_btnIcon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    m_tabIcon = g_res->makeIcon(g_res->pixmap(PIX_TAB_ON), 4, 1);
    g_res->addIconPixmaps(m_tabIcon, g_res->pixmap(PIX_TAB_OFF), 4, 0);
    m_btnOk = new TButton(this, m_btnIcon, QString(), IdOk, g_res->color(CLR_BUTTON_TEXT), 1);
    m_btnCancel = new TButton(this, m_btnIcon, QString(), IdCancel, g_res->color(CLR_BUTTON_TEXT), 1);
    // The button id is the source index, which is why IdOk starts at 16. State 1 marks the chosen
    // tab, 2 the others.
    for (int k = 0; k < 16; ++k) {
        m_tab[k] = new TButton(this, m_tabIcon, QString(), k, g_res->color(CLR_TAB_TEXT), 1);
        m_tab[k]->setAlign(Qt::AlignCenter, 0);
        m_tab[k]->setState(k == m_src ? 1 : 2);
    }
    for (int i = 0; i < 16; ++i)
        m_combo[i] = new TCombo(this, i);
}

void TSetupAlarmPreset::placeCtrl()
{
    // A resize can arrive before init() has made the controls; the OK button stands for all of
    // them here.
    if (!m_btnOk)
        return;
    auto s = [](int n) { return g_res->scaled(n); };
    const int W = width(), H = height();
    const QSize B = g_res->getSize(PIX_BUTTON);
    const QSize T = g_res->getSize(PIX_TAB_ON);
    // OK, a gap one button wide and CANCEL are centred as a block: with a width of 600 and buttons
    // of 100, OK starts at 150 and CANCEL at 350.
    const int okX = (W - 3 * B.width()) / 2;
    m_btnOk->setGeometry(okX, H - B.height() - s(12), B.width(), B.height());
    m_btnCancel->setGeometry(okX + 2 * B.width(), H - B.height() - s(12), B.width(), B.height());
    m_btnOk->show();
    m_btnCancel->show();
    m_rcTitle = QRect(0, s(5), W, s(30));
    m_rcFrame = QRect(QPoint(s(14), s(77)), QPoint(W - s(15), H - s(44)));
    m_tab[0]->setGeometry(s(15), s(50), T.width(), T.height());
    // The first tab has the full picture width because it carries a word; the others are 24 wide
    // in steps of 26. Unscaled, with a picture width of 100, tab 0 covers 15 to 115, tab 1 starts
    // at 117 and tab 2 at 143.
    for (int k = 1; k < 16; ++k)
        m_tab[k]->setGeometry(s(15) + T.width() - s(24) + k * s(26), s(50), s(24), T.height());
    for (int k = 0; k < 16; ++k)
        m_tab[k]->setVisible(k < m_srcCount);
    const int A = columns();
    const int n = cameraCount();
    for (int i = 0; i < 16; ++i) {
        // Filled row by row: with two columns, combo 3 is in column 1 of row 1, unscaled at x 361,
        // y 102. Its label starts 80 to the left and is 75 wide, which leaves a gap of 5.
        const QRect r(s(161) + (i % A) * s(200), s(80) + (i / A) * s(22), s(120), s(20));
        m_combo[i]->setGeometry(r);
        m_combo[i]->setVisible(i < n);
        m_rcLabel[i] = QRect(r.x() - s(80), r.y(), s(75), s(20));
    }
}

void TSetupAlarmPreset::evtResize()
{
    placeCtrl();
}

QWidget *TSetupAlarmPreset::focusControl(int ref) const
{
    if (ref >= F_Tab && ref < F_Combo)
        return m_tab[ref - F_Tab];
    if (ref >= F_Combo && ref < F_Ok)
        return m_combo[ref - F_Combo];
    return ref == F_Ok ? m_btnOk : ref == F_Cancel ? m_btnCancel : nullptr;
}

// The source tabs in a ring, the camera combos in a grid of A columns whose
// rows are rings, then OK and CANCEL; hidden combos are passed over in the
// same direction.
void TSetupAlarmPreset::keyMatch()
{
    // Up from OK leads to the first combo of the last grid row (14 with two columns), up from
    // CANCEL to the last combo, 15.
    const int A = columns();
    const TFocusRow rows[] = {
        // control right      left       down             up
        {F_Tab,    FocusWrap, FocusWrap, F_Combo,         F_Ok, 16, 16},
        {F_Combo,  FocusWrap, FocusWrap, focusStep(F_Ok), focusStep(F_Tab), 16, A},
        {F_Ok,     F_Cancel,  F_Cancel,  F_Tab,           F_Combo + 16 - A},
        {F_Cancel, F_Ok,      F_Ok,      F_Tab,           F_Combo + 15},
    };
    // evtShow() builds the table again on each opening, as the column count follows the device
    // record; old links must go first.
    m_focus.clear();
    appendFocusRows(m_focus, rows, [this](int ref) { return focusControl(ref); });
}

void TSetupAlarmPreset::evtLanguage()
{
    if (!m_btnOk)
        return;
    const QStringList items = g_config->getdata(IDX_DATA_PTZ_PRESET);
    for (TCombo *c : m_combo) {
        // Refilling changes the index; unblocked, sl_changeIndex() could write those passing
        // values into the record. The selection is put back by index, and a combo that had none
        // gets entry 0.
        const bool blocked = c->blockSignals(true);
        const int idx = c->currentIndex();
        c->clear();
        c->addItems(items);
        c->setCurrentIndex(idx < 0 ? 0 : idx);
        c->blockSignals(blocked);
    }
    // Only the first tab names the kind of source; the rest show just their numbers, 2 to 16.
    m_tab[0]->setFitText(TString::textById(m_isMotion ? Str_Motion : Str_Sensor) + QLatin1Char('1'));
    for (int k = 1; k < 16; ++k)
        m_tab[k]->setFitText(QString::number(k + 1));
    m_btnOk->setFitText(TString::textById(Str_Ok));
    m_btnCancel->setFitText(TString::textById(Str_Cancel));
}

void TSetupAlarmPreset::connectTo()
{
    // UniqueConnection keeps a repeated connectTo() from making a slot run twice per click.
    for (TButton *b : m_tab)
        connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)), Qt::UniqueConnection);
    for (TButton *b : {m_btnOk, m_btnCancel})
        connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)), Qt::UniqueConnection);
    for (TCombo *c : m_combo)
        connect(c, SIGNAL(sg_changeIndex(int,int)), this, SLOT(sl_changeIndex(int,int)), Qt::UniqueConnection);
}

void TSetupAlarmPreset::disconnectFrom()
{
    for (TButton *b : m_tab)
        disconnect(b, nullptr, this, nullptr);
    for (TButton *b : {m_btnOk, m_btnCancel})
        disconnect(b, nullptr, this, nullptr);
    for (TCombo *c : m_combo)
        disconnect(c, nullptr, this, nullptr);
}

void TSetupAlarmPreset::evtShow()
{
    const PropDevices *d = devices();
    const int count = d ? (m_isMotion ? d->videos : d->sensors) : 0;
    // Has to come before placeCtrl(), which shows only the tabs below this count.
    m_srcCount = qBound(0, count, int(PROP_MAX_CH));
    placeCtrl();
    keyMatch();
    // The lists must be filled before setCtrl(), which limits the stored presets to the entries
    // present.
    evtLanguage();
    m_tab[0]->setFocus(Qt::OtherFocusReason);
    m_pressWidget = m_tab[0];
    // Taken before the combos can change anything, so cancel() returns to the state at opening.
    if (PropAlarm *a = editAlarm())
        m_saved = *a;
    // The source kept from an earlier opening may lie beyond this mode's
    // sources (sensor 10, then motion on a 4-camera unit): its tab is
    // hidden and its entries are not this mode's, so the combos would show
    // values that no edit here could store.  The first source is taken.
    if (m_srcCount > 0 && (m_src < 0 || m_src >= m_srcCount)) {
        for (int k = 0; k < 16; ++k)
            m_tab[k]->setState(k == 0 ? 1 : 2);
        m_src = 0;
    }
    setCtrl();
}

void TSetupAlarmPreset::evtHide()
{
}

void TSetupAlarmPreset::setCtrl()
{
    const PropAlarm *a = editAlarm();
    // With no sources, the combos keep what they show, and sl_changeIndex() refuses edits by the
    // same test.
    if (!a || m_src < 0 || m_src >= m_srcCount)
        return;
    const int n = cameraCount();
    for (int j = 0; j < n; ++j) {
        const int v = m_isMotion ? a->preset_motion[m_src][j] : a->preset_sensor[m_src][j];
        const bool blocked = m_combo[j]->blockSignals(true);
        // A stored preset outside the list shows as the nearest entry. With signals blocked the
        // record keeps its own value until the user picks another.
        m_combo[j]->setCurrentIndex(qBound(0, v, m_combo[j]->count() - 1));
        m_combo[j]->blockSignals(blocked);
    }
}

void TSetupAlarmPreset::cancel()
{
    if (PropAlarm *a = editAlarm())
        *a = m_saved;
    hideWnd();
}

void TSetupAlarmPreset::sl_btnclicked(int id, int state)
{
    Q_UNUSED(state);
    if (id >= 0 && id < 16) {
        // The old tab is released before the new one is set: when the chosen tab is clicked again,
        // the reverse order would leave it unmarked.
        if (m_src >= 0 && m_src < 16)
            m_tab[m_src]->setState(2);
        m_tab[id]->setState(1);
        m_src = id;
        setCtrl();
    } else if (id == IdOk) {
        // Nothing to store here, since each change is already in the edit record.
        hideWnd();
    } else if (id == IdCancel) {
        cancel();
    }
}

void TSetupAlarmPreset::sl_changeIndex(int id, int idx)
{
    PropAlarm *a = editAlarm();
    // The bounds keep both table indexes within the sources and cameras on offer; a negative idx
    // means no selection and is not stored.
    if (!a || m_src < 0 || m_src >= m_srcCount || id < 0 || id >= cameraCount() || idx < 0)
        return;
    if (m_isMotion)
        a->preset_motion[m_src][id] = idx;
    else
        a->preset_sensor[m_src][id] = idx;
}

void TSetupAlarmPreset::evtPaint()
{
    QPainter p(this);
    const QSize bg = g_res->getSize(PIX_SUBDLG_BG);
    if (m_pixBack && !m_pixBack->isNull()) {
        const QPixmap pix = m_pixBack->size() == bg
                                ? *m_pixBack
                                : m_pixBack->scaled(bg, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawPixmap(0, 0, pix);
        const int top = g_res->scaled(40);
        // Draws the picture again from its row 40 down, starting at 120, which carries the
        // background 80 further down. Unscaled, a picture 300 high then covers 380.
        p.drawPixmap(0, g_res->scaled(120), pix, 0, top, pix.width(), pix.height() - top);
    }
    QPen pen(g_res->color(CLR_CTRL_FRAME));
    pen.setWidth(4);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(m_rcFrame);
    p.setPen(g_res->color(CLR_SUBDLG_TITLE));
    drawFittedText(&p, m_rcTitle, Qt::AlignCenter, m_title);
    p.setPen(g_res->color(CLR_SUBDLG_TEXT));
    const int n = cameraCount();
    for (int i = 0; i < n; ++i)
        drawFittedText(&p, m_rcLabel[i], Qt::AlignHCenter | Qt::AlignBottom,
                   TString::textById(Str_Camera) + QString::number(i + 1));
}

void TSetupAlarmPreset::evtKeydown(int key)
{
    // A combo that takes the key ends the handling, so the same key does not also cancel the
    // window or move the focus.
    for (TCombo *c : m_combo)
        if (c->isVisible() && c->popupKey(key))
            return;
    switch (key) {
    case Qt::Key_Escape:
        cancel();
        return;
    case Qt::Key_Enter: {
        QWidget *w = findFocused(key, m_focus.data(), m_focus.size());
        if (w)
            enterPress(w);
        return;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY: {
        TFocusLink *table = m_focus.data();
        const int count = m_focus.size();
        QWidget *w = (key == JOG_LEFT_KEY || key == JOG_RIGHT_KEY) ? findNextFocusJog(key, table, count)
                                                                   : findNextFocus(key, table, count);
        // The table's links into the tab row name tab 0. Vertical moves go to the chosen tab
        // instead: with source 5 selected, Down from OK lands on tab 5. The jog keys are left out
        // and keep their step-by-step order.
        if (w == m_tab[0] && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            for (TButton *t : m_tab)
                if (t->getState() == 1) {
                    w = t;
                    break;
                }
        }
        // Without a next control the focus returns to the first tab, so w is not null below.
        if (!w)
            w = m_tab[0];
        w->setFocus(Qt::OtherFocusReason);
        m_pressWidget = w;
        return;
    }
    default:
        return;
    }
}

void TSetupAlarmPreset::evtKeyup(int key)
{
    if (key == Qt::Key_Enter && m_pressWidget)
        enterRelease();
}
