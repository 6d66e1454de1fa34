// The remote client's packet handler on its own, built with the address
// sanitizer: every packet sits in a buffer of exactly its size, so a read
// past what was received stops the program.  Short, oversized and
// out-of-range packets of every command change nothing and answer nothing
// (a TEST answers 0, as one that is not run does); good packets give the
// documented answers.
#include "fakeenv.h"
#include "../common/netword.h"

#include <QtTest>

#include <climits>
#include <functional>
#include <memory>
#include <vector>
#include "testmain.h"

namespace {

// Joins the numbers as four-byte words, so number i starts at byte 4 * i. A packet's fields can
// then be cut or replaced by offset.
QByteArray words(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b += word(v);
    return b;
}

// QByteArray does not count the terminator of a C string in its size, so it is added here as a
// real payload byte. Rows that need an unterminated text pass the literal without this function.
QByteArray text(const char *s)
{
    return QByteArray(s) + '\0';
}

// Header (declared length `declared`, the payload's own size when -1) and
// payload.
QByteArray packet(int cmd, const QByteArray &payload, int declared = -1)
{
    // The header is copied as it lies in memory, in the machine's own byte order, while the
    // payload numbers go through word().
    NetPacket h;
    h.reserved = 0;
    h.cmd = uint16_t(cmd);
    h.len = declared < 0 ? payload.size() : declared;
    // -1 already stands for the payload's own size, so -2 is the value that asks for a negative
    // length. It first takes the branch above, giving the payload size, and is then replaced by -1
    // here.
    if (declared == -2)
        h.len = -1;
    return QByteArray(reinterpret_cast<const char *>(&h), int(sizeof h)) + payload;
}

// Runs the handler on an exact-size copy of the bytes.
int send(const QByteArray &bytes, NetReply *reply, FakeEnv &env)
{
    // An empty packet still gets one byte of storage, but the handler is told a length of 0. For
    // other packets the block ends with the last received byte, where the sanitizer notices a read
    // beyond it.
    std::unique_ptr<unsigned char[]> buf(new unsigned char[bytes.size() ? bytes.size() : 1]);
    memcpy(buf.get(), bytes.constData(), size_t(bytes.size()));
    return Remote::handleRemotePacket(buf.get(), size_t(bytes.size()), reply, env);
}

QByteArray replyBytes(const NetReply &r)
{
    // The length comes from the handler under test, so it is bounded before it is used: a negative
    // one gives an empty array, and one beyond the buffer gives the whole buffer instead of a read
    // past it.
    return QByteArray(r.buf, qBound(0, int(r.len), int(sizeof r.buf)));
}

// What a refused packet answers: the word 0 for a TEST, else nothing.
QByteArray refusal(const QByteArray &bytes)
{
    // Bytes too few for a header carry no command, so nothing is expected for them. Otherwise the
    // command is read back in the same byte order packet() wrote it, whatever length the header
    // declares.
    NetPacket h;
    if (bytes.size() < int(sizeof h))
        return QByteArray();
    memcpy(&h, bytes.constData(), sizeof h);
    return h.cmd == Remote::CmdAppTest ? word(0) : QByteArray();
}

QByteArray colorRecord(int value)
{
    // 64 bytes is the exact size of the record; the bad packets try it with 63 and 65. One value
    // fills it all, so a single out-of-range number makes every entry out of range.
    return QByteArray(64, char(value));
}

QByteArray motionRecord(int rows, int cols, int sens, unsigned mask0, int maskRow = 0)
{
    // Two words for the grid, then for each channel a sensitivity word and 32 row masks, whatever
    // the number of rows in use. A single mask is set, in row maskRow, the same for each channel,
    // so a test can place one bit just inside or just outside the grid.
    QByteArray b = words({rows, cols});
    for (int ch = 0; ch < PROP_MAX_CH; ++ch) {
        b += word(sens);
        for (int r = 0; r < 32; ++r)
            b += word(r == maskRow ? int(mask0) : 0);
    }
    return b;
}

QByteArray ptzRecord(const QByteArray &driver, int addr, int baud)
{
    // 40 bytes a channel: a driver name of 32, then address and baud rate. The true argument also
    // cuts longer names, which keeps the offsets fixed. A name of exactly 32 characters fills its
    // field and leaves no terminator, as one of the bad packets needs.
    QByteArray b;
    for (int ch = 0; ch < PROP_MAX_CH; ++ch)
        b += driver.leftJustified(32, '\0', true) + word(addr) + word(baud);
    return b;
}

// The server port is stored in the client's own byte order.
QByteArray ddnsRecord(bool terminated, int dur = 3, int serverPort = 0)
{
    // The interval lies at byte 16 and the server port at 120. Without termination bytes 20 to 119
    // are all 'x'; with the default port of 0 the next byte is zero, so a search for the end that
    // leaves the text area would wrongly find one there.
    QByteArray b(420, '\0');
    memcpy(b.data(), "dyndns", 6);
    b.replace(16, 4, word(dur));
    b.replace(120, 4, QByteArray(reinterpret_cast<const char *>(&serverPort), 4));
    if (!terminated)
        b.replace(20, 100, QByteArray(100, 'x'));
    return b;
}

// The first three bytes are the on, authentication and SSL flags.
QByteArray emailRecord(int port, int dur, const QByteArray &flags = QByteArray(3, '\0'))
{
    // The server name starts at byte 4 and is 16 characters long, so the zero at byte 20 ends it.
    // Port and interval are words at 324 and 328. The replacements are as long as what they
    // replace, which keeps the record at 444 bytes.
    QByteArray b(444, '\0');
    b.replace(0, flags.size(), flags);
    memcpy(b.data() + 4, "smtp.example.net", 16);
    b.replace(324, 4, word(port));
    b.replace(328, 4, word(dur));
    return b;
}

QByteArray ntpRecord(int dst, bool terminated, int check = 1, int diff = 0)
{
    // Two text areas of 64 bytes are followed by three words at 128, 132 and 136. The unterminated
    // form fills the second area to its last byte and leaves the first one valid.
    QByteArray b(140, '\0');
    memcpy(b.data(), "UTC", 3);
    if (!terminated)
        b.replace(64, 64, QByteArray(64, 'n'));
    b.replace(128, 12, words({dst, check, diff}));
    return b;
}

QByteArray audioRecord(int in0, int out)
{
    // One word for each channel and a last one for the output. Channels after the first get their
    // own index, so in0 is the one input that a test varies.
    QByteArray b = word(in0);
    for (int i = 1; i < PROP_MAX_CH; ++i)
        b += word(i);
    return b + word(out);
}

QByteArray run(int action, int val1, int val2, const QByteArray &data = QByteArray())
{
    // Three words, 12 bytes, come before the data. RUN and TEST packets share this form, with the
    // test type in the place of the action.
    return words({action, val1, val2}) + data;
}

// One number of a command with its range, and the packet that carries a
// value of it (every other number of the packet in range).
struct Scalar {
    QByteArray name;
    // Both ends belong to the range. scalarRange_data() also tries the numbers one step outside
    // it.
    int min;
    int max;
    std::function<QByteArray(int)> packet;
};

// Every number of the commands that has a range, on a 4-camera unit.
std::vector<Scalar> scalars()
{
    using P = std::function<QByteArray(int)>;
    // These two wrap a function that builds a payload into one that builds the whole packet. The
    // capture is by value because the returned function is called long after the parameter data is
    // gone.
    auto runs = [](P data) { return P([=](int v) { return packet(Remote::CmdAppRun, data(v)); }); };
    auto test = [](int type, P data) {
        return P([=](int v) { return packet(Remote::CmdAppTest, run(type, 0, 0, data(v))); });
    };
    // No port in here is 0, which is refused, so the flag word added behind is the one number that
    // can decide the outcome.
    const QByteArray upnpPorts = QByteArray::fromHex("2329232a232b0050");
    // The other numbers of each packet are kept valid, so a refusal must come from the number
    // under test. The limits depend on FakeEnv: cameras end at 3 because it has 4, and the motion
    // rows use its grid of 18 by 22. Similar fields can differ: a server port of 0 is accepted for
    // DDNS but not for e-mail, and monitor colours start at 0 while camera colours start at 1.
    std::vector<Scalar> out = {
        {"osd alpha", 1, 7, runs([](int v) { return run(38, v, 0); })},
        {"monitor brightness", 0, 100, runs([](int v) { return run(45, 0, v); })},
        {"monitor saturation", 0, 100, runs([](int v) { return run(45, 1, v); })},
        {"monitor hue", 0, 100, runs([](int v) { return run(45, 2, v); })},
        {"monitor contrast", 0, 100, runs([](int v) { return run(45, 3, v); })},
        {"privacy camera", -1, 3, runs([](int v) { return run(47, v, 0, QByteArray(1152, '\0')); })},
        {"audio monitor", 0, 1, runs([](int v) { return run(48, v, 0, audioRecord(0, 1)); })},
        {"audio input", -1, 15, runs([](int v) { return run(48, 1, 0, audioRecord(v, 1)); })},
        {"audio output", 0, 4, runs([](int v) { return run(48, 1, 0, audioRecord(0, v)); })},
        {"motion camera", -1, 3, runs([](int v) { return run(49, v, 0, motionRecord(18, 22, 1, 1)); })},
        {"motion sensitivity", 0, 2, runs([](int v) { return run(50, 0, 0, motionRecord(18, 22, v, 1)); })},
        {"motion view camera", -1, 3, runs([](int v) { return run(52, v, 0); })},
        {"ptz camera", -1, 3, runs([](int v) { return run(53, v, 0, ptzRecord("Pelco-D", 1, 2)); })},
        {"ptz address", 0, 255, runs([](int v) { return run(53, 0, 0, ptzRecord("Pelco-D", v, 2)); })},
        {"ptz baud rate", 0, 5, runs([](int v) { return run(53, 0, 0, ptzRecord("Pelco-D", 1, v)); })},
        {"ptz test key", 0, 1, runs([](int v) { return run(55, 0, v); })},
        {"upnp flag", 0, 1, test(61, [=](int v) { return upnpPorts + word(v); })},
        {"ddns interval", 0, 8, test(63, [](int v) { return ddnsRecord(true, v); })},
        {"ddns server port", 0, 65535, test(63, [](int v) { return ddnsRecord(true, 3, v); })},
        {"email port", 1, 65535, test(65, [](int v) { return emailRecord(v, 0); })},
        {"email interval", 0, 3, test(65, [](int v) { return emailRecord(25, v); })},
        {"ntp daylight saving", 0, 1, test(67, [](int v) { return ntpRecord(v, true); })},
        {"ntp interval", 0, 5, test(67, [](int v) { return ntpRecord(1, true, v); })},
        {"ntp clock correction", -86400, 86400, test(67, [](int v) { return ntpRecord(1, true, 1, v); })},
        {"layout page", 0, 3, [](int v) { return packet(Remote::CmdLayoutSet, words({4, v})); }},
        {"colour set camera", 0, 3, [](int v) { return packet(Remote::CmdColorSet, words({v, 50, 50, 50, 50})); }},
        {"panic", 0, 1, [](int v) { return packet(Remote::CmdPanic, word(v)); }},
    };
    // The camera colour previews and the colour set: the camera and each
    // whole colour word.
    static const char *const item[4] = {"brightness", "contrast", "saturation", "hue"};
    // k picks the preview action and the PTZ test action together: k = 0 gives 40, brightness, and
    // 54, while k = 3 gives 43, hue, and 57. The order of the item names must therefore follow the
    // action numbers.
    for (int k = 0; k < 4; ++k) {
        const int action = 40 + k;
        out.push_back({QByteArray("preview camera ") + item[k], 0, 3,
                       runs([=](int v) { return run(action, v, 50); })});
        out.push_back({QByteArray("preview ") + item[k], 1, 100,
                       runs([=](int v) { return run(action, 0, v); })});
        out.push_back({"ptz test " + QByteArray::number(54 + k) + " camera", 0, 3,
                       runs([=](int v) { return run(54 + k, v, 1); })});
        // Word 0 is the camera, so the colour words start at byte 4: k = 0 replaces bytes 4 to 7
        // and k = 3 bytes 16 to 19. The rest stays at camera 0 and value 50.
        out.push_back({QByteArray("colour set word ") + QByteArray::number(k + 1), 1, 100, [=](int v) {
                           QByteArray b = words({0, 50, 50, 50, 50});
                           b.replace(4 * (k + 1), 4, word(v));
                           return packet(Remote::CmdColorSet, b);
                       }});
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a _data partner once for each row the
// partner adds. Every FakeEnv is local to a test function, so no test depends on what an earlier
// one left behind.
class TestRemotePacket : public QObject
{
    Q_OBJECT

private slots:
    void badPacketChangesNothing_data();
    void badPacketChangesNothing();
    void scalarRange_data();
    void scalarRange();
    void goodPacket_data();
    void goodPacket();
    void noReplyRecord();
    void infoBlocksAreBigEndian();
    void testBusyAndResults();
    void resultIsCutToTheBuffer();
    void networkAssignment_data();
    void networkAssignment();
    void uploadNames_data();
    void uploadNames();
};

void TestRemotePacket::badPacketChangesNothing_data()
{
    // One column is enough, since the expected outcome is the same for each row apart from the
    // TEST answer, which refusal() works out from the bytes. A new row needs a packet that is
    // refused with -1, not one that is merely ignored with 0.
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray uploadOk = text("remote.conf");
    auto row = [](const char *name, const QByteArray &b) { QTest::newRow(name) << b; };

    row("empty", QByteArray());
    row("header cut", packet(Remote::CmdRsCaps, QByteArray()).left(7));
    // The payload of these three rows is a valid alpha change, so the declared length alone must
    // cause the refusal. 100 is more than the 12 bytes sent, and 0x7fffffff would overflow a
    // signed 32-bit sum if the header size were added to it.
    row("negative length", packet(Remote::CmdAppRun, run(38, 3, 0), -2));
    row("length beyond received", packet(Remote::CmdAppRun, run(38, 3, 0), 100));
    row("huge length", packet(Remote::CmdAppRun, run(38, 3, 0), 0x7fffffff));

    row("caps with payload", packet(Remote::CmdRsCaps, word(0)));
    row("start with payload", packet(Remote::CmdRsStart, "x"));

    row("ok no payload", packet(Remote::CmdAppOk, QByteArray()));
    row("ok unterminated", packet(Remote::CmdAppOk, "remote.conf"));
    // This path and the next ones have a terminator and name a configuration file, but the file
    // lies outside the upload folder, or in a folder below it. The third starts with the right
    // folder and leaves it again through "..", so comparing the start of the path is not enough.
    row("ok parent folder", packet(Remote::CmdAppOk, text("../dvr/DVR-400.conf")));
    row("ok absolute elsewhere", packet(Remote::CmdAppOk, text("/dvr/DVR-400.conf")));
    row("ok escapes upload folder", packet(Remote::CmdAppOk, text("/tmp/upload/../DVR-400.conf")));
    row("ok sub folder", packet(Remote::CmdAppOk, text("/tmp/upload/sub/remote.conf")));
    // The form of this name is fine. It is refused because FakeEnv lists remote.conf as the one
    // uploaded file.
    row("ok not uploaded", packet(Remote::CmdAppOk, text("other.conf")));
    row("ok control character", packet(Remote::CmdAppOk, text("remote\n.conf")));
    row("ok overlong", packet(Remote::CmdAppOk, text(QByteArray(300, 'a').constData())));
    // The name has 11 characters and its zero is byte 12, which is received but lies past the
    // declared length of 11. The end of the text must be looked for within the declared length,
    // not within the received bytes.
    row("ok terminator after the declared length",
        packet(Remote::CmdAppOk, uploadOk, uploadOk.size() - 1));

    row("cancel with payload", packet(Remote::CmdAppCancel, word(1)));

    row("apply short", packet(Remote::CmdAppApply, word(8)));
    // The file name is good in this and the next three rows, so the page number is what is
    // refused; page 8 with the same name is among the good packets.
    row("apply page OK", packet(Remote::CmdAppApply, word(1) + uploadOk));
    row("apply tab id", packet(Remote::CmdAppApply, word(9) + uploadOk));
    row("apply action code", packet(Remote::CmdAppApply, word(87) + uploadOk));
    row("apply negative page", packet(Remote::CmdAppApply, word(-1) + uploadOk));
    row("apply unterminated", packet(Remote::CmdAppApply, word(8) + "remote.conf"));
    row("apply outside", packet(Remote::CmdAppApply, word(8) + text("/etc/passwd")));

    // Two words and three bytes make 11, one byte short of the three words that each action starts
    // with.
    row("run short", packet(Remote::CmdAppRun, words({38, 3}) + "abc"));
    row("run alpha 0", packet(Remote::CmdAppRun, run(38, 0, 0)));
    row("run alpha 8", packet(Remote::CmdAppRun, run(38, 8, 0)));
    // Alpha 3 is valid, but this action takes no data, so four extra bytes are enough to refuse
    // it.
    row("run alpha oversized", packet(Remote::CmdAppRun, run(38, 3, 0, word(0))));
    row("run colours short", packet(Remote::CmdAppRun, run(39, -1, 0, colorRecord(50).left(63))));
    row("run colours oversized", packet(Remote::CmdAppRun, run(39, -1, 0, colorRecord(50) + 'x')));
    row("run colour 0", packet(Remote::CmdAppRun, run(39, -1, 0, colorRecord(0))));
    row("run colour 101", packet(Remote::CmdAppRun, run(39, -1, 0, colorRecord(101))));
    row("run colours camera 4", packet(Remote::CmdAppRun, run(39, 4, 0, colorRecord(50))));
    row("run brightness camera 4", packet(Remote::CmdAppRun, run(40, 4, 50)));
    row("run brightness camera -1", packet(Remote::CmdAppRun, run(40, -1, 50)));
    row("run hue 0", packet(Remote::CmdAppRun, run(43, 0, 0x100)));
    // The low byte of 0x1232 is 0x32, or 50, which is a valid hue and is accepted when sent alone.
    // The range must be checked on the whole word before anything is narrowed to a byte.
    row("run hue whole value", packet(Remote::CmdAppRun, run(43, 3, 0x1232)));
    row("run monitor colour 101", packet(Remote::CmdAppRun, run(45, 0, 101)));
    row("run privacy short", packet(Remote::CmdAppRun, run(47, 0, 0, QByteArray(1148, '\0'))));
    row("run privacy camera 5", packet(Remote::CmdAppRun, run(47, 5, 0, QByteArray(1152, '\0'))));
    row("run audio input 16", packet(Remote::CmdAppRun, run(48, 1, 0, audioRecord(16, 0))));
    row("run audio output 16", packet(Remote::CmdAppRun, run(48, 1, 0, audioRecord(0, 16))));
    // A record for a grid of 32 by 32 is refused as a whole, because the unit reports 18 rows and
    // 22 columns.
    row("run motion other grid", packet(Remote::CmdAppRun, run(49, 0, 0, motionRecord(32, 32, 1, 1))));
    row("run motion sensitivity", packet(Remote::CmdAppRun, run(49, 0, 0, motionRecord(18, 22, 101, 1))));
    // Columns are bits 0 to 21, so bit 22 is the first one outside the grid. In the next row the
    // mask bit itself is valid but sits in row 18, where the last row is 17.
    row("run motion column beyond", packet(Remote::CmdAppRun, run(50, 0, 0, motionRecord(18, 22, 1, 1u << 22))));
    row("run motion row beyond", packet(Remote::CmdAppRun, run(50, 0, 0, motionRecord(18, 22, 1, 1, 18))));
    row("run motion view camera 4", packet(Remote::CmdAppRun, run(52, 4, 0)));
    row("run ptz driver unterminated", packet(Remote::CmdAppRun, run(53, 0, 0, ptzRecord(QByteArray(32, 'P'), 1, 2))));
    row("run ptz address 256", packet(Remote::CmdAppRun, run(53, 0, 0, ptzRecord("Pelco-D", 256, 2))));
    row("run ptz short", packet(Remote::CmdAppRun, run(53, 0, 0, ptzRecord("Pelco-D", 1, 2).left(600))));

    row("info short", packet(Remote::CmdAppInfo, QByteArray()));
    row("info oversized", packet(Remote::CmdAppInfo, words({66, 0})));

    row("test short", packet(Remote::CmdAppTest, words({61, 0})));
    // The header is complete here, so the command can be read and the answer is still the word 0,
    // although the declared payload never arrived.
    row("test length beyond received", packet(Remote::CmdAppTest, run(71, 0, 0), 100));
    row("test upnp short", packet(Remote::CmdAppTest, run(61, 0, 0, words({0}))));
    row("test upnp port 0", packet(Remote::CmdAppTest, run(61, 0, 0, QByteArray::fromHex("0000232a232b0050") + word(1))));
    row("test upnp flag 2", packet(Remote::CmdAppTest, run(61, 0, 0, QByteArray::fromHex("2329232a232b0050") + word(2))));
    row("test ddns unterminated", packet(Remote::CmdAppTest, run(63, 0, 0, ddnsRecord(false))));
    row("test ddns oversized", packet(Remote::CmdAppTest, run(63, 0, 0, ddnsRecord(true) + 'x')));
    row("test email port", packet(Remote::CmdAppTest, run(65, 0, 0, emailRecord(70000, 0))));
    row("test email duration", packet(Remote::CmdAppTest, run(65, 0, 0, emailRecord(25, 4))));
    row("test email on 2", packet(Remote::CmdAppTest, run(65, 0, 0, emailRecord(25, 0, QByteArray("\2\0\0", 3)))));
    // The flags need an explicit size, as they contain zero bytes that would otherwise end the
    // text. 255 must not pass as "on": a flag byte is either 0 or 1.
    row("test email authentication 255",
        packet(Remote::CmdAppTest, run(65, 0, 0, emailRecord(25, 0, QByteArray("\1\xff\0", 3)))));
    row("test email ssl 2", packet(Remote::CmdAppTest, run(65, 0, 0, emailRecord(25, 0, QByteArray("\1\1\2", 3)))));
    row("test ntp dst 2", packet(Remote::CmdAppTest, run(67, 0, 0, ntpRecord(2, true))));
    row("test ntp unterminated", packet(Remote::CmdAppTest, run(67, 0, 0, ntpRecord(1, false))));
    row("test check with data", packet(Remote::CmdAppTest, run(71, 0, 0, word(1))));
    // Type 70 is accepted as a RUN action among the good packets, but it is not one of the types
    // that TEST accepts.
    row("test not a test", packet(Remote::CmdAppTest, run(70, 0, 0)));

    row("result with payload", packet(Remote::CmdAppResult, word(0)));
    row("layout get with payload", packet(Remote::CmdLayoutGet, word(0)));
    row("layout set short", packet(Remote::CmdLayoutSet, word(4)));
    row("layout set oversized", packet(Remote::CmdLayoutSet, words({4, 0, 0})));
    // FakeEnv knows the layouts 4 and 16, so page 0 does not help here. In the next two rows the
    // layout is right and the page lies just outside 0 to 3.
    row("layout set unknown layout", packet(Remote::CmdLayoutSet, words({9, 0})));
    row("layout set page 4", packet(Remote::CmdLayoutSet, words({4, 4})));
    row("layout set page -1", packet(Remote::CmdLayoutSet, words({4, -1})));

    row("colour get with payload", packet(Remote::CmdColorGet, word(0)));
    row("colour set short", packet(Remote::CmdColorSet, words({0, 50, 50, 50})));
    row("colour set oversized", packet(Remote::CmdColorSet, words({0, 50, 50, 50, 50, 50})));
    row("colour set camera 4", packet(Remote::CmdColorSet, words({4, 50, 50, 50, 50})));
    row("colour set camera 16", packet(Remote::CmdColorSet, words({16, 50, 50, 50, 50})));
    row("colour set camera -1", packet(Remote::CmdColorSet, words({-1, 50, 50, 50, 50})));
    row("colour set value 0", packet(Remote::CmdColorSet, words({0, 50, 0, 50, 50})));
    row("colour set value 101", packet(Remote::CmdColorSet, words({0, 50, 50, 50, 101})));
    // 0x132 is 306, but its low byte is 50, so the row would pass if only that byte were compared
    // with the range.
    row("colour set whole word", packet(Remote::CmdColorSet, words({0, 50, 0x132, 50, 50})));
    row("colour apply short", packet(Remote::CmdColorApply, QByteArray()));
    row("colour apply oversized", packet(Remote::CmdColorApply, words({1, 1})));

    row("panic short", packet(Remote::CmdPanic, QByteArray("\0\0\1", 3)));
    row("panic 2", packet(Remote::CmdPanic, word(2)));
    row("panic -1", packet(Remote::CmdPanic, word(-1)));
    row("alarm names oversized", packet(Remote::CmdAlarmNames, words({0, 0})));
    row("web code with payload", packet(Remote::CmdWebCode, word(0)));

    row("network empty", packet(Remote::CmdNetwork, QByteArray()));
    row("network unterminated", packet(Remote::CmdNetwork, "dhcp:0 ip:10.0.0.2"));
    row("network address part 256", packet(Remote::CmdNetwork, text("dhcp:0 ip:10.0.0.256")));
    row("network address cut", packet(Remote::CmdNetwork, text("ip:10.0.0")));
    // The last number is worth 1 and so within 0 to 255; it is the length of its digits that makes
    // the address bad.
    row("network address overlong number", packet(Remote::CmdNetwork, text("ip:10.0.0.0000000000001")));
    row("network address fifth number", packet(Remote::CmdNetwork, text("dhcp:0 ip:1.2.3.4.5")));
    row("network mask trailing dot", packet(Remote::CmdNetwork, text("nm:255.255.255.0. gw:1.2.3.1")));
    row("network gateway fifth number", packet(Remote::CmdNetwork, text("gw:10.0.0.1.1 port:9100")));
    row("network dns fifth number at the end", packet(Remote::CmdNetwork, text("ip:10.0.0.2 dns:8.8.8.8.8")));
    // Whatever follows an address's fourth number but a blank makes it none.
    row("network address letter after", packet(Remote::CmdNetwork, text("ip:1.2.3.4a")));
    row("network address port after", packet(Remote::CmdNetwork, text("dhcp:0 ip:1.2.3.4:80")));
    row("network address comma after", packet(Remote::CmdNetwork, text("ip:1.2.3.4,5 nm:255.0.0.0")));
    row("network mask letter after", packet(Remote::CmdNetwork, text("ip:1.2.3.4 nm:255.0.0.0x")));
    row("network gateway slash after", packet(Remote::CmdNetwork, text("gw:10.0.0.1/24")));
    row("network dns semicolon after", packet(Remote::CmdNetwork, text("dns:8.8.8.8;")));
    row("network dhcp letter after", packet(Remote::CmdNetwork, text("dhcp:1x ip:1.2.3.4")));
    row("network dhcp 2", packet(Remote::CmdNetwork, text("dhcp:2")));
    // Blanks hold no malformed value, which leaves the length of the text as the thing tested.
    row("network overlong", packet(Remote::CmdNetwork, text(QByteArray(600, ' ').constData())));
}

void TestRemotePacket::badPacketChangesNothing()
{
    QFETCH(QByteArray, bytes);
    FakeEnv env;
    const PropColor colorBefore = env.color;
    NetReply reply;
    // The filling makes a reply that the handler never set visible: its length would be neither 0
    // nor that of the one-word TEST answer, so the comparison below would fail.
    memset(&reply, 0x5a, sizeof reply);
    QCOMPARE(send(bytes, &reply, env), -1);
    QCOMPARE(replyBytes(reply), refusal(bytes));
    QVERIFY(env.untouched());
    // Taking a result removes it from the unit's list, so a malformed RESULT must be refused
    // before it takes one, or the text would be lost to the next valid request.
    QCOMPARE(env.resultsTaken, 0);
    QCOMPARE(memcmp(&env.color, &colorBefore, sizeof colorBefore), 0);

    // Without a reply record: refused or, for a command that answers,
    // ignored; still nothing changed.
    FakeEnv quiet;
    QVERIFY(send(bytes, nullptr, quiet) <= 0);
    QVERIFY(quiet.untouched());
}

void TestRemotePacket::scalarRange_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    for (const Scalar &f : scalars()) {
        // The steps beyond the limits are computed in 64 bits, so they could not wrap even for a
        // limit at the end of int. A range of 0 to 1 gives -1, 0, 1, 2 and the two extremes of
        // int, of which 0 and 1 are accepted.
        const qint64 values[] = {qint64(f.min) - 1, f.min, f.max, qint64(f.max) + 1, INT_MIN, INT_MAX};
        for (qint64 v : values)
            QTest::addRow("%s %lld", f.name.constData(), v) << f.packet(int(v)) << (v >= f.min && v <= f.max);
    }
}

void TestRemotePacket::scalarRange()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    FakeEnv env;
    NetReply reply;
    memset(&reply, 0x5a, sizeof reply);
    const int result = send(bytes, &reply, env);
    if (accepted) {
        QCOMPARE(result, 0);
        // One packet must queue exactly one change, also for a TEST. The answer is not compared
        // here; goodPacket() does that for chosen packets.
        QCOMPARE(int(env.changes.size()), 1);
    } else {
        QCOMPARE(result, -1);
        QCOMPARE(replyBytes(reply), refusal(bytes));
        QVERIFY(env.untouched());
    }
}

void TestRemotePacket::goodPacket_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("kind");      // change queued, 0 none
    // The IDX_PROP_ number of the settings group that the change carries, or -1 when it carries
    // none.
    QTest::addColumn<int>("group");
    const QByteArray none;

