// Settings group USER: sixteen user accounts, account 0 the administrator.
// Passwords and fingerprint templates are kept as the login and the web
// server's account file need them; they never reach the debug output.
#include "tproperty.h"

#include "iniform.h"
#include "tdefault.h"
#include "tproperty_file.h"
#include "tproperty_walk.h"

#include <QMutex>
#include <QMutexLocker>

#include <array>
#include <cstring>

namespace {

// A missing flag row: every camera on.
const QByteArray s_allOn(PROP_MAX_CH, '1');

int bounded(int n, int max)
{
    return qBound(0, n, max);
}


void setNumberedId(UserRecord &u, int slot)
{
    qstrncpy(u.id, QByteArray("user").append(QByteArray::number(slot)).constData(), sizeof u.id);
}

// The administrator's name and rights, whatever the file says.
void setAdmin(UserRecord &u)
{
    qstrncpy(u.id, "admin", sizeof u.id);
    u.setup = u.search = u.backup = u.ptz = u.network = u.datetime = 1;
    u.rightSpare[0] = u.rightSpare[1] = 1;
}

// The five per-camera flag rows of an account.
std::array<unsigned char *, 5> flagRows(UserRecord &u)
{
    return {u.camlocal, u.camnet, u.evtsensor, u.evtmotion, u.evttxtin};
}

// An account's rights, on/off flags: each key's name, before the account's
// two digits, and its field.
const struct {
    const char *name;
    int nameLen;
    unsigned char UserRecord::*field;
} s_rights[] = {
    {"setup", 5, &UserRecord::setup},   {"datetime", 8, &UserRecord::datetime}, {"search", 6, &UserRecord::search},
    {"backup", 6, &UserRecord::backup}, {"ptz", 3, &UserRecord::ptz},           {"network", 7, &UserRecord::network},
};

template <typename Walk>
void walkUser(Walk &w, UserRecord &u, int j, int cams)
{
    w.text(Ini::key("id%02d", j), u.id);
    w.text(Ini::key("pw%02d", j), u.pw);
    w.text(Ini::key("fp%02d", j), u.fp);
    for (const auto &right : s_rights)
        w.flag(QLatin1String(right.name, right.nameLen) + Ini::key("%02d", j), u.*right.field);
    w.flagRow(Ini::key("camlocal%02d", j), u.camlocal, cams, s_allOn);
    w.flagRow(Ini::key("camnet%02d", j), u.camnet, cams, s_allOn);
    w.flagRow(Ini::key("evtsensor%02d", j), u.evtsensor, cams, s_allOn);
    w.flagRow(Ini::key("evtmotion%02d", j), u.evtmotion, cams, s_allOn);
    w.flagRow(Ini::key("evttxtin%02d", j), u.evttxtin, cams, s_allOn);
    w.num(Ini::key("autolock%02d", j), u.autolock);
}

// The administrator's keys whose values come from the file: its name,
// rights and camera rows are the loader's own.
const char *const s_adminFromFile[] = {"autolock", "fp", "pw"};

template <typename Walk>
void walkUsers(Walk &w, PropUser &p, int users, int cams)
{
    for (int j = 0; j < users; ++j)
        walkUser(w, p.users[j], j, cams);
}

// The walk's keys as they stand in the file, in its order.
class KeyWalk
{
public:
    explicit KeyWalk(QVector<QByteArray> *out) : m_out(out) {}
    template <typename T>
    void num(const QString &key, T &) { add(key); }
    template <typename T>
    void flag(const QString &key, T &) { add(key); }
    template <int N>
    void text(const QString &key, char (&)[N]) { add(key); }
    void flagRow(const QString &key, unsigned char *, int, const QByteArray &) { add(key); }

private:
    void add(const QString &key)
    {
        QByteArray written;
        Ini::appendKey(written, key.constData(), key.size());
        m_out->append(written);
    }
    QVector<QByteArray> *m_out;
};

} // namespace

QVector<QByteArray> TProperty::userKeysWritten(int users)
{
    // Walked once for each count: every judge of a copy asks.
    static QMutex mutex;
    static QVector<QByteArray> kept[PROP_MAX_USER + 1];
    static bool walked[PROP_MAX_USER + 1] = {};
    const int n = bounded(users, PROP_MAX_USER);
    QMutexLocker lock(&mutex);
    if (!walked[n]) {
        KeyWalk w(&kept[n]);
        PropUser none;
        walkUsers(w, none, n, 0);
        walked[n] = true;
    }
    return kept[n];
}

