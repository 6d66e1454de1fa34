#ifndef CONFIGFIXTURE_H
#define CONFIGFIXTURE_H

#include "edition.h"
#include "inifile.h"
#include "sandbox.h"
#include "tconfig.h"
#include "tdefault.h"
#include "unitdevices.h"
#include "unitpath.h"

#include <QtTest>

#include <cstring>
#include <memory>
#include <sys/stat.h>

// A unit root with factory defaults of one edition and the configuration
// model of a 16-camera recorder on "/dvr/DVR-1600HD.conf".
class ConfigFixture
{
public:
    static constexpr const char *kFlash = "/dvr/DVR-1600HD.conf";
    static constexpr const char *kWork = "/tmp/DVR-1600HD.conf";

    explicit ConfigFixture(const char *oem = "z8")
    {
        setEdition(oem);
    }
    ~ConfigFixture()
    {
        g_config = nullptr;
        g_default = nullptr;
    }

    static PropDevices devices16() { return unitDevices16(); }

    // g_default names the edition with code `oem`.
    void setEdition(const char *oem)
    {
        loadEdition(m_default, &m_defaults, oem, "num_ddns=2\nddns0=DynDNS\nddns1=NO-IP\n");
    }

    // A fresh model as the start-up builds it; with `withDevices` false the
    // working file is left exactly as it was copied.
    TConfig *start(bool withDevices = true)
    {
        m_config.reset();
        const PropDevices dev = devices16();
        m_config.reset(new TConfig(QString::fromLatin1(kFlash), withDevices ? &dev : nullptr, &m_defaults));
        g_config = m_config.get();
        return g_config;
    }
    TConfig *config() { return m_config.get(); }
    void stop()
    {
        m_config.reset();
        g_config = nullptr;
    }

    QString path(const char *unit) const { return unitPath(unit); }

private:
    Sandbox m_box;
    std::unique_ptr<TDefault> m_default;
    PropDefault m_defaults{};
    std::unique_ptr<TConfig> m_config;
};

// The model as the start-up makes it: built, then every group saved.
inline TConfig *boot(ConfigFixture &fx)
{
    TConfig *c = fx.start();
    c->save(IDX_PROP_ALL);
    return c;
}

// A file's permission bits, -1 when it cannot be asked.
inline int fileMode(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

template <typename T>
T *editGroup(int idx) { return static_cast<T *>(g_config->getgroup(idx, 0)); }
template <typename T>
T *workGroup(int idx) { return static_cast<T *>(g_config->getgroup(idx, 1)); }

// The working copy's TIMEZONE with three zones, as the device reports them
// (names the writer quotes), saved.
inline void saveTimeZones()
{
    PropTimeZone *zones = workGroup<PropTimeZone>(IDX_PROP_TIMEZONE);
    const char *const local[] = {"(GMT) London, Lisbon", "(GMT+01:00) Amsterdam, Berlin", "(GMT+09:00) Seoul"};
    zones->cnt = 3;
    for (int i = 0; i < zones->cnt; ++i)
        qstrncpy(zones->zones[i].local, local[i], sizeof zones->zones[i].local);
    g_config->save(IDX_PROP_TIMEZONE);
}

#endif