    QTest::newRow("caps") << packet(Remote::CmdRsCaps, none)
        << text("dll:/tmp/rs.dll conf:/tmp/DVR-400.conf img:/dvr/img_res.png log:/dvr/SYSTEM.log") << 0 << -1;
    QTest::newRow("start") << packet(Remote::CmdRsStart, none) << none << 0 << -1;
    // Both forms of the name, bare and with the upload folder, must end up as the same bare name
    // in the change; goodPacket() compares it for each Reload row.
    QTest::newRow("ok bare name") << packet(Remote::CmdAppOk, text("remote.conf")) << none
        << int(Remote::RemoteChange::Reload) << -1;
    QTest::newRow("ok upload path") << packet(Remote::CmdAppOk, text("/tmp/upload/remote.conf")) << none
        << int(Remote::RemoteChange::Reload) << -1;
    QTest::newRow("cancel") << packet(Remote::CmdAppCancel, none) << none
        << int(Remote::RemoteChange::Cancel) << -1;
    QTest::newRow("apply colour page") << packet(Remote::CmdAppApply, word(8) + text("remote.conf")) << none
        << int(Remote::RemoteChange::Reload) << -1;
    QTest::newRow("run alpha") << packet(Remote::CmdAppRun, run(38, 5, 0)) << none
        << int(Remote::RemoteChange::Run) << -1;
    QTest::newRow("run colours") << packet(Remote::CmdAppRun, run(39, -1, 0, colorRecord(60))) << none
        << int(Remote::RemoteChange::Run) << int(IDX_PROP_COLOR);
    // 0x32 is 50. It is the accepted partner of the refused 0x1232, which has the same low byte.
    QTest::newRow("run hue") << packet(Remote::CmdAppRun, run(43, 3, 0x32)) << none
        << int(Remote::RemoteChange::Run) << -1;
    QTest::newRow("run monitor colour restore") << packet(Remote::CmdAppRun, run(45, -1, 0)) << none
        << int(Remote::RemoteChange::Run) << -1;
    QTest::newRow("run privacy") << packet(Remote::CmdAppRun, run(47, -1, 0, QByteArray(1152, '\1'))) << none
        << int(Remote::RemoteChange::Run) << int(IDX_PROP_PRIVATE);
    QTest::newRow("run audio") << packet(Remote::CmdAppRun, run(48, 1, 0, audioRecord(-1, 2))) << none
        << int(Remote::RemoteChange::Run) << int(IDX_PROP_AUDIO);
    // The largest mask that fits the grid: 0x3fffff sets bits 0 to 21, all 22 columns, and row 17
    // is the last of 18. Sensitivity 2 is the upper limit too.
    QTest::newRow("run motion") << packet(Remote::CmdAppRun, run(49, 2, 0, motionRecord(18, 22, 2, 0x3fffff, 17)))
        << none << int(Remote::RemoteChange::Run) << int(IDX_PROP_MOTION);
    QTest::newRow("run ptz") << packet(Remote::CmdAppRun, run(53, 0, 0, ptzRecord("Pelco-D", 1, 5))) << none
        << int(Remote::RemoteChange::Run) << int(IDX_PROP_PTZ);
    QTest::newRow("run ptz test") << packet(Remote::CmdAppRun, run(54, 0, 1)) << none
        << int(Remote::RemoteChange::Run) << -1;
    // An action outside the table changes nothing; its preview message
    // still goes to the main window, which has no preview for it.
    QTest::newRow("run format disk") << packet(Remote::CmdAppRun, run(70, 0, 0)) << none
        << int(Remote::RemoteChange::Run) << -1;
    QTest::newRow("run delete settings") << packet(Remote::CmdAppRun, run(87, 0, 0)) << none
        << int(Remote::RemoteChange::Run) << -1;
    QTest::newRow("run power off") << packet(Remote::CmdAppRun, run(0, 0, 0)) << none
        << int(Remote::RemoteChange::Run) << -1;
    // A type without a block is not an error: the reply is the type word alone, and the return
    // value is 0.
    QTest::newRow("info unknown type") << packet(Remote::CmdAppInfo, word(99)) << word(99) << 0 << -1;
    QTest::newRow("test upnp") << packet(Remote::CmdAppTest, run(61, 0, 0, QByteArray::fromHex("2329232a232b0050") + word(1)))
        << word(1) << int(Remote::RemoteChange::Test) << int(IDX_PROP_NETPORT);
    QTest::newRow("test ddns") << packet(Remote::CmdAppTest, run(63, 0, 0, ddnsRecord(true)))
        << word(1) << int(Remote::RemoteChange::Test) << int(IDX_PROP_NETDDNS);
    QTest::newRow("test email") << packet(Remote::CmdAppTest, run(65, 0, 0, emailRecord(25, 3)))
        << word(1) << int(Remote::RemoteChange::Test) << int(IDX_PROP_NETEMAIL);
    QTest::newRow("test email flags on")
        << packet(Remote::CmdAppTest, run(65, 0, 0, emailRecord(465, 3, QByteArray("\1\1\1", 3))))
        << word(1) << int(Remote::RemoteChange::Test) << int(IDX_PROP_NETEMAIL);
    QTest::newRow("test ntp") << packet(Remote::CmdAppTest, run(67, 0, 0, ntpRecord(1, true)))
        << word(1) << int(Remote::RemoteChange::Test) << int(IDX_PROP_DATETIME);
    QTest::newRow("test disk check") << packet(Remote::CmdAppTest, run(71, 0, 0))
        << word(1) << int(Remote::RemoteChange::Test) << -1;
    QTest::newRow("layout get") << packet(Remote::CmdLayoutGet, none) << words({4, 1}) << 0 << -1;
    QTest::newRow("layout set") << packet(Remote::CmdLayoutSet, words({16, 0})) << none
        << int(Remote::RemoteChange::Layout) << -1;
    // Five bytes for each of the 4 cameras. FakeEnv stores 50, 51, 52, 53, and the reply holds 50,
    // 52, 53, 51 (hex 32, 34, 35, 33) after a leading 1, so the values are sent in another order
    // than they are stored.
    QTest::newRow("colour get") << packet(Remote::CmdColorGet, none)
        << QByteArray::fromHex("0132343533" "0132343533" "0132343533" "0132343533") << 0 << -1;
    // The answer repeats the request in single bytes: camera 3, a 1, then 10, 20, 30 and 40 as 0a,
    // 14, 1e and 28.
    QTest::newRow("colour set") << packet(Remote::CmdColorSet, words({3, 10, 20, 30, 40}))
        << QByteArray::fromHex("03010a141e28") << int(Remote::RemoteChange::ColorSet) << -1;
    QTest::newRow("colour apply") << packet(Remote::CmdColorApply, word(1)) << none
        << int(Remote::RemoteChange::ColorApply) << -1;
    QTest::newRow("colour revert") << packet(Remote::CmdColorApply, word(0)) << none
        << int(Remote::RemoteChange::ColorRevert) << -1;
    QTest::newRow("panic") << packet(Remote::CmdPanic, word(1)) << none << int(Remote::RemoteChange::Panic) << -1;
    // The relay count as a word, one length byte for each name (4, 4, 0 and 11), then the names
    // without terminators. The unnamed relay keeps its place through its length of 0.
    QTest::newRow("alarm names") << packet(Remote::CmdAlarmNames, none)
        << word(4) + QByteArray::fromHex("0404000b") + "DoorGateSiren relay" << 0 << -1;
    QTest::newRow("web code") << packet(Remote::CmdWebCode, none) << QByteArray(1, '\0') << 0 << -1;
    // A command the handler does not know is ignored with 0 and an empty answer, unlike a
    // malformed known one, which gives -1.
    QTest::newRow("unknown command") << packet(0x1234, words({1, 2, 3})) << none << 0 << -1;
}

