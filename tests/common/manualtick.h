#ifndef TESTS_MANUALTICK_H
#define TESTS_MANUALTICK_H

// The simulated clock ticks only when the test says so (DalSimTick) while
// this lives.  The test may set the clock where it needs it: the clock's
// distance from the host's, as it was, is put back however the test ends,
// and the automatic tick goes on from there.

#include <ctime>

#include "dal.h"
#include "dalsim_test.h"

class ManualTick
{
public:
    ManualTick() : m_ahead(DalSimClock() - int64_t(std::time(nullptr))) { DalSimSetManualTick(true); }
    ~ManualTick()
    {
        DalSysSetTime(int64_t(std::time(nullptr)) + m_ahead);
        DalSimSetManualTick(false);
    }
    ManualTick(const ManualTick &) = delete;
    ManualTick &operator=(const ManualTick &) = delete;

private:
    const int64_t m_ahead;
};

#endif
