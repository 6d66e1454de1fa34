// Settings groups CAMERA, PRIVATE, AUDIO and MOTION: camera titles and
// switches, privacy masks, audio routing and motion detection.  Each loader
// starts from the factory record, so entries it does not read (cameras or
// inputs beyond the device's counts) hold factory values.
#include "tproperty.h"

#include "devicecaps.h"
#include "tproperty_value.h"

#include <cstring>

using Ini::key;

namespace {

// The camera switches, each written as 0 or 1.  "signal" is read as a
// number (any value but 0 is 1), the others as on/off flags.
const struct {
    const char *fmt;
    int PropCameraItem::*field;
    bool number;
} s_switches[] = {
    {"disableOn%02d", &PropCameraItem::disableOn, false},
    {"covertOn%02d", &PropCameraItem::covertOn, false},
    {"signal%02d", &PropCameraItem::signal, true},
    {"show43%02d", &PropCameraItem::show43, false},
};

const int s_privacyRows = int(sizeof(PropPrivate::mask[0]) / sizeof(PropPrivate::mask[0][0]));
const int s_motionRows = int(sizeof(PropMotionItem::mask) / sizeof(PropMotionItem::mask[0]));
const int s_motionCols = 32;                // cells of one mask word
const int s_motionSensFactory = 2;          // High
const unsigned int s_motionMaskFactory = 0xFFFFFFFFu;

} // namespace

// ---- CAMERA ----

void TProperty::setDefaultCamera()
{
    memset(&m_camera, 0, sizeof m_camera);
    for (int i = 0; i < PROP_MAX_CH; ++i)
        qsnprintf(m_camera.data[i].name, sizeof m_camera.data[i].name, "CH %d", i + 1);
}

void TProperty::loadCamera()
{
    setDefaultCamera();
    for (int i = 0; i < cameraCount(); ++i) {
        PropCameraItem &c = m_camera.data[i];
        Ini::readField(*this, key("name%02d", i), c.name, sizeof c.name);
        for (const auto &sw : s_switches) {
            const QString k = key(sw.fmt, i);
            c.*sw.field = sw.number ? int(Ini::readInt(*this, k, c.*sw.field) != 0) : Ini::readFlag(*this, k, c.*sw.field);
        }
    }
}

void TProperty::saveCamera()
{
    for (int i = 0; i < cameraCount(); ++i) {
        const PropCameraItem &c = m_camera.data[i];
        Ini::writeField(*this, key("name%02d", i), c.name);
        for (const auto &sw : s_switches)
            setValue(key(sw.fmt, i), int(c.*sw.field != 0));
    }
}

// ---- PRIVATE ----

void TProperty::setDefaultPrivate()
{
    memset(&m_private, 0, sizeof m_private);
}

void TProperty::loadPrivate()
{
    setDefaultPrivate();
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        for (int r = 0; r < s_privacyRows; ++r)
            m_private.mask[i][r] = Ini::readUInt(*this, key("mask%02d%02d", i, r), m_private.mask[i][r]);
    }
}

void TProperty::savePrivate()
{
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        for (int r = 0; r < s_privacyRows; ++r)
            setValue(key("mask%02d%02d", i, r), m_private.mask[i][r]);
    }
}

// ---- AUDIO ----

void TProperty::setDefaultAudio()
{
    PropAudio &a = m_audio;
    memset(&a, 0, sizeof a);
    const int inputs = Ini::boundCount(m_devices.audios, PROP_MAX_CH);
    for (int i = 0; i < PROP_MAX_CH; ++i)
        a.in[i] = i < inputs ? i : -1;
    a.out = m_default.audioout;
}

void TProperty::loadAudio()
{
    setDefaultAudio();
    PropAudio &a = m_audio;
    const int inputs = Ini::boundCount(m_devices.audios, PROP_MAX_CH);
    for (int i = 0; i < inputs; ++i) {
        const int cam = Ini::readInt(*this, key("in%02d", i), a.in[i]);
        a.in[i] = cam;
        int first = 0;
        while (a.in[first] != cam)
            ++first;
        // Two inputs on one camera (or both without one): the routing is
        // no longer a valid choice, take the factory routing.
        if (first != i && cam < m_devices.videos) {
            setDefaultAudio();
            break;
        }
    }
    a.out = Ini::readInt(*this, QStringLiteral("out"), a.out);
}

void TProperty::saveAudio()
{
    const int inputs = Ini::boundCount(m_devices.audios, PROP_MAX_CH);
    for (int i = 0; i < inputs; ++i)
        setValue(key("in%02d", i), m_audio.in[i]);
    setValue(QStringLiteral("out"), m_audio.out);
}

// ---- MOTION ----

void TProperty::makeDefaultMotion(PropMotion *out) const
{
    memset(out, 0, sizeof *out);
    // The grid size the device library reports for the encoder now, bounded
    // by the mask words; the settings file never holds it.
    PropAvcCaps caps;
    memset(&caps, 0, sizeof caps);
    DeviceCaps::get(nullptr, &caps, nullptr);
    out->md_row = qBound(0, caps.md_row, s_motionRows);
    out->md_col = qBound(0, caps.md_col, s_motionCols);
    for (PropMotionItem &m : out->data) {
        m.sens = s_motionSensFactory;
        for (unsigned int &w : m.mask)
            w = s_motionMaskFactory;
    }
}

void TProperty::setDefaultMotion()
{
    makeDefaultMotion(&m_motion);
}

void TProperty::loadMotion()
{
    setDefaultMotion();
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        PropMotionItem &m = m_motion.data[i];
        m.sens = Ini::readInt(*this, key("sens%02d", i), m.sens);
        for (int r = 0; r < s_motionRows; ++r)
            m.mask[r] = Ini::readUInt(*this, key("mask%02d%02d", i, r), m.mask[r]);
    }
}

void TProperty::saveMotion()
{
    for (int i = 0; i < PROP_MAX_CH; ++i) {
        const PropMotionItem &m = m_motion.data[i];
        setValue(key("sens%02d", i), m.sens);
        for (int r = 0; r < s_motionRows; ++r)
            setValue(key("mask%02d%02d", i, r), m.mask[r]);
    }
}
