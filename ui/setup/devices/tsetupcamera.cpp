/*
 * Edits the name and the disable, covert and show43 flags of one selected camera at a time,
 * directly in copy 0 of the camera settings group. A tab click changes m_selch, refills the
 * controls through setCtrl and asks for the signal information, which comes back through
 * initCamera. Clicks and the keyboard's reply write to the edit copy first and then redraw the
 * control from what was stored. Apply is passed on only while the recording set-ups fit the frame
 * budget.
 */
#include "tsetupcamera.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <cstring>

#include "propgroups.h"
#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "tedit.h"
#include "texthelpers.h"
#include "tres.h"
#include "tsetupbudget.h"
#include "tstring.h"

namespace {

// Copy 0 of the group is the one being edited. The callers fetch the pointer on each use and do
// not keep it in the page.
PropCamera *cameraEdit()
{
    return static_cast<PropCamera *>(g_config->getgroup(IDX_PROP_CAMERA, 0));
}

// A NUL-terminated UTF-8 text of a fixed field, cut on a character
// boundary when the field holds no terminator.
QString fieldText(const char *bytes, int size)
{
    // qstrnlen stops at the field size, so a field filled to its last byte is not read past its
    // end.
    const int len = int(qstrnlen(bytes, size));
    return QString::fromUtf8(bytes, utf8PrefixLength(bytes, len, len));
}

} // namespace

TSetupCamera::TSetupCamera(QWidget *parent, int id, int w, int h)
    : TSetupPage(parent, id, w, h)
{
    // The button ids share one number range: tabs 0 to 15, check boxes 16 to 18, then these three.
    // sl_btnclicked tells them apart by number alone, so a new button needs an unused id.
    m_groups = {IDX_PROP_CAMERA};
    m_idDefault = 19;
    m_idApply = 20;
    m_idMenu = 21;
    m_focusOnShow = true;
}

// The camera tabs in a row, then one column; sideways to the Camera page
// button.
QVector<TFocusRow> TSetupCamera::focusRows() const
{
    static const TFocusRow rows[] = {
        // control  right                 left                  down       up
        {F_Tab,     focusStep(F_OwnPage), focusStep(F_OwnPage), F_Signal,  F_OwnTab, 16, 16},
        {F_Signal,  F_OwnPage,            F_OwnPage,            F_Name,    F_Tab},
        {F_Name,    F_OwnPage,            F_OwnPage,            F_Disable, F_Signal},
        {F_Disable, F_OwnPage,            F_OwnPage,            F_Covert,  F_Name},
        {F_Covert,  F_OwnPage,            F_OwnPage,            F_Show43,  F_Disable},
        {F_Show43,  F_OwnPage,            F_OwnPage,            F_Apply,   F_Covert},
        {F_Apply,   F_Default,            F_Ok,                 F_OwnTab,  F_Show43},
        {F_Default, F_Ok,                 F_Apply,              F_OwnTab,  F_Show43},
    };
    return rowsOf(rows);
}

void TSetupCamera::init(QPixmap *background)
{
    // Both are reset before the base class runs, so whatever it calls back already sees the first
    // camera and no name edit pending.
    m_selch = 0;
    m_kbTarget = -1;
    TSetupPage::init(background);
}

void TSetupCamera::createControls()
{
    makeTabs(m_tab, 16, 0);
    m_signal = new TCombo(this, 0);
    addCombo(m_signal);
    m_detected = new QLabel(this);
    m_detected->setFrameStyle(QFrame::Panel | QFrame::Plain);
    m_detected->setEnabled(false);
    m_name = new TEdit(this, 0, 1);
    // The keyboard's reply is stored by sl_reply for the selected camera.
    addTextField(m_name, Field_Text, Str_TypeName, g_config->getmaxlen(0), IDX_PROP_CAMERA, 0, 0);
    // The ids 16 to 18 are the case labels in sl_btnclicked.
    m_disable = makeCheck(16);
    m_covert = makeCheck(17);
    m_show43 = makeCheck(18);
    m_show43->setVisible(false);

    setFocusControls(F_Tab, m_tab, 16);
    // The order must follow the enum from F_Signal on, because a control's place gives its focus
    // number: m_show43 at place 4 becomes 16 + 4 = 20, which is F_Show43.
    QWidget *const focus[] = {m_signal, m_name, m_disable, m_covert, m_show43};
    setFocusControls(F_Signal, focus, 5);

    addLabel(1, Str_SignalType, m_signal);
    addLabel(2, Str_Detected, m_detected);
    addLabel(3, Str_Name, m_name);
    addLabel(4, Str_Disable, m_disable);
    addLabel(5, Str_Covert, m_covert);
    addLabel(6, Str_43Display, m_show43);
}

