/*
 * Edits the on-screen display settings, which are spread over three groups: OSD, date and time
 * format, and information bar. loadControls copies the edit copy into the controls, and the slots
 * write each change straight back to it. Most combos store their index as it is; the language is
 * stored by name and the information bar choice is split into two fields. The alpha slider also
 * announces its value through sg_action as it moves.
 */
#include "tsetuposd.h"

#include <QSignalBlocker>

#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tres.h"
#include "tslider.h"
#include "tstring.h"

namespace {

// The cast is not checked at run time, so the caller must pair T with the group that idx names.
template <class T>
T *editGroup(int idx)
{
    return static_cast<T *>(g_config->getgroup(idx, 0));
}

// Refills a combo from an option list, keeping its choice and sending
// nothing.
void refill(TCombo *c, const QStringList &items)
{
    if (!c)
        return;
    const QSignalBlocker hold(c);
    const int keep = c->currentIndex();
    c->clear();
    c->addItems(items);
    // The old choice is restored by position, not by text, so a translated list keeps its meaning.
    // It is dropped if the new list is too short, as with choice 3 in a list of three.
    if (keep >= 0 && keep < c->count())
        c->setCurrentIndex(keep);
}

} // namespace

TSetupOsd::TSetupOsd(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_groups = {IDX_PROP_OSD, IDX_PROP_DTFORM, IDX_PROP_INFOBAR};
    m_idApply = BtnApply;
    m_idDefault = BtnDefault;
    m_idMenu = BtnMenu;
    m_focusOnShow = true;
}

// autoHide outweighs on: (1, 1) and (0, 1) both give 0, (1, 0) gives 1 and (0, 0) gives 2.
int TSetupOsd::infoBarIndex(int on, int autoHide)
{
    if (autoHide)
        return 0;
    return on ? 1 : 2;
}

// The reverse of infoBarIndex. Index 0 and any unlisted index take the default branch, which
// stores auto-hide with on cleared, so a pair stored as (1, 1) becomes (0, 1) once index 0 is
// chosen.
void TSetupOsd::infoBarFields(int index, int *on, int *autoHide)
{
    switch (index) {
    case 1:
        *on = 1;
        *autoHide = 0;
        break;
    case 2:
        *on = 0;
        *autoHide = 0;
        break;
    default:
        *on = 0;
        *autoHide = 1;
        break;
    }
}

void TSetupOsd::createControls()
{
    const QStringList alpha = g_config->getdata(IDX_DATA_OSD_ALPHA);
    // The slider's limits are the first and last entries of the option list, which must therefore
    // run from low to high. An empty list leaves the limits as they were.
    if (!alpha.isEmpty()) {
        m_alphaMin = alpha.first().toInt();
        m_alphaMax = alpha.last().toInt();
    }
    m_cbDate = new TCombo(this, IdDate);
    m_cbTime = new TCombo(this, IdTime);
    m_cbLang = new TCombo(this, IdLang);
    m_slAlpha = new TSlider(this, -1);
    m_slAlpha->setRange(m_alphaMin, m_alphaMax);
    m_slAlpha->setTickInterval(1);
    m_slAlpha->setPageStep(1);
    m_slAlpha->setSingleStep(1);
    m_chkOsd = makeCheck(BtnOsd);
    m_cbInfoBar = new TCombo(this, IdInfoBar);
    m_cbHdd = new TCombo(this, IdHdd);
    // Filled only here; evtLanguage leaves this combo out when it refills the others.
    if (g_string)
        m_cbLang->addItems(g_string->languageList());

    for (TCombo *c : {m_cbDate, m_cbTime, m_cbLang, m_cbInfoBar, m_cbHdd})
        addCombo(c);
    addLockable(m_slAlpha);
    // Focus numbers are given by position from F_Date on, so this order must follow the F_ numbers
    // used in focusRows.
    QWidget *const focus[] = {m_cbDate, m_cbTime, m_cbLang, m_slAlpha, m_chkOsd, m_cbInfoBar, m_cbHdd};
    setFocusControls(F_Date, focus, 7);
    // Label and control of a row are tied only by index: this list and the rows array in
    // layoutControls must keep the same order.
    const unsigned labels[] = {Str_DateFormat, Str_TimeFormat, Str_Language, Str_AlphaBlending,
                               Str_Osd, Str_InformationBar, Str_DisplayHddUsage};
    for (int row = 0; row < 7; ++row)
        addLabel(row, labels[row]);
}

void TSetupOsd::layoutControls()
{
    if (!m_cbDate)
        return;
    QWidget *rows[] = {m_cbDate, m_cbTime, m_cbLang, m_slAlpha, m_chkOsd, m_cbInfoBar, m_cbHdd};
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    for (int row = 0; row < 7; ++row) {
        QRect r = ctrlRect(row);
        // The check box keeps its picture's size instead of filling the row and is centred in
        // height: a 20 pixel picture in a 30 pixel row sits 5 pixels down.
        if (rows[row] == m_chkOsd)
            r = QRect(r.x(), r.y() + (r.height() - check.height()) / 2, check.width(), check.height());
        rows[row]->setGeometry(r);
    }
}

void TSetupOsd::evtLanguage()
{
    TSetupPage::evtLanguage();
    // refill holds the signals, so a change of language does not write these four settings.
    refill(m_cbDate, g_config->getdata(IDX_DATA_DATE_FORMAT));
    refill(m_cbTime, g_config->getdata(IDX_DATA_TIME_FORMAT));
    refill(m_cbInfoBar, g_config->getdata(IDX_DATA_INFOBAR));
    refill(m_cbHdd, g_config->getdata(IDX_DATA_HDD_DISPLAY));
}

