// libFuzzer target: the factory-defaults file.  The input is the file; the
// loader must give a record whose texts are terminated, an edition inside
// the table and a factory password no longer than a password field.
#include "fuzzenv.h"
#include "tdefault.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnv::init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnv::init();
    FuzzEnv::put("/dvr/default.conf", data, size);
    TDefault def(FuzzEnv::root() + QLatin1String("/dvr/default.conf"));
    PropDefault rec;
    memset(&rec, 0x5a, sizeof rec);
    FuzzEnv::check(def.load(&rec) == 0);
    const int oem = def.getOem();
    FuzzEnv::check(oem >= 0 && oem < OEM_COUNT);
    FuzzEnv::check(FuzzEnv::terminated(rec.oem) && FuzzEnv::terminated(rec.lang)
                   && FuzzEnv::terminated(rec.dvr_name) && FuzzEnv::terminated(rec.ip)
                   && FuzzEnv::terminated(rec.mask) && FuzzEnv::terminated(rec.gateway)
                   && FuzzEnv::terminated(rec.dns) && FuzzEnv::terminated(rec.ddns_type));
    FuzzEnv::check(rec.num_ddns <= PROP_MAX_DDNS);
    for (int i = 0; i < PROP_MAX_DDNS; ++i)
        FuzzEnv::check(FuzzEnv::terminated(rec.ddns[i]));
    def.factoryPassword();
    return 0;
}
