/*
 * Supplies the data behind a grid of three event rows and four single check boxes; the base class
 * TSetupGridWnd does the rest through the overridden methods. The row methods tell it where the
 * flags of a row lie and how many there are, while loadSingles() and clickSingle() serve the
 * boxes. Clicks change the e-mail record directly, so takeBackup() has to run before the first
 * change for restoreBackup() to undo it.
 */
#include "tsetupemailevt.h"

#include <cstring>

#include "propgroups.h"
#include "tbutton.h"
#include "tconfig.h"
#include "tsetuppage.h"
#include "tstring.h"

int TSetupEmailEvt::s_allState[3] = {1, 1, 1};

namespace {

PropNetEmail *emailRecord()
{
    return static_cast<PropNetEmail *>(g_config->getgroup(IDX_PROP_NETEMAIL, 0));
}

const PropDevices *devices(int copy)
{
    return static_cast<const PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, copy));
}

} // namespace

TSetupEmailEvt::TSetupEmailEvt(QWidget *parent, int id, int width, int height)
    : TSetupGridWnd(parent, id, width, height, 3)
{
    m_okId = BtnOk;
    m_cancelId = BtnCancel;
    // BtnPos must stay first: loadSingles() sets its visibility through m_singles[0].
    m_singles = {{BtnPos, Str_Pos, false},
                 {BtnSmart, Str_Smart, true},
                 {BtnSyslog, Str_SystemLog2, true},
                 {BtnImage, Str_AddImage, true}};
}

TSetupEmailEvt::~TSetupEmailEvt()
{
    // Overwrites the copy of the record, password included, before its memory is released.
    m_backup.fill('\0');
}

QString TSetupEmailEvt::title() const
{
    return TString::textById(Str_EventSet);
}

unsigned char *TSetupEmailEvt::rowFlags(int row)
{
    PropNetEmail *e = emailRecord();
    if (!e)
        return nullptr;
    return row == 0 ? e->sensor : row == 1 ? e->motion : row == 2 ? e->vloss : nullptr;
}

int TSetupEmailEvt::rowCount(int row) const
{
    if (row != 0)
        return TSetupPage::cameraCount();
    const PropDevices *dev = devices(0);
    // A sensor count of 0 still gives one box, and a count above PROP_MAX_CH is cut to it. Without
    // a device record the row is empty.
    return dev ? qBound(1, dev->sensors, int(PROP_MAX_CH)) : 0;
}

unsigned TSetupEmailEvt::rowLabel(int row) const
{
    static const unsigned labels[3] = {Str_Sensor, Str_Motion, Str_Videoloss};
    return labels[qBound(0, row, 2)];
}

int *TSetupEmailEvt::rowState(int row)
{
    return row >= 0 && row < 3 ? &s_allState[row] : nullptr;
}

void TSetupEmailEvt::loadSingles()
{
    PropNetEmail *e = emailRecord();
    const PropDevices *work = devices(1);
    const PropDevices *edit = devices(0);
    // The POS row exists on a unit with POS text inputs only.
    m_singles[0].shown = work && work->txtin != 0;
    if (!e)
        return;
    if (edit && edit->txtin != 0)
        button(BtnPos)->setChecked(e->txtin[0] != 0);
    button(BtnSmart)->setChecked(e->smartOn != 0);
    button(BtnSyslog)->setChecked(e->syslogOn != 0);
    button(BtnImage)->setChecked(e->imageOn != 0);
}

void TSetupEmailEvt::clickSingle(int id)
{
    PropNetEmail *e = emailRecord();
    if (!e)
        return;
    switch (id) {
    case BtnSmart:
        toggle(e->smartOn);
        break;
    case BtnSyslog:
        toggle(e->syslogOn);
        break;
    case BtnImage:
        toggle(e->imageOn);
        break;
    case BtnPos: {
        const int videos = TSetupPage::cameraCount();
        if (videos < 1)
            break;
        // The first camera's flag decides for the rest: with flags 1, 0, 1 the first turns to 0
        // and is copied, giving 0, 0, 0.
        toggle(e->txtin[0]);
        for (int j = 1; j < videos; ++j)
            e->txtin[j] = e->txtin[0];
        break;
    }
    default:
        break;
    }
}

void TSetupEmailEvt::takeBackup()
{
    const PropNetEmail *e = emailRecord();
    m_backup.fill('\0');
    // QByteArray copies the bytes, so later edits of the record do not reach the backup.
    if (e)
        m_backup = QByteArray(reinterpret_cast<const char *>(e), int(sizeof(PropNetEmail)));
}

void TSetupEmailEvt::restoreBackup()
{
    PropNetEmail *e = emailRecord();
    // An empty backup, when none was taken yet, fails the size test and nothing is copied.
    if (e && m_backup.size() == int(sizeof(PropNetEmail)))
        memcpy(e, m_backup.constData(), sizeof(PropNetEmail));
}
