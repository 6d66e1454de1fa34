// Simulated device library: the board's own events at plausible moments.
// Run once per clock tick on the event thread; each event goes through the
// queue like an injected one, so it reaches the callbacks on that thread.
//
//   - the last camera loses its signal for 15 s, two minutes apart (first
//     after 30 s);
//   - a camera whose test picture's bar crosses its motion area reports
//     motion (dalsim_motion.cpp);
//   - a POS input mapped to a camera (DalPosSet) sends a receipt line every
//     20 s;
//   - the disk temperatures are reported every 5 minutes;
//   - network-service results arrive a few seconds after their request.
#include "dalsim_core.h"

using namespace dalsim;

namespace {

const int kLossFirst = 30;
const int kLossPeriod = 120;
const int kLossLength = 15;
const int kPosPeriod = 20;
const int kSmartPeriod = 300;

const char *const kItems[] = {"COFFEE", "BAGEL", "WATER", "SANDWICH", "MUFFIN"};

} // namespace

namespace dalsim {

void eventSourcesTick(bool manual)
{
    struct Todo {
        int lossCam = -1, lossState = 0;
        int posCam = -1;
        std::string posLine;
        bool smart = false;
        std::vector<Device::LaterNese> nese;
    } todo;

    {
        std::lock_guard<std::mutex> g(sim().m);
        Device &d = sim().dev;
        if (!d.started)
            return;
        const int64_t t = ++d.sourceTicks;

        // Results on their way arrive whatever the sources' switch says.
        for (auto it = d.laterNese.begin(); it != d.laterNese.end();) {
            if (it->due <= t) {
                if (it->clockInfo)
                    it->info0 = (int)d.simTime;
                todo.nese.push_back(*it);
                it = d.laterNese.erase(it);
            } else {
                ++it;
            }
        }

        if (!manual || d.sourcesManual) {
            const int cams = sim().prof.cameras;
            if (d.lostCam >= 0) {
                if (--d.lostLeft <= 0) {
                    todo.lossCam = d.lostCam;
                    todo.lossState = 0;
                    d.noVideo[d.lostCam] = 0;
                    d.lostCam = -1;
                }
            } else if (t >= kLossFirst && (t - kLossFirst) % kLossPeriod == 0 && cams > 0) {
                const int cam = cams - 1;
                if (cam < (int)d.noVideo.size() && !d.noVideo[cam]) {
                    d.noVideo[cam] = 1;
                    d.lostCam = cam;
                    d.lostLeft = kLossLength;
                    todo.lossCam = cam;
                    todo.lossState = 1;
                }
            }

            if (t % kPosPeriod == 0) {
                for (int cam : d.posCam) {
                    if (cam >= 0 && cam < cams) {
                        const int n = d.posSerial++;
                        todo.posCam = cam;
                        todo.posLine = fmt("%04d %-10s 1 x %d.%02d", n + 1,
                                           kItems[n % (sizeof kItems / sizeof kItems[0])],
                                           1 + n % 7, (n * 25) % 100);
                        break;
                    }
                }
            }

            todo.smart = t % kSmartPeriod == 0 && sim().prof.disks > 0;
        }
    }

    for (const auto &n : todo.nese)
        sim().postNese(n.type, n.info0, n.state, true);
    if (todo.lossCam >= 0)
        sim().postVin(CBT_VIN_VL, todo.lossCam, 0, todo.lossState, {});
    if (todo.posCam >= 0) {
        const int cam = todo.posCam;
        const std::string line = todo.posLine;
        sim().post([cam, line] {
            DalPosCb f; void *c;
            { std::lock_guard<std::mutex> g(sim().m); f = sim().cb.pos; c = sim().cb.posCtx; }
            std::vector<char> buf(line.begin(), line.end());
            buf.push_back('\0');
            if (f) f(c, CBT_POS_TEXTIN, cam, 1, buf.data());
        });
    }
    if (todo.smart)
        sim().postEnc(CBT_ENC_SMART_TEMP, 0, 0, std::string(), false);
}

void postNeseLater(int type, int info0, const std::string &state, int delay, bool clockInfo)
{
    std::lock_guard<std::mutex> g(sim().m);
    Device &d = sim().dev;
    d.laterNese.push_back(
        Device::LaterNese{d.sourceTicks + (delay < 1 ? 1 : delay), type, info0, state, clockInfo});
}

} // namespace dalsim

void DalSimEventSources(bool on)
{
    std::lock_guard<std::mutex> g(sim().m);
    sim().dev.sourcesManual = on;
}

int DalSimPendingNese()
{
    std::lock_guard<std::mutex> g(sim().m);
    return (int)sim().dev.laterNese.size();
}
