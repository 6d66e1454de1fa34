/*
 * Answers the packet handler's questions about the unit from public fields that a test can set
 * before it sends a packet, and only lists or counts the requests that would alter a unit.
 * Starting a test empties the waiting results and marks a test, and that mark decides what a later
 * request for a result returns once the list is empty. Nothing resets the counters or the change
 * list, so a check for an untouched unit needs a fresh object.
 */
#ifndef FAKEENV_H
#define FAKEENV_H

// A unit for the remote-client packet handler alone: 4 cameras, 4 relays,
// one test result queued, two layouts.  Records what the handler changes
// and which of the unit's state it asked for.
#include "tdvrapi-remote-packet.h"

#include <cstring>
#include <string>
#include <vector>

class FakeEnv : public Remote::RemoteEnv
{
public:
    FakeEnv()
    {
        memset(&color, 0, sizeof color);
        // Four different values, so that a reply which mixes up their order cannot match the
        // expected bytes.
        for (PropColorItem &it : color.data)
            it = PropColorItem{50, 51, 52, 53};
        memset(&motion, 0, sizeof motion);
        motion.md_row = 18;
        motion.md_col = 22;
        memset(&alarm, 0, sizeof alarm);
        const char *names[4] = {"Door", "Gate", "", "Siren relay"};
        // The memset above leaves the last byte of each name zero, which strncpy with size - 1
        // never overwrites. The third relay has an empty name on purpose.
        for (int i = 0; i < 4; ++i)
            strncpy(alarm.outputs[i].name, names[i], sizeof alarm.outputs[i].name - 1);
        memset(&def, 0, sizeof def);
        def.port_min = 1024;
        def.port_max = 30000;
        def.port_def = 9010;
        def.port_web = 80;
        results = {"DDNS OK"};
    }

    void log(const char *) override {}
    int cameras() override { return cams; }
    int relays() override { return relayCount; }
    std::string model() override { return modelText; }
    void colorEdit(PropColor *out) override { *out = color; }
    void motionEdit(PropMotion *out) override { *out = motion; }
    void alarmWork(PropAlarm *out) override { *out = alarm; }
    void defaults(PropDefault *out) override { *out = def; }
    bool testRunning() override { return testBusy; }
    void startRemoteTest() override
    {
        ++testsStarted;
        remoteTest = true;
        results.clear();
    }
    int takeResult(std::string *text) override
    {
        ++resultsTaken;
        if (!results.empty()) {
            *text = results.front();
            results.erase(results.begin());
            return 1;
        }
        // 0 means a test is marked but has no text yet, -1 that none is marked. A queued text is
        // handed out before the mark is looked at.
        return remoteTest ? 0 : -1;
    }
    void layout(int *lay, int *page) override
    {
        *lay = 4;
        *page = 1;
    }
    bool layoutValid(int lay, int page) override
    {
        return (lay == 4 && page >= 0 && page < 4) || (lay == 16 && page == 0);
    }
    int infoBlock(int type, unsigned char *out, int size) override
    {
        ++infoAsked;
        const int n = Remote::infoSize(type);
        if (n <= 0 || n > size)
            return -1;
        // Each byte tells its own offset modulo 256, so moved or swapped bytes show: offset 300
        // holds 44.
        for (int i = 0; i < n; ++i)
            out[i] = (unsigned char)(i & 0xff);
        return n;
    }
    std::string webCode() override { return ""; }
    bool uploadedFile(const std::string &name) override
    {
        for (const std::string &f : uploads) {
            if (f == name)
                return true;
        }
        return false;
    }
    void queue(const Remote::RemoteChange &c) override { changes.push_back(c); }
    void waitApply() override { ++waits; }

    // Nothing of the unit was changed or started.
    bool untouched() const { return changes.empty() && testsStarted == 0 && waits == 0; }

    int cams = 4;
    int relayCount = 4;
    std::string modelText = "DVR-400";
    PropColor color;
    PropMotion motion;
    PropAlarm alarm;
    PropDefault def;
    bool testBusy = false;
    bool remoteTest = false;
    std::vector<std::string> results;
    std::vector<std::string> uploads = {"remote.conf"};
    std::vector<Remote::RemoteChange> changes;
    int testsStarted = 0;
    int resultsTaken = 0;
    int infoAsked = 0;
    int waits = 0;
};

#endif
