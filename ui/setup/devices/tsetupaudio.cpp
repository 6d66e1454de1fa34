#include "tsetupaudio.h"

#include <QPainter>

#include "propgroups.h"
#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tres.h"
#include "tstring.h"
#include "texthelpers.h"

namespace {

PropAudio *audioEdit()
{
    return static_cast<PropAudio *>(g_config->getgroup(IDX_PROP_AUDIO, 0));
}

// Sets a combo without its change reaching the page.
void setQuiet(TCombo *c, int idx)
{
    const bool blocked = c->blockSignals(true);
    c->setCurrentIndex(idx);
    c->blockSignals(blocked);
}

} // namespace

TSetupAudio::TSetupAudio(QWidget *parent, int id, int w, int h)
    : TSetupPage(parent, id, w, h)
{
    m_groups = {IDX_PROP_AUDIO};
    m_idDefault = 0;
    m_idApply = 1;
    m_idMenu = 2;
}

int TSetupAudio::inputs() const
{
    const PropDevices *dev = static_cast<const PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
    return dev ? qBound(0, dev->audios, int(PROP_MAX_CH)) : 0;
}

void TSetupAudio::createControls()
{
    for (int k = 0; k < 16; ++k) {
        m_in[k] = new TCombo(this, k);
        addCombo(m_in[k]);
    }
    m_out = new TCombo(this, 16);
    addCombo(m_out);
    setFocusControls(F_In, m_in, 16);
    setFocusControl(F_Out, m_out);
}

// One column; sideways to the Audio page button.
QVector<TFocusRow> TSetupAudio::focusRows() const
{
    static const TFocusRow rows[] = {
        // control  right      left       down              up
        {F_In,      F_OwnPage, F_OwnPage, focusStep(F_Out), focusStep(F_OwnTab), 16},
        {F_Out,     F_OwnPage, F_OwnPage, F_Apply,          F_In + 15},
        {F_Apply,   F_Default, F_Ok,      F_OwnTab,         F_Out},
        {F_Default, F_Ok,      F_Apply,   F_OwnTab,         F_Out},
    };
    return rowsOf(rows);
}

// With more than 4 inputs the rows are narrower (skin metrics 145..147);
// they start below the page's title band, where the table pages' content
// starts.
QRect TSetupAudio::rowRect(int row, bool label) const
{
    const int y0 = qMax(g_res->metric(145), g_res->metric(MET_PANEL_Y));
    const int gap = g_res->metric(146);
    const int h = g_res->metric(147);
    const int y = y0 + row * (h + gap);
    if (label)
        return QRect(g_res->metric(MET_LABEL_X), y, g_res->metric(MET_LABEL_W), h);
    return QRect(g_res->metric(MET_CTRL_X), y, g_res->metric(MET_CTRL_W), h);
}

void TSetupAudio::layoutControls()
{
    if (!m_out)
        return;
    const int m = inputs();
    for (int k = 0; k < 16; ++k) {
        m_in[k]->setGeometry(rowRect(k, false));
        m_in[k]->setVisible(k < m);
    }
    // The Audio Out row follows one empty row after the inputs.
    m_out->setGeometry(rowRect(m + 1, false));
}

void TSetupAudio::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (!m_out)
        return;
    const int n = cameraCount(1);
    const int m = inputs();
    const int outIdx = m_out->currentIndex();
    const bool blocked = m_out->blockSignals(true);
    m_out->clear();
    m_out->addItems(g_config->getdata(IDX_DATA_AUDIO_CH));
    m_out->setCurrentIndex(qMax(0, outIdx));
    m_out->blockSignals(blocked);
    QStringList items;
    for (int c = 1; c <= n; ++c)
        items << TString::textById(Str_Channel) + QString::asprintf(" %d", c);
    items << TString::textById(Str_Off);
    for (int k = 0; k < m; ++k) {
        const int idx = m_in[k]->currentIndex();
        const bool b = m_in[k]->blockSignals(true);
        m_in[k]->clear();
        m_in[k]->addItems(items);
        m_in[k]->setCurrentIndex(qMax(0, idx));
        m_in[k]->blockSignals(b);
    }
    update();
}

void TSetupAudio::loadControls()
{
    const PropAudio *a = audioEdit();
    const int n = cameraCount(1);
    const int m = inputs();
    // The combo lists follow the unit's cameras.
    if (m > 0 && m_in[0]->count() != n + 1)
        evtLanguage();
    for (int k = 0; k < m; ++k) {
        const int v = a->in[k];
        m_in[k]->setCurrentIndex(v < 0 || v > n ? qMin(k, n) : v);
    }
    m_out->setCurrentIndex(qBound(0, a->out, qMax(0, m_out->count() - 1)));
}

void TSetupAudio::evtShow()
{
    const int m = inputs();
    for (int k = 0; k < 16; ++k)
        m_in[k]->setVisible(k < m);
    layoutControls();
    TSetupPage::evtShow();
    emit sg_action(Act_AudioMon, 1, 0);
}

void TSetupAudio::evtHide()
{
    emit sg_action(Act_AudioMon, 0, 0);
}

QWidget *TSetupAudio::defaultFocus()
{
    return defaultButton();
}

void TSetupAudio::sl_changeIndex(int id, int idx)
{
    PropAudio *a = audioEdit();
    const int n = cameraCount(1);
    const int m = inputs();
    if (id == 16) {
        a->out = idx;
        emit sg_action(Act_AudioMon, 1, 0);
        return;
    }
    if (id < 0 || id >= 16 || id >= m || idx < 0)
        return;
    const int old = a->in[id];
    int d = -1;
    for (int k = 0; k < m && d < 0; ++k)
        if (k != id && a->in[k] == idx)
            d = k;
    if (d >= 0 && idx < n) {
        // The other input takes this one's camera; its combo changes
        // without coming back here.  A value naming no camera of this unit
        // goes over as Off: handed on as it stands, it would show as the
        // other input's own camera, which may be the one just chosen here,
        // and stay stored for a camera the page does not offer.
        const int given = old < 0 || old > n ? n : old;
        a->in[d] = given;
        setQuiet(m_in[d], given);
    }
    a->in[id] = idx;
}

void TSetupAudio::sl_btnclicked(int id, int state)
{
    if (id == m_idDefault) {
        g_config->setdefault(IDX_PROP_AUDIO);
        loadControls();
        return;
    }
    TSetupPage::sl_btnclicked(id, state);
}

void TSetupAudio::evtPaint()
{
    TSetupPage::evtPaint();
    QPainter p(this);
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    const int m = inputs();
    for (int k = 0; k < m; ++k)
        drawFittedText(&p, rowRect(k, true), Qt::AlignRight | Qt::AlignVCenter,
                   TString::textById(Str_Audio) + QString::asprintf("%d", k + 1));
    drawFittedText(&p, rowRect(m + 1, true), Qt::AlignRight | Qt::AlignVCenter, TString::textById(Str_AudioOut));
}