// The parts of an account that the mark checks apart: its log-in, what it
// may do and see, and the rest.
int SettingsFile::accountPartOf(const char *key, int keyLen)
{
    if (keyLen < 3 || key[keyLen - 2] < '0' || key[keyLen - 2] > '9' || key[keyLen - 1] < '0' || key[keyLen - 1] > '9')
        return -1;
    // By the name's length first: every start sums USER's lines so.
    static const struct {
        const char *name;
        int len;
        int part;
    } parts[] = {
        {"id", 2, PartLogin},        {"pw", 2, PartLogin},          {"camlocal", 8, PartRights},
        {"camnet", 6, PartRights},   {"fp", 2, PartOther},          {"autolock", 8, PartOther},
        {"evtsensor", 9, PartOther}, {"evtmotion", 9, PartOther},   {"evttxtin", 8, PartOther},
    };
    const int n = keyLen - 2;
    for (const auto &p : parts) {
        if (n == p.len && memcmp(key, p.name, size_t(n)) == 0)
            return p.part;
    }
    for (const auto &right : s_rights) {
        if (n == right.nameLen && memcmp(key, right.name, size_t(n)) == 0)
            return PartRights;
    }
    return -1;
}

bool TProperty::userRightKey(const char *key, int len)
{
    for (const auto &right : s_rights) {
        if (len == right.nameLen + 2 && memcmp(key, right.name, size_t(right.nameLen)) == 0
            && key[len - 2] >= '0' && key[len - 2] <= '9' && key[len - 1] >= '0' && key[len - 1] <= '9')
            return true;
    }
    return false;
}

void TProperty::setDefaultUser()
{
    PropUser &p = m_user;
    memset(&p, 0, sizeof p);
    setAdmin(p.users[0]);

    const int oem = TDefault::currentOem();
    if (oem == 2 || oem == 4 || oem == 9) {
        const QByteArray pw = g_default->factoryPassword();
        for (int j = 0; j < PROP_MAX_USER; ++j) {
            UserRecord &u = p.users[j];
            Ini::copyText(u.pw, sizeof u.pw, pw);
            if (j > 0 && oem != 9)
                setNumberedId(u, j);
        }
    }

    for (UserRecord &u : p.users) {
        for (unsigned char *row : flagRows(u))
            memset(row, 1, PROP_MAX_CH);
        u.autolock = m_default.autolock;
    }
}

void TProperty::loadUser()
{
    setDefaultUser();
    const int users = bounded(m_devices.users, PROP_MAX_USER);
    const int cams = bounded(m_devices.videos, PROP_MAX_CH);
    IniWalk w(*this, false);
    walkUsers(w, m_user, users, cams);

    const bool oem4 = TDefault::currentOem() == 4;
    for (int j = 0; j < users; ++j) {
        UserRecord &u = m_user.users[j];
        if (oem4 && u.id[0] == '\0')
            setNumberedId(u, j);
    }
    if (users > 0) {
        // The administrator may always do everything and see every camera.
        UserRecord &admin = m_user.users[0];
        setAdmin(admin);
        for (unsigned char *row : flagRows(admin))
            memset(row, 1, size_t(cams));
    }
}

void TProperty::saveUser()
{
    IniWalk w(*this, true);
    walkUsers(w, m_user, bounded(m_devices.users, PROP_MAX_USER), bounded(m_devices.videos, PROP_MAX_CH));
}

int TProperty::userKeyAccount(const QByteArray &key, bool fromFileOnly)
{
    // Every key is a name and the account's number in two digits.
    const int n = key.size();
    if (n < 3 || key.at(n - 1) < '0' || key.at(n - 1) > '9' || key.at(n - 2) < '0' || key.at(n - 2) > '9')
        return -1;
    const int account = (key.at(n - 2) - '0') * 10 + (key.at(n - 1) - '0');
    if (account >= PROP_MAX_USER)
        return -1;
    if (account == 0 && fromFileOnly) {
        const QByteArray name = key.left(n - 2);
        for (const char *k : s_adminFromFile) {
            if (name == k)
                return 0;
        }
        return -1;
    }
    return account;
}