void TSetupOsd::loadControls()
{
    const PropDtForm *dt = editGroup<PropDtForm>(IDX_PROP_DTFORM);
    const PropOsd *osd = editGroup<PropOsd>(IDX_PROP_OSD);
    const PropInfoBar *bar = editGroup<PropInfoBar>(IDX_PROP_INFOBAR);
    m_cbDate->setCurrentIndex(dt->date);
    m_cbTime->setCurrentIndex(dt->time);

    // A stored name that is not offered shows English, or the first
    // language where English is not offered either.
    const QString name = QString::fromUtf8(osd->lang, int(qstrnlen(osd->lang, sizeof osd->lang)));
    // The match is exact, so the stored name must equal the item text. Without any language
    // offered pos stays -1 and the combo shows no choice.
    int pos = m_cbLang->findText(name, Qt::MatchExactly);
    if (pos < 0)
        pos = m_cbLang->findText(QStringLiteral("English"), Qt::MatchExactly);
    if (pos < 0 && m_cbLang->count() > 0)
        pos = 0;
    m_cbLang->setCurrentIndex(pos);

    m_chkOsd->setChecked(osd->osdOn != 0);
    m_cbInfoBar->setCurrentIndex(infoBarIndex(bar->on, bar->autoHide));
    // A stored value outside the limits is shown at the nearer end of the slider.
    m_slAlpha->setValue(qBound(m_alphaMin, osd->alpha, m_alphaMax));
    m_cbHdd->setCurrentIndex(osd->hdddisp);
}

void TSetupOsd::sendPreviews()
{
    // Sends the value held in the edit copy, not the slider position, which may have been clamped.
    emit sg_action(Act_OsdAlpha, editGroup<PropOsd>(IDX_PROP_OSD)->alpha, 0);
}

// One column; every control leads sideways to the OSD page button.
QVector<TFocusRow> TSetupOsd::focusRows() const
{
    static const TFocusRow rows[] = {
        // control  right      left       down       up
        {F_Date,    F_OwnPage, F_OwnPage, F_Time,    F_OwnTab},
        {F_Time,    F_OwnPage, F_OwnPage, F_Lang,    F_Date},
        {F_Lang,    F_OwnPage, F_OwnPage, F_Alpha,   F_Time},
        {F_Alpha,   F_OwnPage, F_OwnPage, F_Osd,     F_Lang},
        {F_Osd,     F_OwnPage, F_OwnPage, F_InfoBar, F_Alpha},
        {F_InfoBar, F_OwnPage, F_OwnPage, F_Hdd,     F_Osd},
        {F_Hdd,     F_OwnPage, F_OwnPage, F_Apply,   F_InfoBar},
        {F_Apply,   F_Default, F_Ok,      F_OwnTab,  F_Hdd},
        {F_Default, F_Ok,      F_Apply,   F_OwnTab,  F_Hdd},
    };
    return rowsOf(rows);
}

QWidget *TSetupOsd::defaultFocus()
{
    return m_chkOsd;
}

void TSetupOsd::sl_changeIndex(int id, int idx)
{
    // An index of -1 means no choice and must not be stored as a setting.
    if (idx < 0)
        return;
    switch (id) {
    case IdDate:
        editGroup<PropDtForm>(IDX_PROP_DTFORM)->date = idx;
        break;
    case IdTime:
        editGroup<PropDtForm>(IDX_PROP_DTFORM)->time = idx;
        break;
    case IdLang: {
        // Stored as text because loadControls finds the language by name, so its position in the
        // list may change.
        const QString name = m_cbLang->itemText(idx);
        if (name.isEmpty())
            break;
        PropOsd *osd = editGroup<PropOsd>(IDX_PROP_OSD);
        // qstrncpy cuts a long name to fit and still ends it with a zero byte. The temporary from
        // toUtf8() lives until the end of the statement, long enough for the copy.
        qstrncpy(osd->lang, name.toUtf8().constData(), sizeof osd->lang);
        break;
    }
    case IdInfoBar: {
        PropInfoBar *bar = editGroup<PropInfoBar>(IDX_PROP_INFOBAR);
        // One choice sets both fields, so they cannot be left contradicting each other.
        infoBarFields(idx, &bar->on, &bar->autoHide);
        break;
    }
    case IdHdd:
        editGroup<PropOsd>(IDX_PROP_OSD)->hdddisp = idx;
        break;
    default:
        break;
    }
}

void TSetupOsd::sl_valueChanged(int id, int val)
{
    Q_UNUSED(id);
    // Stored before the signal goes out, so a receiver that reads the edit copy finds the new
    // value. The id is not needed with a single slider on the page.
    editGroup<PropOsd>(IDX_PROP_OSD)->alpha = val;
    emit sg_action(Act_OsdAlpha, val, 0);
}

void TSetupOsd::sl_btnclicked(int id, int state)
{
    if (id == BtnOsd) {
        PropOsd *osd = editGroup<PropOsd>(IDX_PROP_OSD);
        // The new state comes from the stored field and not from the button's `state`; any
        // non-zero value counts as on and turns to 0. The check box is then set from the result.
        osd->osdOn = osd->osdOn == 0 ? 1 : 0;
        m_chkOsd->setChecked(osd->osdOn != 0);
        return;
    }
    TSetupPage::sl_btnclicked(id, state);
}
