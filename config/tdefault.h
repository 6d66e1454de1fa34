#ifndef TDEFAULT_H
#define TDEFAULT_H

// The factory defaults of the unit ("/dvr/default.conf", INI group DEFAULT)
// and the edition they name.  Read once at start-up; afterwards the record
// and the edition index do not change.

#include "propgroups.h"

#include <QSettings>
#include <QString>

// Built-in values of this build, used where the factory-defaults file
// leaves a key out.
namespace Builtin {
constexpr const char DnsServer[] = "8.8.8.8";            // a public resolver
constexpr const char NtpServer[] = "pool.ntp.org";       // the public NTP pool
constexpr const char NtpServerOem4[] = "europe.pool.ntp.org"; // edition 4's regional pool
// Factory password of the user accounts (key factory_pw): editions 2 and 4,
// and edition 9.
constexpr const char FactoryPwOem2And4[] = "29384756";
constexpr const char FactoryPwOem9[] = "470258";
// The hidden service codes typed on the configuration page (keys
// svc_board_test, svc_del_config, svc_del_log, svc_format).
constexpr const char SvcBoardTest[] = "58130742";
constexpr const char SvcDelConfig[] = "92465103";
constexpr const char SvcDelLog[] = "64209871";
constexpr const char SvcFormat[] = "31879214";
}

enum { OEM_COUNT = 17 };

class TDefault : public QSettings
{
    Q_OBJECT
public:
    // `path` is a real path (through unitPath()).  Nothing is read yet.
    explicit TDefault(const QString &path);
    ~TDefault() override;

    // Built-in values, then the file's DEFAULT group; copies the record to
    // `out` and maps the edition.  Always 0.
    int load(PropDefault *out);
    int getOem() const;
    // The running edition: that of g_default, 0 (the standard edition)
    // before the factory defaults exist.
    static int currentOem();
    // The name the device library knows edition oem by; null for the
    // editions that hand it none.
    static const char *dalName(int oem);
    // The edition's factory password of the user accounts: the key
    // factory_pw of the DEFAULT group, else the edition's built-in one
    // (empty for editions without one).  Read by load().
    QByteArray factoryPassword() const;
    // The hidden service code of service function fn (0 board test at the
    // next start, 1 delete the settings, 2 delete the system log, 3 format
    // every disk): the DEFAULT group's key, else the built-in code.  Empty
    // for other fn.  Read by load().
    QByteArray serviceCode(int fn) const;
    // 0 when the edition code is one of the 17, else -1 (index unchanged).
    int mapOem();

    // Writes the keys of a defaults record into the current INI group,
    // leaving out what the loader's fallbacks give back by themselves.
    // Settings: QSettings or the settings store TProperty.
    template <class Settings>
    static void saveGroup(Settings &s, const PropDefault &rec);

private:
    PropDefault m_def;
    int m_oem;
    QByteArray m_factoryPw;
    QByteArray m_svcCodes[4];
};

// The built-in factory values, every other byte zero.
void initDefaults(PropDefault *rec);

// Created by main before anything else; null until then.
extern TDefault *g_default;

#endif
