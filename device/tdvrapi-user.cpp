// Users: the accounts handed to the device library, the user logged in at
// the unit, the master password and the web server's account file.
#include "tdvrapi.h"

#include "fileops.h"
#include "tdvrapi_p.h"
#include "unitpath.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace {

// Bit j set for each camera j below `videos` whose byte is set.
unsigned int cameraMask(const unsigned char (&flags)[PROP_MAX_CH], int videos)
{
    unsigned int mask = 0;
    for (int j = 0; j < videos; ++j) {
        if (flags[j])
            mask |= 1u << j;
    }
    return mask;
}

template <size_t N>
QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, int(qstrnlen(field, N)));
}

// The cameras a user may watch over the network: none without the network
// right; never a disabled or covert camera.
unsigned int webCameraMask(const UserRecord &u, const PropCamera *cams, int videos)
{
    if (!u.network)
        return 0;
    unsigned int mask = 0;
    for (int j = 0; j < videos; ++j) {
        if (u.camnet[j] && !cams->data[j].disableOn && !cams->data[j].covertOn)
            mask |= 1u << j;
    }
    return mask;
}

// A text the web server can take on one line: no line break or other
// control character, in bytes or, read as UTF-8, in characters.
bool plainLine(const QByteArray &text)
{
    for (char c : text) {
        const uchar b = uchar(c);
        if (b < 0x20 || b == 0x7f)
            return false;
    }
    for (QChar c : QString::fromUtf8(text)) {
        const ushort u = c.unicode();
        if ((u >= 0x80 && u <= 0x9f) || u == 0x2028 || u == 0x2029)
            return false;
    }
    return true;
}

// Clears a buffer that held a secret; the compiler may not drop it.
void wipe(char *buf, size_t size)
{
    volatile char *p = buf;
    while (size--)
        *p++ = 0;
}

} // namespace

void TDVRAPI::setUserInfo()
{
    const PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    const int count = qBound(0, workGroup<PropDevices>(IDX_PROP_DEVICES)->users, int(PROP_MAX_USER));
    const int videos = numVideos();
    for (int i = 0; i < count; ++i) {
        const UserRecord &u = users->users[i];
        if (!u.id[0]) {
            DalSetUserInfo(i, "", "", 0, 0, 0, 0, 0, 0);
            continue;
        }
        const int rights = (u.setup ? 1 : 0) | (u.search ? 2 : 0) | (u.backup ? 4 : 0)
                         | (u.ptz ? 8 : 0) | (u.network ? 16 : 0);
        const QByteArray id = fieldText(u.id);
        QByteArray pw = fieldText(u.pw);
        DalSetUserInfo(i, id.constData(), pw.constData(), rights,
                       cameraMask(u.camlocal, videos), cameraMask(u.camnet, videos),
                       cameraMask(u.evtsensor, videos), cameraMask(u.evtmotion, videos),
                       cameraMask(u.evttxtin, videos));
        pw.fill('\0');
    }
}

void TDVRAPI::login(const char *name)
{
    DalLogin(name ? name : "");
    if (name && name[0] && qstrncmp(name, m_userName, sizeof m_userName - 1) != 0) {
        // A new user may see other cameras: the live layout is laid again.
        setUserName(name);
        m_userOn = true;
        dispLayout(-1, -1);
    }
    // The name stays remembered (a log-in of the same user changes nothing
    // further), but after a log-off no right answers for it.
    m_userOn = name && name[0];
}

int TDVRAPI::checkMasterPwd(const char *text)
{
    char master[128];
    memset(master, 0, sizeof master);
    const int result = DalGetMasterPwd(master, int(sizeof master));
    master[sizeof master - 1] = '\0';
    const int match = result == 0 && master[0] && text && strcmp(master, text) == 0 ? 1 : 0;
    wipe(master, sizeof master);
    return match;
}

int TDVRAPI::writeWebAccount()
{
    const PropUser *users = workGroup<PropUser>(IDX_PROP_USER);
    const PropCamera *cams = workGroup<PropCamera>(IDX_PROP_CAMERA);
    const int videos = numVideos();

    QByteArray text = "usrss = " + QByteArray::number(int(PROP_MAX_USER)) + '\n';
    for (int n = 0; n < PROP_MAX_USER; ++n) {
        const UserRecord &u = users->users[n];
        const QByteArray num = QByteArray::number(n);
        QByteArray id = fieldText(u.id);
        QByteArray pw = fieldText(u.pw);
        // A free slot, or one whose ID or password would break a line,
        // has no account: no password, no cameras.
        const bool used = !id.isEmpty() && plainLine(id) && plainLine(pw);
        if (!used) {
            id.clear();
            pw.fill('\0');
            pw.clear();
        }
        text += "id" + num + " = " + id + '\n';
        text += "pwd" + num + " = " + pw + '\n';
        text += "camera" + num + " = " + QByteArray::number(used ? webCameraMask(u, cams, videos) : 0u) + '\n';
        pw.fill('\0');
    }
    // The file holds the passwords: only the owner may read it.
    FileOps::writeFileAtomic(unitPath("/var/volatile/web_account.txt"), text, 0600);
    text.fill('\0');
    return 0;
}
