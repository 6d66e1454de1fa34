// The main window's log-in and log-off: the password question after the
// log-in window, the check against the account's and the master password,
// the action that waited for the log-in, and the state the rest of the
// program reads (m_loginOn, m_loginIdx, the device interface's user).
#include "tmain.h"

#include <QByteArray>

#include <cstring>

#include "tconfig.h"
#include "tdefault.h"
#include "tdvrapi.h"
#include "tinfo.h"
#include "tlog.h"
#include "tlogin.h"
#include "tmsgwnd.h"
#include "optionlists.h"
#include "tstring.h"
#include "tvkeyboard.h"

namespace {

// The index is checked before the group is read, so a negative or too large index, an absent
// configuration or an absent group all give null. Callers take null as "no such account".
const UserRecord *userRecord(int idx, int copy)
{
    if (idx < 0 || idx >= PROP_MAX_USER || !g_config)
        return nullptr;
    const PropUser *users = static_cast<PropUser *>(g_config->getgroup(IDX_PROP_USER, copy));
    return users ? &users->users[idx] : nullptr;
}

// The id may fill its whole field without a closing zero, so the length is bounded by the field
// size. A null record gives an empty array, whose constData() is still a valid empty string for
// the device calls.
QByteArray userId(const UserRecord *rec)
{
    return rec ? QByteArray(rec->id, int(qstrnlen(rec->id, sizeof rec->id))) : QByteArray();
}

} // namespace

void TMain::showLogin()
{
    TLogin *w = qobject_cast<TLogin *>(m_wnd[ID_WND_LOGIN]);
    if (!w)
        return;
    w->setUser(m_loginIdx);
    moveCenter(w, 1);
    w->show();
}

void TMain::sl_fromLogin(int type, int loginIdx)
{
    qDebug("======== TMain::sl_fromLogin (%d, %d) ========", type, loginIdx);
    if (type != LoginReq_Ok) {
        // A cancelled log-in drops the action that asked for it.
        m_pendingCmd.clear();
        m_pendingArg = 0;
        m_pendingInfo = 0;
        return;
    }
    TVKeyboard *vk = g_vkeyboard;
    if (!vk)
        return;
    // Only a candidate so far: m_loginIdx changes in login(), after the password is accepted, so a
    // failed attempt leaves the current account as it was.
    m_loginCand = loginIdx;
    vk->setTitle(TString::textById(Str_TypePassword));
    vk->setText(QString());
    vk->setMaxLength(g_default && g_default->getOem() == 4 ? 8 : 15);
    vk->setEchoType(1);
    // The keyboard is connected for one question and disconnected on its reply. The unique
    // connection keeps a question asked twice without a reply from delivering that reply twice.
    connect(vk, SIGNAL(sg_reply(int,QString)), this, SLOT(sl_fromPwdVK(int,QString)),
            Qt::UniqueConnection);
    moveCenter(vk, 1);
    vk->show();
}

void TMain::sl_fromPwdVK(int idx, QString str)
{
    // Disconnected before anything else, so that later text typed for another purpose does not
    // arrive here as a password.
    if (g_vkeyboard)
        disconnect(g_vkeyboard, SIGNAL(sg_reply(int,QString)), this, SLOT(sl_fromPwdVK(int,QString)));
    if (idx != 0) {
        m_pendingCmd.clear();
        m_pendingArg = 0;
        m_pendingInfo = 0;
        return;
    }

    bool accepted = false;
    // A free slot (no name) cannot be logged in to.
    const UserRecord *rec = userRecord(m_loginCand, 1);
    if (rec && rec->id[0] != '\0') {
        const QString pw = QString::fromUtf8(rec->pw, int(qstrnlen(rec->pw, sizeof rec->pw)));
        accepted = str == pw || g_api.checkMasterPwd(str.left(19).toUtf8().constData());
    }

    if (!accepted) {
        if (g_msgWnd) {
            g_msgWnd->setType(MsgType_Ok);
            g_msgWnd->setTitle(TString::textById(Str_Warning));
            g_msgWnd->setText(TString::textById(Str_LoginFailed));
            moveCenter(g_msgWnd, 1);
            g_msgWnd->show();
        }
        return;
    }

    // Must come before the waiting action is run: runMenu() asks needLogin(), which would put up
    // the log-in again while m_loginOn is 0.
    login(m_loginCand);
    // Copied before clearing, because the actions below write these same fields. runMenu() takes
    // its command by reference and clears m_pendingCmd, which would empty the command it is about
    // to compare.
    const QString cmd = m_pendingCmd;
    const int arg = m_pendingArg;
    const int info = m_pendingInfo;
    m_pendingCmd.clear();
    m_pendingArg = 0;
    m_pendingInfo = 0;
    if (cmd == QLatin1String("STR_KEY_PLAY"))
        runDecKey(arg, -1);
    else if (cmd.isEmpty())
        sl_fromInfobar(info);
    else
        runMenu(cmd, arg);
}

void TMain::login(int loginIdx)
{
    qDebug("TMain::login loginIdx:%d", loginIdx);
    // Another account does not take over a running playback; the same account logging in again
    // keeps it.
    if (loginIdx != m_loginIdx && g_api.isPlay())
        goLive();
    m_loginOn = 1;
    m_loginIdx = loginIdx;

    const QByteArray id = userId(userRecord(loginIdx, 1));
    g_api.login(id.constData());
    g_api.setUserName(id.constData());
    // The new user's camera names and cover flags.
    g_api.camSetdevice(0);
    g_api.writeEventLog(LOG_LOGIN, id.constData(), nullptr, 0);

    // Read after m_loginIdx is set, since autolockTime() looks up the time of that account.
    m_autoLogoff = autolockTime();
    if (TInfo *info = qobject_cast<TInfo *>(m_wnd[ID_WND_INFO]))
        info->setLoginMark(0);
}

void TMain::logoff(int automatic)
{
    qDebug("TMain::logoff m_loginIdx:%d", m_loginIdx);
    m_loginOn = 0;
    m_autoLogoff = -1;
    if (TInfo *info = qobject_cast<TInfo *>(m_wnd[ID_WND_INFO]))
        info->setLoginMark(1);
    // m_loginIdx outlives the log-off: it names the user in the log entry here and is preselected
    // by the next showLogin().
    const QByteArray id = userId(userRecord(m_loginIdx, 1));
    g_api.writeEventLog(automatic ? LOG_AUTO_LOGOUT : LOG_LOGOUT, id.constData(), nullptr, 0);
    g_api.login("");
}

int TMain::autolockTime()
{
    int idx = m_loginIdx;
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 1));
    // An index beyond the accounts in use falls back to account 0: with 5 users, index 5 reads the
    // time of account 0.
    if (idx < 0 || idx >= qMin(dev->users, int(PROP_MAX_USER)))
        idx = 0;
    const UserRecord *rec = userRecord(idx, 1);
    return g_config->getvaluefromindex(IDX_DATA_AUTOLOCK, rec ? rec->autolock : 0);
}

// ---- actions that come with playback and the menu ----
