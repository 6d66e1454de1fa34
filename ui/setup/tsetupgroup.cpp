/*
 * Points the shared record page at one of up to four recording groups. The base class edits
 * whatever items() and timestampField() return, so moving m_selgroup and calling setCtrl is all it
 * takes to switch groups. The budget check looks at every group in use, not just the one shown,
 * and closing its warning with OK brings up the first offender.
 */
#include "tsetupgroup.h"

#include <QPainter>
#include <QSignalBlocker>

#include "setupids.h"
#include "tcombo.h"
#include "tdvrapi.h"
#include "tmsgwnd.h"
#include "tres.h"
#include "tsetupbudget.h"
#include "tstring.h"
#include "texthelpers.h"

TSetupGroup::TSetupGroup(QWidget *parent, int id, int width, int height)
    : TSetupRecordBase(parent, id, width, height, 1)
{
    m_geo = {76, PIX_SUB_BTN_0, 77, 79, 78, 80, 74, 75, 1};
}

void TSetupGroup::init(QPixmap *background)
{
    // Selection and count are set before the base initialises, so items() already answers for a
    // valid group if it is asked.
    m_selgroup = 0;
    // The number of names decides the number of groups, held to 1..4: no names still gives one
    // group, six names give four. The upper limit matches the bound chipRate and isOverBudget test
    // before indexing.
    m_groupCount = qBound(1, g_config->getdata(IDX_DATA_REC_GROUP).size(), 4);
    TSetupRecordBase::init(background);
}

void TSetupGroup::createExtra()
{
    // Id 0 is what sl_changeIndex uses to tell this combo from the detail combos.
    m_cmbGroup = new TCombo(this, 0);
    addCombo(m_cmbGroup);
    setFocusControl(F_Group, m_cmbGroup);
}

// Timestamp, the group, then the camera row.
QVector<TFocusRow> TSetupGroup::focusRows() const
{
    static const TFocusRow rows[] = {
        // control    right                 left                  down                   up
        {F_Timestamp, F_OwnPage,            F_OwnPage,            F_Group,               F_OwnTab},
        {F_Group,     F_OwnPage,            F_OwnPage,            F_Cam,                 F_Timestamp},
        {F_Cam,       focusStep(F_OwnPage), focusStep(F_OwnPage), F_Detail + CmbRecType, F_Group, PROP_MAX_CH, PROP_MAX_CH},
    };
    return rowsOf(rows) + TSetupRecordBase::focusRows();
}

void TSetupGroup::layoutExtra(int y, int rowH)
{
    m_cmbGroup->setGeometry(g_res->metric(42), y, g_res->metric(44), rowH);
}

void TSetupGroup::extraLanguage()
{
    // Refilling may change the current index; unblocked, that could reach sl_changeIndex and move
    // m_selgroup before it is restored below.
    const QSignalBlocker block(m_cmbGroup);
    m_cmbGroup->clear();
    m_cmbGroup->addItems(g_config->getdata(IDX_DATA_REC_GROUP));
    m_cmbGroup->setCurrentIndex(m_selgroup);
}

void TSetupGroup::paintExtraLabels(QPainter &p)
{
    drawFittedText(&p, QRect(g_res->metric(45), m_cmbGroup->y(), g_res->metric(46), m_cmbGroup->height()),
               Qt::AlignRight | Qt::AlignVCenter, TString::textById(Str_Group));
}

// Null when the group is missing or the selection is out of range.
PropRecordItem *TSetupGroup::items()
{
    PropGroup *g = static_cast<PropGroup *>(g_config->getgroup(IDX_PROP_GROUP, 0));
    return g && validGroup() ? g->data[m_selgroup] : nullptr;
}

int *TSetupGroup::timestampField()
{
    PropGroup *g = static_cast<PropGroup *>(g_config->getgroup(IDX_PROP_GROUP, 0));
    return g ? &g->timestamp : nullptr;
}

void TSetupGroup::setCtrl()
{
    if (!validCamera() || !validGroup())
        return;
    {
        // Held because a reported change would enter sl_changeIndex, which calls setCtrl again.
        // The inner braces release the combo before the base updates its own controls.
        const QSignalBlocker block(m_cmbGroup);
        m_cmbGroup->setCurrentIndex(m_selgroup);
    }
    TSetupRecordBase::setCtrl();
}

void TSetupGroup::sl_changeIndex(int id, int idx)
{
    if (!validCamera() || !validGroup())
        return;
    // The group choice ends here and never reaches the base. It changes no setting, only which
    // group the page shows, and an index past the last group is ignored.
    if (id == 0) {
        if (idx >= 0 && idx < m_groupCount) {
            m_selgroup = idx;
            setCtrl();
        }
        return;
    }
    TSetupRecordBase::sl_changeIndex(id, idx);
}

double TSetupGroup::chipRate(int group, int chip)
{
    PropGroup *g = static_cast<PropGroup *>(g_config->getgroup(IDX_PROP_GROUP, 0));
    if (!g || group < 0 || group >= 4)
        return 0.0;
    PropAvcCaps avc;
    // Zeroed first, so a field that getCaps does not fill reads as 0 and not as stack garbage.
    memset(&avc, 0, sizeof avc);
    TDVRAPI::getCaps(nullptr, &avc, nullptr);
    return RecBudget::chipLoad(g->data[group], chip, avc);
}

int TSetupGroup::isOverBudget(int group)
{
    PropGroup *g = static_cast<PropGroup *>(g_config->getgroup(IDX_PROP_GROUP, 0));
    if (!g || group < 0 || group >= 4)
        return 0;
    PropAvcCaps avc;
    memset(&avc, 0, sizeof avc);
    TDVRAPI::getCaps(nullptr, &avc, nullptr);
    return RecBudget::isOver(g->data[group], avc) ? 1 : 0;
}

int TSetupGroup::firstOverGroup()
{
    for (int group = 0; group < m_groupCount; ++group)
        if (isOverBudget(group))
            return group;
    return -1;
}

// Returns 1 after putting up the warning and 0 when every group fits; refuse() passes this on as
// its own answer.
int TSetupGroup::checkMaxFps()
{
    if (firstOverGroup() < 0)
        return 0;
    PropAvcCaps avc;
    memset(&avc, 0, sizeof avc);
    TDVRAPI::getCaps(nullptr, &avc, nullptr);
    RecBudget::showWarning(parentWidget(), this, avc);
    return 1;
}

void TSetupGroup::sl_fromMsg(int id)
{
    TSetupRecordBase::sl_fromMsg(id);
    if (id != MsgBtn_Ok)
        return;
    // Searched afresh, not remembered from the check. If groups 0 and 1 fit and 2 does not, the
    // page switches to 2.
    const int group = firstOverGroup();
    if (group < 0)
        return;
    m_selgroup = group;
    setCtrl();
}

double TSetupGroup::recordDays()
{
    // Follows the selected group through items(), so the figure changes with the group combo.
    return RecBudget::recordDays(items(), m_hddTotal);
}
