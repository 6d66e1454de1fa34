/*
 * Edits the four picture values of one camera at a time, directly in the configuration's colour
 * group, and sends every change out as an action so that it can be seen at once. m_selch ties the
 * parts together: a tab click moves it, reloads the sliders from that camera's record and
 * redirects the live picture, and the sliders write back to the same record. Showing the page
 * starts the picture and hiding it ends it, with m_pipOn marking the time between. Changes that
 * concern all cameras are stored first and then announced by one action with camera -1.
 */
#include "tsetupcolor.h"

#include <QIcon>
#include <QPainter>

#include "setupids.h"
#include "tbutton.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tres.h"
#include "tslider.h"
#include "tstring.h"
#include "texthelpers.h"

namespace {

// Callers write through this pointer, so an edit changes the group in place and the next
// loadControls reads it back.
PropColor *colour()
{
    return static_cast<PropColor *>(g_config->getgroup(IDX_PROP_COLOR, 0));
}

// Both tables are indexed by slider number. The value array in loadControls and the field array in
// sl_valueChanged follow the same order, so a change of order has to be made in all four places.
const unsigned kSliderText[4] = {Str_Brightness, Str_Contrast, Str_Saturation, Str_Hue};
const int kSliderAction[4] = {Act_ColorBright, Act_ColorContrast, Act_ColorSaturation, Act_ColorHue};
const int kFactory = 50;

} // namespace

TSetupColor::TSetupColor(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_groups = {IDX_PROP_COLOR};
    // Clicks with these three ids are not handled by this page; they reach the base class through
    // the default branch of sl_btnclicked.
    m_idApply = BtnApply;
    m_idDefault = BtnDefault;
    m_idMenu = BtnMenu;
    m_focusOnShow = true;
}

TSetupColor::~TSetupColor()
{
    // A QIcon is not a QObject, so unlike the buttons and sliders it has no parent that would
    // delete it.
    delete m_tabIcon;
}

void TSetupColor::createControls()
{
    m_selch = 0;
    m_tabIcon = g_res->makeIcon(g_res->pixmap(PIX_TAB_ON), 4, 1);
    g_res->addIconPixmaps(m_tabIcon, g_res->pixmap(PIX_TAB_OFF), 4, 0);
    // All 16 tabs are built whatever the camera count, and layoutControls hides the surplus. A
    // tab's id is its camera index, which is why the other button ids start at 16.
    for (int k = 0; k < 16; ++k) {
        m_tab[k] = new TButton(this, m_tabIcon, QString(), k, g_res->color(CLR_TAB_TEXT), 1);
        m_tab[k]->setState(k == 0 ? 1 : 2);
    }
    for (int k = 0; k < 4; ++k) {
        m_sl[k] = new TSlider(this, k);
        m_sl[k]->setRange(1, 100);
        addLockable(m_sl[k]);
    }
    m_btnCamDefault = new TButton(this, nullptr, QString(), BtnCamDefault, Qt::white, 1);
    m_btnApplyAll = new TButton(this, nullptr, QString(), BtnApplyAll, Qt::white, 1);

    setFocusControls(F_Tab, m_tab, 16);
    setFocusControls(F_Slider, m_sl, 4);
    setFocusControl(F_CamDefault, m_btnCamDefault);
    setFocusControl(F_ApplyAll, m_btnApplyAll);
}

