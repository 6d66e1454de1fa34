// Settings groups POS and SEARCHOPT: the five text-input device slots with
// their overlay, and the defaults of the search window and playback.
#include "tproperty.h"

#include "tproperty_walk.h"

#include <cstring>

using Ini::key;

namespace {

const int s_posSlots = 5;
const int s_overlay60s = 5;     // IDX_DATA_POS_OVERLAYTIME: index * 10 + 10 s

// Keys of one slot, in file order; a slot's keys carry the prefix "s[%d]."
// (the single-device form of an earlier layout has no prefix).
void walkPosItem(IniWalk &w, const QString &prefix, PropPosItem &item)
{
    w.num(prefix + QLatin1String("channel"), item.channel);
    w.num(prefix + QLatin1String("baudrate"), item.baudrate);
    w.num(prefix + QLatin1String("morelines"), item.morelines);
    w.text(prefix + QLatin1String("ta_start"), item.ta_start);
    w.text(prefix + QLatin1String("ta_end"), item.ta_end);
    w.text(prefix + QLatin1String("ignore"), item.ignore);
    w.text(prefix + QLatin1String("ignore2"), item.ignore2);
    w.text(prefix + QLatin1String("ignore3"), item.ignore3);
    w.text(prefix + QLatin1String("ignore4"), item.ignore4);
}

void walkPosSlots(IniWalk &w, PropPos &p)
{
    for (int i = 0; i < s_posSlots; ++i)
        walkPosItem(w, key("s[%d].", i), p.s[i]);
}

void walkOverlay(IniWalk &w, PropPos &p)
{
    w.num(QStringLiteral("overlaypos"), p.overlaypos);
    w.num(QStringLiteral("overlaytime"), p.overlaytime);
}

void walkSearchopt(IniWalk &w, PropSearchOpt &o)
{
    w.flag(QStringLiteral("deinterlace"), o.deinterlace);
    w.flag(QStringLiteral("pos"), o.pos);
    w.num(QStringLiteral("Mode"), o.Mode);
    w.num(QStringLiteral("Type"), o.Type);
    w.num(QStringLiteral("Channel"), o.Channel);
    w.num(QStringLiteral("Interval"), o.Interval);
    w.num(QStringLiteral("Visible"), o.Visible);
    w.num(QStringLiteral("Range"), o.Range);
    w.num(QStringLiteral("DateOverlap"), o.DateOverlap);
}

} // namespace

// ---- POS ----

void TProperty::setDefaultPos()
{
    memset(&m_pos, 0, sizeof m_pos);
    for (int i = 0; i < s_posSlots; ++i)
        m_pos.s[i].channel = i + 1;
    m_pos.overlaytime = s_overlay60s;
}

void TProperty::loadPos()
{
    setDefaultPos();
    IniWalk w(*this, false);
    walkOverlay(w, m_pos);
    // A plain "channel" key is the single-device form: it fills slot 0 and
    // the next save writes the slot form.
    if (Ini::readInt(*this, QStringLiteral("channel"), -1) == -1)
        walkPosSlots(w, m_pos);
    else
        walkPosItem(w, QString(), m_pos.s[0]);
}

void TProperty::savePos()
{
    IniWalk w(*this, true);
    walkPosSlots(w, m_pos);
    walkOverlay(w, m_pos);
}

// ---- SEARCHOPT ----

void TProperty::setDefaultSearchopt()
{
    PropSearchOpt &o = m_searchopt;
    memset(&o, 0, sizeof o);
    o.Interval = 4;     // 2 hours
    o.pos = 1;
    o.Visible = 1;      // visible channels
}

void TProperty::loadSearchopt()
{
    setDefaultSearchopt();
    IniWalk w(*this, false);
    walkSearchopt(w, m_searchopt);
}

void TProperty::saveSearchopt()
{
    IniWalk w(*this, true);
    walkSearchopt(w, m_searchopt);
}
