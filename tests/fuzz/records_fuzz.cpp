// libFuzzer target: the records and texts that cross from the search window
// and the setup menu to the main window and the device interface.  The first
// byte picks the record:
//  0: a search query (208 bytes) run as the query thread runs it: open the
//     database it names, load the month, a day and a ten-minute slot, over
//     a generated recording history;
//  1: a file name of the setup menu (upgrade, export, import) as UTF-8:
//     the firmware-version parser and the name checks.
#include "fileops.h"
#include "fuzzenv.h"
#include "searchquery.h"
#include "tconfig.h"
#include "tdvrapi.h"
#include "dalsim_test.h"

#include <QCoreApplication>

namespace {

std::unique_ptr<TConfig> s_config;

void runQuery(const uint8_t *data, size_t size)
{
    SearchQuery q;
    memset(&q, 0, sizeof q);
    memcpy(&q, data, qMin(size, sizeof q));
    if (g_api.readyFordb(&q) && g_api.loadMonth()) {
        if (g_api.loadDay(q.day, q.dayidx, q.page, q.chkday))
            g_api.loadDaytimeSec(q.hour, q.min);
    }
    g_api.closeDb();
}

void runName(const uint8_t *data, size_t size)
{
    const QByteArray raw(reinterpret_cast<const char *>(data), int(size));
    const QByteArray bytes = raw.left(raw.indexOf('\0') < 0 ? raw.size() : raw.indexOf('\0'));
    // The version goes into the buffer terminated, or the buffer is kept
    // whole when the name holds none.
    auto parsed = [&](char *out, int n) {
        memset(out, 0x5a, size_t(n));
        TDVRAPI::parseFwrName(bytes.constData(), out, n);
        bool kept = true;
        for (int i = 0; i < n; ++i)
            kept = kept && out[i] == 0x5a;
        return kept || memchr(out, 0, size_t(n)) != nullptr;
    };
    char version[256];
    FuzzEnv::check(parsed(version, int(sizeof version)));
    char small[8];
    FuzzEnv::check(parsed(small, int(sizeof small)));

    const QString name = QString::fromUtf8(bytes);
    if (FileOps::isSafeName(name)) {
        FuzzEnv::check(!name.contains(QLatin1Char('/')) && name != QLatin1String("..")
                       && name != QLatin1String(".") && !name.isEmpty());
        for (QChar c : name)
            FuzzEnv::check(c.unicode() >= 0x20 && c.unicode() != 0x7f);
    }
    const QString uploaded = QStringLiteral(DAL_NET_UPLOAD_DIR "/") + name;
    if (TConfig::isUploadedFile(uploaded))
        FuzzEnv::check(FileOps::isSafeName(name));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnv::init();
    static int argc = 1;
    static char arg0[] = "records_fuzz";
    static char *argv[] = {arg0, nullptr};
    new QCoreApplication(argc, argv);
    DalSimReset();
    PropDevices dev;
    memset(&dev, 0, sizeof dev);
    qstrncpy(dev.model, "DVR-1600HD", sizeof dev.model);
    dev.videos = 16;
    dev.users = 16;
    s_config.reset(new TConfig(QStringLiteral("/dvr/DVR-1600HD.conf"), &dev, nullptr));
    g_config = s_config.get();
    g_api.initApi();
    DalSimHistory h;
    h.days = 40;
    h.repeatDay = 10;
    h.eventsPerDay = 60;
    DalSimRecDbGenerate(h);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    switch (data[0] % 2) {
    case 0:
        runQuery(data + 1, size - 1);
        break;
    default:
        runName(data + 1, size - 1);
        break;
    }
    return 0;
}