void TSetupColor::layoutControls()
{
    // Everything below uses the controls without further checks, so a layout before createControls
    // has to stop here.
    if (!m_tab[0])
        return;
    const int n = cameraCount();
    const QSize tab = g_res->getSize(PIX_TAB_ON);
    int x = g_res->metric(MET_CHTAB_X);
    const int y = g_res->metric(MET_CHTAB_Y);
    for (int k = 0; k < 16; ++k) {
        // The first tab is sized by its picture because it carries the word for camera as well as
        // the number; the others show a number only.
        const int w = k == 0 ? tab.width() : g_res->metric(MET_CHTAB_STEP);
        m_tab[k]->setGeometry(x, y, w, tab.height());
        m_tab[k]->setVisible(k < n);
        x += w + 2;
    }
    m_preview = QRect(g_res->metric(MET_PREVIEW_X), g_res->metric(MET_PREVIEW_Y),
                      g_res->metric(MET_PREVIEW_W), g_res->metric(MET_PREVIEW_H));
    m_video.setRect(m_preview);
    // Beside the preview: four label and slider pairs, then the camera's
    // Default and Apply All.
    const int cx = m_preview.right() + 1 + g_res->scaled(20);
    const int cw = g_res->scaled(100), ch = g_res->scaled(25), gap = g_res->scaled(5);
    int cy = m_preview.top();
    // With a height of 25 and a gap of 5, a pair takes 25 + 5 + 25 + 10 = 65, so Default starts
    // 260 below the top of the preview.
    for (int k = 0; k < 4; ++k) {
        m_label[k] = QRect(cx, cy, cw, ch);
        cy += ch + gap;
        m_sl[k]->setGeometry(cx, cy, cw, ch);
        cy += ch + 2 * gap;
    }
    m_btnCamDefault->setGeometry(cx, cy, cw, ch);
    cy += ch + gap;
    m_btnApplyAll->setGeometry(cx, cy, cw, ch);
}

void TSetupColor::evtLanguage()
{
    TSetupPage::evtLanguage();
    const int n = cameraCount();
    for (int k = 0; k < 16; ++k) {
        if (k == 0)
            m_tab[k]->setFitText(TString::textById(Str_Camera) + QLatin1Char('1'));
        else if (k < n)
            m_tab[k]->setFitText(QString::number(k + 1));
    }
    m_btnApplyAll->setFitText(TString::textById(Str_ApplyAll));
    m_btnCamDefault->setFitText(TString::textById(Str_Default));
}

void TSetupColor::loadControls()
{
    if (!selValid())
        return;
    const PropColorItem &c = colour()->data[m_selch];
    const int values[4] = {c.bri, c.con, c.sat, c.hue};
    for (int k = 0; k < 4; ++k)
        m_sl[k]->setValue(values[k]);
}

void TSetupColor::sendPreviews()
{
    emit sg_action(Act_ColorApply, -1, 0);
}

void TSetupColor::evtShow()
{
    // Stays 0 until Act_PipShow has gone out, so that a paint in the meantime still draws the
    // preview area as switched off.
    m_pipOn = 0;
    // The camera count decides which tabs exist; their texts follow.
    layoutControls();
    evtLanguage();
    for (int k = 0; k < 16; ++k)
        m_tab[k]->setState(k == m_selch ? 1 : 2);
    TSetupPage::evtShow();
    emit sg_action(Act_PipShow, m_selch, 0);
    m_pipOn = 1;
    m_video.start();
    update(m_preview);
}

void TSetupColor::evtHide()
{
    // The menu ends the preview itself before it closes; the hide that
    // follows finds it ended.
    if (!m_pipOn)
        return;
    // Cleared before the action is sent, so that a second hide arriving while it is handled stops
    // at the check above.
    m_pipOn = 0;
    m_video.stop();
    update(m_preview);
    emit sg_action(Act_PipHide, 0, 0);
}

// Worked out from where the page stands at the moment of the call; the result is empty until
// layoutControls has set m_preview.
QRect TSetupColor::pipRect()
{
    const QPoint tl = mapToGlobal(m_preview.topLeft());
    return QRect(tl, m_preview.size());
}

void TSetupColor::initCamera(void *param)
{
    // Only whether the pointer is null counts; what it points to is not read.
    if (param)
        loadControls();
}

// The camera tabs in a row, then one column; sideways to the Colour page
// button.
QVector<TFocusRow> TSetupColor::focusRows() const
{
    // The trailing 16, 16 describe 16 tabs in a single line, where the position grid of the
    // display page has 16, 4.
    static const TFocusRow rows[] = {
        // control     right                 left                  down          up
        {F_Tab,        focusStep(F_OwnPage), focusStep(F_OwnPage), F_Slider,     F_OwnTab, 16, 16},
        {F_Slider,     F_OwnPage,            F_OwnPage,            F_Slider + 1, F_Tab},
        {F_Slider + 1, F_OwnPage,            F_OwnPage,            F_Slider + 2, F_Slider},
        {F_Slider + 2, F_OwnPage,            F_OwnPage,            F_Slider + 3, F_Slider + 1},
        {F_Slider + 3, F_OwnPage,            F_OwnPage,            F_CamDefault, F_Slider + 2},
        {F_CamDefault, F_OwnPage,            F_OwnPage,            F_ApplyAll,   F_Slider + 3},
        {F_ApplyAll,   F_OwnPage,            F_OwnPage,            F_Apply,      F_CamDefault},
        {F_Apply,      F_Default,            F_Ok,                 F_OwnTab,     F_ApplyAll},
        {F_Default,    F_Ok,                 F_Apply,              F_OwnTab,     F_ApplyAll},
    };
    return rowsOf(rows);
}