void TestRemotePacket::goodPacket()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, answer);
    QFETCH(int, kind);
    QFETCH(int, group);
    FakeEnv env;
    NetReply reply;
    memset(&reply, 0x5a, sizeof reply);
    QCOMPARE(send(bytes, &reply, env), 0);
    QCOMPARE(replyBytes(reply), answer);
    // 0 in the kind column means that no change is expected. This works as long as no kind used in
    // the rows has the value 0, since such a row would be checked for an empty list instead.
    if (!kind) {
        QVERIFY(env.changes.empty());
        return;
    }
    // QCOMPARE leaves the function when it fails, so front() below is not reached with an empty
    // list.
    QCOMPARE(int(env.changes.size()), 1);
    const Remote::RemoteChange &c = env.changes.front();
    QCOMPARE(c.kind, kind);
    QCOMPARE(c.group, group);
    if (kind == Remote::RemoteChange::Reload)
        QCOMPARE(QByteArray::fromStdString(c.name), QByteArray("remote.conf"));
}

void TestRemotePacket::noReplyRecord()
{
    // Commands that answer do nothing without a reply record.
    for (const QByteArray &b : {packet(Remote::CmdColorSet, words({0, 10, 20, 30, 40})),
                                packet(Remote::CmdLayoutSet, words({16, 0})),
                                packet(Remote::CmdAppTest, run(71, 0, 0))}) {
        FakeEnv env;
        // These packets are well formed, so the result is 0 and not -1, even though the change
        // they ask for is dropped.
        QCOMPARE(send(b, nullptr, env), 0);
        QVERIFY(env.untouched());
    }
}