void TSetupCamera::layoutControls()
{
    if (!m_name)
        return;
    layoutCameraTabs(m_tab);
    m_signal->setGeometry(ctrlRect(1));
    m_detected->setGeometry(ctrlRect(2));
    m_name->setGeometry(ctrlRect(3));
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    const QRect r4 = ctrlRect(4), r5 = ctrlRect(5), r6 = ctrlRect(6);
    // The check boxes keep the size of their picture and are centred in the row: a 20 pixel
    // picture in a 30 pixel row starts 5 pixels down.
    m_disable->setGeometry(r4.x(), r4.y() + (r4.height() - check.height()) / 2, check.width(), check.height());
    m_covert->setGeometry(r5.x(), r5.y() + (r5.height() - check.height()) / 2, check.width(), check.height());
    m_show43->setGeometry(r6.x(), r6.y() + (r6.height() - check.height()) / 2, check.width(), check.height());
}

void TSetupCamera::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (!m_signal)
        return;
    // Refilling the list is not a choice by the user, so its signals are held back. The earlier
    // blocking state is put back afterwards, which keeps a block set by a caller in force.
    const bool blocked = m_signal->blockSignals(true);
    m_signal->clear();
    m_signal->addItems(g_config->getdata(IDX_DATA_CAM_SIGNAL));
    m_signal->setCurrentIndex(0);
    m_signal->blockSignals(blocked);
    setCameraTabTexts(m_tab);
    update();
}

// Leaves the controls as they are when no valid camera is selected. The detected signal is not
// part of the settings, so it is not touched here; initCamera fills it.
void TSetupCamera::setCtrl()
{
    if (!validCamera())
        return;
    const PropCameraItem &item = cameraEdit()->data[m_selch];
    // The signal type is always "Auto": the stored entry, then the first.
    if (item.signal >= 0 && item.signal < m_signal->count())
        m_signal->setCurrentIndex(item.signal);
    m_signal->setCurrentIndex(0);
    m_signal->setEnabled(false);
    m_name->setText(fieldText(item.name, int(sizeof item.name)));
    m_disable->setChecked(item.disableOn != 0);
    m_covert->setChecked(item.covertOn != 0);
    m_show43->setChecked(item.show43 != 0);
}

void TSetupCamera::loadControls()
{
    setCtrl();
}

void TSetupCamera::evtShow()
{
    // The selection can change here, so it has to be settled before the base class loads the
    // controls for m_selch.
    m_selch = showCameraTabs(m_tab, m_selch);
    TSetupPage::evtShow();
    QTimer::singleShot(100, this, SLOT(sl_show()));
}

void TSetupCamera::sl_show()
{
    // The page may have been left during the 100 ms delay; then nothing is requested.
    if (isVisible())
        emit sg_action(Act_InfoCamera, 0, 0);
}

// The reply holds the entries of all cameras and is indexed by the selection at the time it
// arrives. An answer that comes in after a tab change therefore still shows the entry of the
// camera now selected.
void TSetupCamera::initCamera(void *param)
{
    if (!param || m_selch < 0 || m_selch >= PROP_MAX_CH)
        return;
    const TDVRAPI::CamSignal &s = static_cast<const TDVRAPI::CamSignal *>(param)[m_selch];
    m_detected->setText(fieldText(s.text, int(sizeof s.text)));
    m_show43->setEnabled(s.vridx == 2);
}

// The warning names the per-chip limit the budget check uses, as the
// record and group pages do.
void TSetupCamera::showBudgetWarning()
{
    PropAvcCaps caps;
    // Cleared first, so that any field getCaps does not fill in reaches the warning as 0.
    memset(&caps, 0, sizeof caps);
    TDVRAPI::getCaps(nullptr, &caps, nullptr);
    RecBudget::showWarning(parentWidget(), nullptr, caps);
}

