// libFuzzer target: the remote client's packet handler on arbitrary bytes.
// The input is the packet as received (header, then payload).  Beside the
// sanitizers' own checks it stops on a reply longer than its buffer, a
// refusal that answered more than a refusal does (nothing; the word 0 for
// a TEST) or left a change behind, and a queued change whose record
// does not fit its settings group or whose file lies outside the upload
// folder.
#include "../remote_packet/fakeenv.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

size_t groupSize(int group)
{
    switch (group) {
    case -1: return 0;
    case IDX_PROP_COLOR: return sizeof(PropColor);
    case IDX_PROP_PRIVATE: return sizeof(PropPrivate);
    case IDX_PROP_AUDIO: return sizeof(PropAudio);
    case IDX_PROP_MOTION: return sizeof(PropMotion);
    case IDX_PROP_PTZ: return sizeof(PropPtz);
    case IDX_PROP_NETPORT: return sizeof(PropNetPort);
    case IDX_PROP_NETDDNS: return sizeof(PropNetDdns);
    case IDX_PROP_NETEMAIL: return sizeof(PropNetEmail);
    case IDX_PROP_DATETIME: return sizeof(PropDateTime);
    default: return size_t(-1);
    }
}

void check(bool ok)
{
    if (!ok)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The bytes in a buffer of exactly their size.
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[size ? size : 1]);
    if (size)
        memcpy(bytes.get(), data, size);

    FakeEnv env;
    NetReply *reply = new NetReply;
    memset(reply, 0x5a, sizeof *reply);
    const int result = Remote::handleRemotePacket(bytes.get(), size, reply, env);
    check(reply->len >= 0 && reply->len <= Remote::ReplyMax);
    if (result < 0) {
        bool test = false;
        if (size >= sizeof(NetPacket)) {
            NetPacket hdr;
            memcpy(&hdr, data, sizeof hdr);
            test = hdr.cmd == Remote::CmdAppTest;
        }
        static const char zero[4] = {0, 0, 0, 0};
        check(env.untouched() && reply->len == (test ? 4 : 0) && memcmp(reply->buf, zero, size_t(reply->len)) == 0);
    }
    for (const Remote::RemoteChange &c : env.changes) {
        if (c.group >= 0 || !c.record.empty())
            check(c.kind == Remote::RemoteChange::ColorSet ? c.record.size() == sizeof(PropColorItem)
                                                           : c.record.size() == groupSize(c.group));
        if (c.kind == Remote::RemoteChange::Reload)
            check(c.name == "remote.conf");
        if (c.kind == Remote::RemoteChange::Network)
            for (const std::string &a : c.addr)
                check(a.size() < 32);
    }
    delete reply;

    // The same packet without a reply record.
    FakeEnv quiet;
    if (Remote::handleRemotePacket(bytes.get(), size, nullptr, quiet) < 0)
        check(quiet.untouched());
    return 0;
}