void TestRemotePacket::infoBlocksAreBigEndian()
{
    // The fake fills block byte i with i & 0xff; converted words come out
    // reversed, the rest as stored.
    struct Case { int type; int size; int swappedAt; int storedAt; };
    // An offset of -1 skips that check. The size column fixes the length of each block, so a
    // change to a record's size or to the place of a converted word has to be made here as well.
    const Case cases[] = {{46, 1216, -1, 0},  {51, 128, 124, -1},   {59, 32, 28, -1},
                          {60, 256, -1, 100}, {62, 316, 56, 60},    {64, 548, 24, 28},
                          {66, 3344, 140, 144}, {69, 1248, 1244, 0}, {72, 448, 252, 256}};
    for (const Case &k : cases) {
        FakeEnv env;
        NetReply reply;
        QCOMPARE(send(packet(Remote::CmdAppInfo, word(k.type)), &reply, env), 0);
        // The reply is the type word followed by the block, hence the extra 4, which at() also
        // adds to each offset.
        QCOMPARE(int(reply.len), 4 + k.size);
        const QByteArray r = replyBytes(reply);
        QCOMPARE(r.left(4), word(k.type));
        auto at = [&](int off) { return uchar(r.at(4 + off)); };
        if (k.swappedAt >= 0) {
            // For type 51 the fake stores 124, 125, 126, 127 from offset 124, and the reply must
            // hold 127 first and 124 last. Offsets above 255 wrap as in the fake: 1244 is stored
            // as 220, so its reversed word starts with 223.
            QCOMPARE(int(at(k.swappedAt)), (k.swappedAt + 3) & 0xff);
            QCOMPARE(int(at(k.swappedAt + 3)), k.swappedAt & 0xff);
        }
        if (k.storedAt >= 0) {
            QCOMPARE(int(at(k.storedAt)), k.storedAt & 0xff);
            QCOMPARE(int(at(k.storedAt + 3)), (k.storedAt + 3) & 0xff);
        }
    }
}