// Up and Down onto the first camera tab land on the selected one.
void TSetupColor::evtKeydown(int key)
{
    TSetupPage::evtKeydown(key);
    focusSelectedTab(key, m_tab, m_selch);
}

QWidget *TSetupColor::defaultFocus()
{
    return m_tab[0];
}

void TSetupColor::evtPaint()
{
    TSetupPage::evtPaint();
    QPainter p(this);
    QPen frame(g_res->color(CLR_CTRL_FRAME));
    frame.setWidth(4);
    p.setPen(frame);
    p.drawRect(QRect(g_res->metric(MET_PANEL_X), g_res->metric(MET_PANEL_Y), g_res->metric(MET_PANEL_W),
                     g_res->metric(MET_PANEL_H)));
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    for (int k = 0; k < 4; ++k)
        drawFittedText(&p, m_label[k], Qt::AlignHCenter | Qt::AlignBottom, TString::textById(kSliderText[k]));
    // Dark grey means no live picture, black a running one, and blue a running one whose camera is
    // masked while m_fullOsdAlpha is set. The fill has to come before m_video.paint, or it would
    // cover what that draws.
    QColor fill(16, 16, 16);
    if (m_pipOn) {
        fill = Qt::black;
        if (g_api.m_fullOsdAlpha && g_api.isChMasked(m_selch))
            fill = QColor(16, 16, 240);
    }
    p.fillRect(m_preview, fill);
    m_video.paint(&p);
}

void TSetupColor::sl_valueChanged(int id, int val)
{
    if (!selValid() || id < 0 || id >= 4)
        return;
    // The sliders run from 1 to 100 themselves; the bound also makes sure the value fits the byte
    // it is stored in, as 300 would otherwise end up as 44.
    PropColorItem &c = colour()->data[m_selch];
    unsigned char *fields[4] = {&c.bri, &c.con, &c.sat, &c.hue};
    *fields[id] = static_cast<unsigned char>(qBound(1, val, 100));
    emit sg_action(kSliderAction[id], m_selch, val);
}

void TSetupColor::sl_btnclicked(int id, int state)
{
    if (id >= 0 && id < 16) {
        if (id >= cameraCount())
            return;
        // The old tab is released before the new one is marked. When the selected tab is clicked
        // again it goes to 2 and back to 1, so it stays selected; the other order would leave it
        // unmarked.
        if (m_selch >= 0 && m_selch < 16)
            m_tab[m_selch]->setState(2);
        m_tab[id]->setState(1);
        m_selch = id;
        loadControls();
        keyMatch();
        emit sg_action(Act_PipChange, m_selch, 0);
        // The colour behind the picture depends on the selected camera only in this mode, so
        // otherwise no repaint is needed.
        if (g_api.m_fullOsdAlpha)
            update(m_preview);
        return;
    }
    switch (id) {
    case BtnCamDefault:
        if (!selValid())
            return;
        // Resets the selected camera alone, and the action names that camera so that the others
        // are left as they are.
        colour()->data[m_selch] = PropColorItem{kFactory, kFactory, kFactory, kFactory};
        loadControls();
        emit sg_action(Act_ColorApply, m_selch, 0);
        return;
    case BtnApplyAll: {
        if (!selValid())
            return;
        PropColor *c = colour();
        const PropColorItem v = c->data[m_selch];
        // Records beyond the camera count keep their values: with 8 cameras, 0 to 7 are written
        // and 8 to 15 are not.
        for (int k = 0; k < cameraCount(); ++k)
            c->data[k] = v;
        emit sg_action(Act_ColorApply, -1, 0);
        return;
    }
    default:
        TSetupPage::sl_btnclicked(id, state);
        return;
    }
}
