// libFuzzer target: the quick-options file.  The input is the file; after
// loading, saving and loading again the record must be the same, and the
// standard text terminated.
#include "fuzzenv.h"
#include "tquickopt.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnv::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnv::init();
    FuzzEnv::put("/dvr/quickOpt.conf", data, size);
    const QString path = FuzzEnv::root() + QLatin1String("/dvr/quickOpt.conf");
    int orders[16];
    int alive, diff;
    bool pal;
    {
        TQuickOpt q(path);
        q.load();
        q.getOrders(orders);
        alive = q.getTimeAlive();
        diff = q.getTimeDiffMilli();
        pal = q.isPal();
        FuzzEnv::check(q.save());
    }
    TQuickOpt again(path);
    again.load();
    int orders2[16];
    again.getOrders(orders2);
    FuzzEnv::check(memcmp(orders, orders2, sizeof orders) == 0);
    FuzzEnv::check(again.getTimeAlive() == alive && again.getTimeDiffMilli() == diff
                   && again.isPal() == pal);
    return 0;
}