void TestRemotePacket::testBusyAndResults()
{
    FakeEnv env;
    env.testBusy = true;
    NetReply reply;
    // The packet itself is good, so the return value is 0; the word 0 in the answer tells the
    // client that the test was not started.
    QCOMPARE(send(packet(Remote::CmdAppTest, run(63, 0, 0, ddnsRecord(true))), &reply, env), 0);
    QCOMPARE(replyBytes(reply), word(0));
    QVERIFY(env.untouched());

    // No remote test marked: RESULT answers nothing; then the queued
    // results one by one, an empty text while the test is marked.
    env.results.clear();
    // The list had to be emptied first, because FakeEnv hands out a queued text even when no test
    // is marked. With nothing queued and no mark it returns -1, which becomes a reply of length 0.
    QCOMPARE(send(packet(Remote::CmdAppResult, QByteArray()), &reply, env), 0);
    QCOMPARE(int(reply.len), 0);
    env.testBusy = false;
    QCOMPARE(send(packet(Remote::CmdAppTest, run(63, 0, 0, ddnsRecord(true))), &reply, env), 0);
    QCOMPARE(replyBytes(reply), word(1));
    // Starting the test has set the mark and cleared the list, so this request gets 0 from
    // takeResult() and answers one zero byte, an empty text. That differs from the reply of length
    // 0 above.
    QCOMPARE(send(packet(Remote::CmdAppResult, QByteArray()), &reply, env), 0);
    QCOMPARE(replyBytes(reply), QByteArray(1, '\0'));
    // Set after the start, which would have cleared these texts. They must come out in the order
    // they were queued, one for each request.
    env.results = {"Updating", "DDNS OK"};
    QCOMPARE(send(packet(Remote::CmdAppResult, QByteArray()), &reply, env), 0);
    QCOMPARE(replyBytes(reply), text("Updating"));
    QCOMPARE(send(packet(Remote::CmdAppResult, QByteArray()), &reply, env), 0);
    QCOMPARE(replyBytes(reply), text("DDNS OK"));
}

