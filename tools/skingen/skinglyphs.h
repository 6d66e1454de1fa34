#ifndef SKINGLYPHS_H
#define SKINGLYPHS_H

#include <QColor>
#include <QRectF>

class QPainter;

// The pictures of the skin's icons, drawn as shapes (no font needed) in any
// box: each glyph is designed in a 100 x 100 box and scaled to the target.
enum class Glyph {
    Calendar, Clock, Disk, LockClosed, LockOpen, Schedule,
    Speaker, SpeakerMute, Split, Sequence, Network, NetworkOff,
    FastBack, PlayBack, SlowBack, Pause, SlowFwd, Play, FastFwd, Stop,
    Monitor, Record, Camera, Globe, Gear, Search, ZoomIn, Backup, Ptz,
    Replay, Exit, Chip, Snapshot, Info, Person, Bell, Freeze,
    ArrowUp, ArrowDown, ArrowLeft, ArrowRight, First, Last,
    Check, Lightning, Motion, TextLines, CameraOff,
};

void drawGlyph(QPainter &painter, Glyph glyph, const QRectF &box, const QColor &color);

// A digit 0..9 in seven segments.
void drawDigit(QPainter &painter, int digit, const QRectF &box, const QColor &color);

#endif