// The non-zero result makes the Apply case in sl_btnclicked return before it emits anything.
int TSetupCamera::checkMaxFps()
{
    if (!TDVRAPI::editRecordOverBudget())
        return 0;
    showBudgetWarning();
    return 1;
}

void TSetupCamera::sl_btnclicked(int id, int state)
{
    if (id >= 0 && id < 16) {
        // selectCameraTab writes the new camera to m_selch, so setCtrl must come after it. On
        // false the page stays as it is.
        if (!selectCameraTab(m_tab, &m_selch, id))
            return;
        setCtrl();
        // The old camera's signal text must not stand beside the new camera's name while the reply
        // is on its way.
        m_detected->clear();
        emit sg_action(Act_InfoCamera, 0, 0);
        return;
    }
    PropCamera *cam = cameraEdit();
    switch (id) {
    case 16:
        if (!validCamera())
            return;
        // The flag is changed in the edit copy before the budget check, because the check works on
        // that copy. Enabling a camera turns disableOn from 1 to 0; if that goes over the budget
        // it returns to 1 and the warning appears. Disabling a camera skips the check.
        cam->data[m_selch].disableOn = cam->data[m_selch].disableOn ? 0 : 1;
        // A camera that records again must fit the frame budget.
        if (!cam->data[m_selch].disableOn && TDVRAPI::editRecordOverBudget()) {
            cam->data[m_selch].disableOn = 1;
            showBudgetWarning();
        }
        // Set from the stored flag, so the tick is also right after a refused change.
        m_disable->setChecked(cam->data[m_selch].disableOn != 0);
        return;
    case 17:
        if (!validCamera())
            return;
        cam->data[m_selch].covertOn = cam->data[m_selch].covertOn ? 0 : 1;
        m_covert->setChecked(cam->data[m_selch].covertOn != 0);
        return;
    case 18:
        if (!validCamera())
            return;
        cam->data[m_selch].show43 = cam->data[m_selch].show43 ? 0 : 1;
        m_show43->setChecked(cam->data[m_selch].show43 != 0);
        return;
    case 19:
        // This path makes no budget check of its own; Apply makes it before the settings go out.
        g_config->setdefault(IDX_PROP_CAMERA);
        setCtrl();
        return;
    case 20:
        if (checkMaxFps())
            return;
        emit sg_action(m_id, 0, 0);
        return;
    default:
        TSetupPage::sl_btnclicked(id, state);
    }
}

void TSetupCamera::sl_changeIndex(int id, int idx)
{
    // The signal type is shown only: it is never stored.
    Q_UNUSED(id);
    Q_UNUSED(idx);
}

void TSetupCamera::sl_edclicked(int id)
{
    if (id != 0)
        return;
    // Marks that the keyboard was opened for the name. sl_reply stores a text only while this is
    // 0.
    m_kbTarget = 0;
    TSetupPage::sl_edclicked(id);
}

void TSetupCamera::sl_reply(int id, QString str)
{
    // The target is taken and cleared before any test, so one opening of the keyboard can store at
    // most one reply, even when that reply is rejected.
    const int target = m_kbTarget;
    m_kbTarget = -1;
    // The frame closes the keyboard; the name is stored here, for the
    // selected camera.
    TSetupPage::sl_reply(1, QString());
    if (id != 0 || target != 0 || !validCamera())
        return;
    char *name = cameraEdit()->data[m_selch].name;
    // The text is limited to the size of the field. The edit is then filled from the stored bytes,
    // so the user sees what was kept if a long name was shortened.
    toUtf8Buf(name, str, int(sizeof cameraEdit()->data[m_selch].name));
    m_name->setText(fieldText(name, int(sizeof cameraEdit()->data[m_selch].name)));
}

void TSetupCamera::evtPaint()
{
    TSetupPage::evtPaint();
    QPainter p(this);
    QPen pen(g_res->color(CLR_CTRL_FRAME));
    pen.setWidth(4);
    p.setPen(pen);
    p.drawRect(g_res->metric(MET_PANEL_X), g_res->metric(MET_PANEL_Y), g_res->metric(MET_PANEL_W),
               g_res->metric(MET_PANEL_H));
}

void TSetupCamera::evtKeydown(int key)
{
    TSetupPage::evtKeydown(key);
    // Runs after the base class has handled the key, because it corrects where the focus ended up.
    focusSelectedTab(key, m_tab, m_selch);
}