void TestRemotePacket::resultIsCutToTheBuffer()
{
    FakeEnv env;
    // A long text of two-byte characters: cut at a character boundary,
    // terminated inside the buffer.
    std::string longText;
    // Two bytes are added in each round, 6000 in all.
    for (int i = 0; i < 3000; ++i)
        longText += "\xc3\xa9";
    env.results = {longText};
    NetReply reply;
    QCOMPARE(send(packet(Remote::CmdAppResult, QByteArray()), &reply, env), 0);
    QVERIFY(reply.len <= Remote::ReplyMax);
    QCOMPARE(reply.buf[reply.len - 1], '\0');
    // Half a character at the end would be decoded to a replacement character and encoded again as
    // other bytes, so the two arrays would differ.
    QVERIFY(QString::fromUtf8(reply.buf).toUtf8() == QByteArray(reply.buf));
    // Without the terminator the length must be even. With a limit of 100, for example, 99 bytes
    // would be free for text, 98 of them used, and the length would be 99.
    QCOMPARE((reply.len - 1) % 2, 0);
}

void TestRemotePacket::networkAssignment_data()
{
    QTest::addColumn<QByteArray>("textIn");
    QTest::addColumn<int>("dhcp");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("dns");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("webPort");
    // Defaults: ports 1024..30000, port 9010, web port 80.
    QTest::newRow("full") << text("dhcp:0 ip:10.1.2.3 nm:255.255.255.0 gw:10.1.2.1 dns:8.8.8.8 port:9100 webport:8080")
                          << 0 << "10.1.2.3" << "8.8.8.8" << 9100 << 8080;
    QTest::newRow("dhcp only") << text("dhcp:1") << 1 << "0.0.0.0" << "0.0.0.0" << 9010 << 80;
    // 80 lies below 1024, so the default 9010 is used. The web port's own default of 80 is outside
    // that range as well and is still kept; the range applies to a port taken from the text.
    QTest::newRow("port below range") << text("port:80") << 0 << "0.0.0.0" << "0.0.0.0" << 9010 << 80;
    // The two ports may not be equal: the port keeps 9100 and the web port falls back to 80.
    QTest::newRow("web port equals port") << text("port:9100 webport:9100") << 0 << "0.0.0.0" << "0.0.0.0"
                                          << 9100 << 80;
    QTest::newRow("web port outside") << text("webport:40000") << 0 << "0.0.0.0" << "0.0.0.0" << 9010 << 80;
    // "webport:" contains "port:", so a plain search for the shorter key would find 8080 and set
    // the port to it. The port must stay at 9010.
    QTest::newRow("webport is not port") << text("webport:8080") << 0 << "0.0.0.0" << "0.0.0.0" << 9010 << 8080;
    // A bad port does not refuse the packet, it only falls back to the default, whereas a bad
    // address or dhcp value among the bad packets refuses it all.
    QTest::newRow("port without number") << text("port:x") << 0 << "0.0.0.0" << "0.0.0.0" << 9010 << 80;
    // A port's value is its number alone, as an address's is.
    QTest::newRow("port with letters after") << text("port:9100x") << 0 << "0.0.0.0" << "0.0.0.0" << 9010 << 80;
    QTest::newRow("web port with comma after") << text("webport:8080,1") << 0 << "0.0.0.0" << "0.0.0.0" << 9010
                                               << 80;
    // Tabs, line feeds and a carriage return separate values just as blanks do.
    QTest::newRow("values on lines and tabs") << text("dhcp:0\tip:10.1.2.3\r\ndns:8.8.4.4\nport:9100\twebport:8080")
                                              << 0 << "10.1.2.3" << "8.8.4.4" << 9100 << 8080;
}

