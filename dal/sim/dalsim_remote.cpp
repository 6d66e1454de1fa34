// Simulated device library: the remote PC client as the library's network
// server sees it.  A test or scenario hands over packets and uploads; they
// reach the application through the network callback like a real client's.
#include "dalsim_core.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>

using namespace dalsim;

namespace {

std::string uploadDir()
{
    const char *root = std::getenv("DVR_ROOT");
    std::string dir = root ? root : "";
    while (!dir.empty() && dir.back() == '/')
        dir.pop_back();
    return dir + DAL_NET_UPLOAD_DIR;
}

void makeDirs(const std::string &path)
{
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/')
            ::mkdir(path.substr(0, i).c_str(), 0755);
    }
}

} // namespace

int DalSimNetSend(const void *bytes, int size, NetReply *reply)
{
    if (size < 0 || (size > 0 && !bytes))
        return -1;
    DalNetCb f;
    void *c;
    {
        std::lock_guard<std::mutex> g(sim().qm);
        if (sim().halted)
            return -1;
    }
    {
        std::lock_guard<std::mutex> g(sim().m);
        f = sim().cb.net;
        c = sim().cb.netCtx;
    }
    if (!f)
        return -1;
    J("size:%d reply:%d", size, reply != nullptr);
    // The packet in a buffer of exactly its size: a handler that reads
    // past it is caught by the address sanitizer.
    std::unique_ptr<unsigned char[]> copy(new unsigned char[size > 0 ? size : 1]);
    if (size > 0)
        memcpy(copy.get(), bytes, size_t(size));
    return f(c, CBT_NET_PACKET, copy.get(), reply, size);
}

void DalSimNetUpload(const char *name, const std::string &data, const char *version, int valid,
                     int reportedSize)
{
    const std::string dir = uploadDir();
    makeDirs(dir);
    const std::string file = std::string(DAL_NET_UPLOAD_DIR "/") + (name ? name : "");
    if (FILE *fp = std::fopen((dir + "/" + (name ? name : "")).c_str(), "wb")) {
        std::fwrite(data.data(), 1, data.size(), fp);
        std::fclose(fp);
    }
    char report[512];
    std::snprintf(report, sizeof report, "fname:%s size:%d ver:%s", file.c_str(),
                  reportedSize < 0 ? int(data.size()) : reportedSize, version ? version : "");
    DalSimNetEvent(CBT_NET_FU_START, nullptr, 0);
    DalSimNetEvent(CBT_NET_FU_END, report, valid);
}
