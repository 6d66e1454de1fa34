#ifndef TDVRAPI_REMOTE_PACKET_H
#define TDVRAPI_REMOTE_PACKET_H

// The remote PC client's command packets: checking, decoding and answering.
//
// Everything that comes from the network is hostile.  handleRemotePacket
// reads only the bytes it was given, checks the declared payload length
// against them and against the record the command fills, checks every text
// for its terminator inside its field and every number against its range,
// and never writes past the reply buffer.  A bad packet changes nothing
// and is answered as the client expects of a command that does nothing:
// with nothing (length 0), a TEST with the word 0 (not run).
//
// The handler itself changes no settings: what a command changes is handed
// over as a RemoteChange to RemoteEnv::queue, which the device interface
// carries out in the GUI thread.  Plain C++ on the library's records, so
// that tests and the fuzzer run it without the rest of the recorder.

#include "dal.h"
#include "propgroups.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Remote {

// Commands.
enum {
    CmdRsCaps = 0x600,
    CmdRsStart = 0x601,
    CmdAppOk = 0x610,
    CmdAppCancel = 0x611,
    CmdAppApply = 0x612,
    CmdAppRun = 0x613,
    CmdAppInfo = 0x614,
    CmdAppTest = 0x615,
    CmdAppResult = 0x616,
    CmdLayoutGet = 0x620,
    CmdLayoutSet = 0x621,
    CmdColorGet = 0x700,
    CmdColorSet = 0x701,
    CmdColorApply = 0x702,
    CmdPanic = 0x708,
    CmdAlarmNames = 0x710,
    CmdWebCode = 0xff01,
    CmdNetwork = 0xff02
};

// Setup actions the commands carry.
enum {
    ActOsdAlpha = 38,
    ActColorApply = 39,
    ActColorBright = 40,
    ActColorContrast = 41,
    ActColorSaturation = 42,
    ActColorHue = 43,
    ActDispReso = 44,
    ActDispColor = 45,
    ActInfoCamera = 46,
    ActPrvApply = 47,
    ActAudioMon = 48,
    ActMotionArea = 49,
    ActMotionSens = 50,
    ActInfoMotion = 51,
    ActMotionView = 52,
    ActPtzDevice = 53,
    ActPtzTestUp = 54,
    ActPtzTestDown = 55,
    ActPtzTestLeft = 56,
    ActPtzTestRight = 57,
    ActInfoPos = 59,
    ActInfoDhcp = 60,
    ActTestUpnp = 61,
    ActInfoUpnp = 62,
    ActTestDdns = 63,
    ActInfoDdns = 64,
    ActTestEmail = 65,
    ActInfoStatus = 66,
    ActTestNtp = 67,
    ActInfoStrg = 69,
    ActCheckStrg = 71,
    ActInfoSmart = 72,
    PageColor = 8
};

enum {
    ReplyMax = int(sizeof(((NetReply *)nullptr)->buf)),
    MaxPathText = 256,       // longest file-name text a command may carry
    MaxNetworkText = 512     // longest network-assignment text
};

// The upload folder (a unit path): the only place a client's file may be.
extern const char UploadDir[];

// What a command changes, carried out in the GUI thread.
struct RemoteChange {
    enum Kind {
        Reload = 1,    // name: the uploaded settings file; type: 1 OK or the page id
        Cancel,        // the remote setup's Cancel
        Run,           // type action, val1, val2; record into group (-1 none)
        Test,          // type test, val1, val2; record into group (-1 none)
        ColorSet,      // val1 camera; record: one PropColorItem
        ColorRevert,   // the edit copy's colours back from the working copy
        ColorApply,    // the COLOR page applied
        Layout,        // val1 layout, val2 page
        Network,       // the network assignment below
        Panic          // val1: panic recording on or off
    };
    int kind = 0;
    int type = 0;
    int val1 = 0;
    int val2 = 0;
    int group = -1;                  // IDX_PROP_* of record
    std::vector<unsigned char> record;
    std::string name;
    // Network assignment: DHCP, the four addresses as dotted text, ports.
    int dhcp = 0;
    std::string addr[4];             // ip, mask, gateway, dns
    int port = 0;
    int webPort = 0;
};

// What the handler reads of the unit, and where its changes go.
class RemoteEnv
{
public:
    virtual ~RemoteEnv() = default;
    virtual void log(const char *text) = 0;
    // Cameras (DEVICES videos) and relays (alarmouts - 3), each 0..16.
    virtual int cameras() = 0;
    virtual int relays() = 0;
    virtual std::string model() = 0;
    // The COLOR and MOTION groups of the edit copy, ALARM of the working
    // copy, the factory defaults.
    virtual void colorEdit(PropColor *out) = 0;
    virtual void motionEdit(PropMotion *out) = 0;
    virtual void alarmWork(PropAlarm *out) = 0;
    virtual void defaults(PropDefault *out) = 0;
    // A network test runs (m_nTest); a remote one starts: its result queue
    // emptied and marked remote.
    virtual bool testRunning() = 0;
    virtual void startRemoteTest() = 0;
    // The oldest queued result: 1 with its text, 0 when the queue is empty
    // while a remote test is marked, -1 otherwise.
    virtual int takeResult(std::string *text) = 0;
    virtual void layout(int *lay, int *page) = 0;
    // Layout id lay is one of the unit's and page one of its pages.
    virtual bool layoutValid(int lay, int page) = 0;
    // The host-order record behind INFO type `type` (after its refresh),
    // at most `size` bytes: the bytes written, -1 for another type.
    virtual int infoBlock(int type, unsigned char *out, int size) = 0;
    virtual std::string webCode() = 0;
    // A regular file (no link) of that name lies in the upload folder.
    virtual bool uploadedFile(const std::string &name) = 0;
    virtual void queue(const RemoteChange &change) = 0;
    // The APPLY command's wait for the apply it asked for.
    virtual void waitApply() = 0;
};

// One packet: header (NetPacket) and payload, `size` bytes as received.
// 0 handled (or ignored as the protocol wants), -1 rejected as bad.
int handleRemotePacket(const unsigned char *bytes, size_t size, NetReply *reply, RemoteEnv &env);

// The bare file name a client's path text names inside the upload folder
// ("name" or "<UploadDir>/name"); empty when it names anything else.
std::string uploadName(const std::string &path);

// Size of the INFO block of a type; 0 for a type without one.
int infoSize(int type);

} // namespace Remote

#endif