void TestRemotePacket::networkAssignment()
{
    QFETCH(QByteArray, textIn);
    QFETCH(int, dhcp);
    QFETCH(QString, ip);
    QFETCH(QString, dns);
    QFETCH(int, port);
    QFETCH(int, webPort);
    FakeEnv env;
    // Sent without a reply record on purpose: this command still queues its change, unlike those
    // in noReplyRecord().
    QCOMPARE(send(packet(Remote::CmdNetwork, textIn), nullptr, env), 0);
    QCOMPARE(int(env.changes.size()), 1);
    const Remote::RemoteChange &c = env.changes.front();
    QCOMPARE(c.kind, int(Remote::RemoteChange::Network));
    QCOMPARE(c.dhcp, dhcp);
    // Of the four addresses, ip and dns are compared, at index 0 and 3; the mask and gateway in
    // the first row only have to be accepted.
    QCOMPARE(QString::fromStdString(c.addr[0]), ip);
    QCOMPARE(QString::fromStdString(c.addr[3]), dns);
    QCOMPARE(c.port, port);
    QCOMPARE(c.webPort, webPort);
}

void TestRemotePacket::uploadNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // An empty expected name means that the path is refused.
    QTest::newRow("bare") << "a.conf" << "a.conf";
    QTest::newRow("in folder") << "/tmp/upload/a.conf" << "a.conf";
    QTest::newRow("folder itself") << "/tmp/upload/" << "";
    QTest::newRow("other folder") << "/tmp/a.conf" << "";
    QTest::newRow("parent") << "/tmp/upload/../a.conf" << "";
    // Two dots in a row are refused anywhere in the name, even where they do not lead to a parent
    // folder.
    QTest::newRow("dots") << "a..conf" << "";
    QTest::newRow("dot") << "." << "";
    QTest::newRow("backslash") << "a\\b" << "";
    // This path begins with "/tmp/upload" too, so the folder must be compared together with its
    // closing slash.
    QTest::newRow("look-alike folder") << "/tmp/uploads/a.conf" << "";
}

void TestRemotePacket::uploadNames()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    // The function gets nothing but the path, so it judges the form of the name; whether such a
    // file was uploaded is a separate question to the RemoteEnv.
    QCOMPARE(QString::fromStdString(Remote::uploadName(path.toStdString())), name);
}

// The class with Q_OBJECT is defined in this source file, so the output of moc has to be included
// after it, as below; without it the program would not link.
DVR_TEST_GUILESS_MAIN(TestRemotePacket)
#include "tst_remote_packet.moc"
