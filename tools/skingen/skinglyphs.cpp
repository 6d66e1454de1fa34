/*
 * Draws the icons and digits of the skin as vector shapes, all designed on a square of 100 by 100
 * units with y pointing down. The two public functions, drawGlyph and drawDigit, first set up a
 * DesignBox, which scales that square onto the target box and gives the painter back unchanged at
 * the end. Small helpers build paths that can be joined or cut, and larger ones draw marks that
 * several glyphs share. State is held only in the painter, so within a glyph the order of the
 * calls decides what covers what.
 */
#include "skinglyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace {

// The recording dot keeps this red whatever ink the caller passes.
const QColor kRecordRed(232, 52, 40);

// Maps the 100 x 100 design box of a glyph onto its target box.
class DesignBox
{
public:
    // The state is saved before anything is changed. Pen widths are scaled along with the shapes:
    // a stroke of 9 units in a box of 50 pixels comes out 4.5 pixels wide. Width and height are
    // scaled separately, so a box that is not square stretches the glyph.
    DesignBox(QPainter &painter, const QRectF &box) : m_p(painter)
    {
        m_p.save();
        m_p.setRenderHint(QPainter::Antialiasing);
        m_p.translate(box.topLeft());
        m_p.scale(box.width() / 100.0, box.height() / 100.0);
    }
    // Also drops the pen and brush that a glyph has set, so the drawing code never needs to reset
    // them.
    ~DesignBox() { m_p.restore(); }

private:
    QPainter &m_p;
};

// The width is in design units. Round caps add half of it beyond each end point, so a line of
// width 9 reaches 4.5 units further than its coordinates say.
QPen stroke(const QColor &c, qreal width = 9)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Closes the outline, so the first point need not be repeated at the end.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath circle(qreal cx, qreal cy, qreal r)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), r, r);
    return path;
}

// With the default radius of 0 the corners are sharp.
QPainterPath rect(qreal x, qreal y, qreal w, qreal h, qreal radius = 0)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

// A filled arrow head whose tip is at `tip`, pointing along `degrees`
// (0 = right, counter-clockwise).
QPainterPath arrowHead(QPointF tip, qreal degrees, qreal size)
{
    const qreal a = qDegreesToRadians(degrees);
    // The y axis points down while angles run counter-clockwise, so the sine is added to go back
    // from the tip. Tip (50, 62) with -90 degrees and size 26 gives the base middle (50, 36) and a
    // half width of 0.6 * 26 = 15.6: a head pointing down.
    const QPointF back(tip.x() - size * qCos(a), tip.y() + size * qSin(a));
    const QPointF side(size * 0.6 * qSin(a), size * 0.6 * qCos(a));
    return polygon({tip, back + side, back - side});
}

// An open arc of a circle with an arrow head at its end.
void arcArrow(QPainter &p, const QColor &c, QPointF centre, qreal r, qreal start, qreal span)
{
    // Angles are in degrees as in arcTo: 0 is on the right, and a positive span runs
    // counter-clockwise.
    QPainterPath arc;
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    arc.arcMoveTo(box, start);
    arc.arcTo(box, start, span);
    p.strokePath(arc, stroke(c));
    const qreal end = start + span;
    const QPointF tip = arc.currentPosition();
    // The head follows the tangent at the end of the arc, a quarter turn ahead of the end angle in
    // the direction of travel. Start 20 with span 140 ends at 160, so the heading is 250, mostly
    // downwards on the left side.
    const qreal heading = end + (span > 0 ? 90 : -90);
    // The tip is pushed 6 units past the end of the arc along the heading, so that the head
    // extends beyond the stroke.
    p.fillPath(arrowHead(tip + QPointF(6 * qCos(qDegreesToRadians(heading)),
                                       -6 * qSin(qDegreesToRadians(heading))),
                         heading, 22),
               c);
}

// Arcs of the given radii around `centre`, from `start` over `span` degrees.
QPainterPath arcs(QPointF centre, std::initializer_list<qreal> radii, qreal start, qreal span)
{
    QPainterPath path;
    for (qreal r : radii) {
        const QRectF b(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
        // Begins a new subpath for each radius; arcTo alone would join the arcs with straight
        // lines.
        path.arcMoveTo(b, start);
        path.arcTo(b, start, span);
    }
    return path;
}

// Stays in the left half of the square, up to x = 50, which leaves the right half for the sound
// waves or the cross.
QPainterPath speakerPath()
{
    return polygon({{10, 38}, {28, 38}, {50, 18}, {50, 82}, {28, 62}, {10, 62}});
}

// Shared by the plain camera and the struck-out one. The foot starts at y = 66, exactly where the
// body ends (32 + 34).
QPainterPath cameraPath()
{
    QPainterPath body = rect(8, 32, 58, 34, 6);
    body.addPath(polygon({{64, 42}, {92, 28}, {92, 70}, {64, 56}}));
    body.addPath(rect(26, 66, 10, 16));
    return body;
}

QPainterPath lockShackle(bool open)
{
    QPainterPath shackle;
    // Opening raises the whole bow by 14 units: the left leg then ends at 34, clear of the lock
    // body that starts at 46, and the right leg stops at 16 instead of running down to 48.
    const qreal lift = open ? 14 : 0;
    shackle.moveTo(32, 48 - lift);
    shackle.lineTo(32, 32 - lift);
    // Starts at the left end of the circle and runs clockwise over the top, hence the negative
    // span.
    shackle.arcTo(QRectF(32, 14 - lift, 36, 36), 180, -180);
    shackle.lineTo(68, open ? 30 - lift : 48);
    return shackle;
}

void lock(QPainter &p, const QColor &c, bool open)
{
    // The shackle goes first because the body has to cover the ends of the closed legs, which
    // reach 2 units into it plus the round caps.
    p.strokePath(lockShackle(open), stroke(c, 10));
    QPainterPath body = rect(20, 46, 60, 42, 6);
    // The keyhole is cut out of the path and not painted over, so the background shows through it.
    body = body.subtracted(circle(50, 62, 6)).subtracted(rect(47, 62, 6, 14));
    p.fillPath(body, c);
}

QPainterPath gearPath()
{
    QPainterPath gear = circle(50, 50, 30);
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(50, 50);
        t.rotate(i * 45);
        // Each tooth spans 24 to 44 units from the centre and so overlaps the disc of radius 30 by
        // 6. united() merges them; merely adding the path would leave the overlaps empty under the
        // default odd-even fill.
        gear = gear.united(t.map(rect(-8, -44, 16, 20, 3)));
    }
    return gear.subtracted(circle(50, 50, 13));
}

// Base of both the search and the zoom mark. The handle starts at the rim of the lens: along the
// diagonal the rim is at 42 + 26 * 0.707, about 60.4.
void magnifier(QPainter &p, const QColor &c)
{
    p.setPen(stroke(c, 10));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(42, 42), 26, 26);
    p.setPen(stroke(c, 15));
    p.drawLine(QPointF(62, 62), QPointF(86, 86));
}

// The links are drawn before the nodes, so the discs cover the line ends.
void network(QPainter &p, const QColor &c)
{
    const QPointF nodes[3] = {{50, 22}, {20, 76}, {80, 76}};
    p.setPen(stroke(c, 7));
    p.drawLine(nodes[0], nodes[1]);
    p.drawLine(nodes[0], nodes[2]);
    p.drawLine(nodes[1], nodes[2]);
    for (const QPointF &n : nodes)
        p.fillPath(circle(n.x(), n.y(), 13), c);
}

// Everything is measured from r, so the same drawing serves the full-size calendar and the smaller
// one of the schedule mark. A width of 72 gives u = 0.72 and a frame stroke of 5.76.
void calendar(QPainter &p, const QColor &c, const QRectF &r)
{
    const qreal u = r.width() / 100.0;
    p.setPen(stroke(c, 8 * u));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 6 * u, 6 * u);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.26), c);
    p.drawLine(QPointF(r.left() + r.width() * 0.28, r.top() - 10 * u),
               QPointF(r.left() + r.width() * 0.28, r.top() + 6 * u));
    p.drawLine(QPointF(r.right() - r.width() * 0.28, r.top() - 10 * u),
               QPointF(r.right() - r.width() * 0.28, r.top() + 6 * u));
    // Two rows of three day cells. The columns start at 16, 42 and 68 percent of the width and are
    // 16 percent wide, so the last one ends at 84 and the margins are equal.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            p.fillRect(QRectF(r.left() + r.width() * (0.16 + 0.26 * col),
                              r.top() + r.height() * (0.42 + 0.26 * row), r.width() * 0.16,
                              r.height() * 0.14),
                       c);
}

// Strokes and hands scale with r: radius 38 gives a rim stroke of 8.36, radius 20 one of 4.4. One
// hand points straight up, the other to the right and slightly down.
void clockFace(QPainter &p, const QColor &c, const QColor &hands, QPointF centre, qreal r)
{
    p.setPen(stroke(c, r * 0.22));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
    p.setPen(stroke(hands, r * 0.2));
    p.drawLine(centre, centre + QPointF(0, -r * 0.62));
    p.drawLine(centre, centre + QPointF(r * 0.5, r * 0.22));
}

// Called for the eight playback glyphs only, so the default stands for Stop. The backward shapes
// are the forward ones mirrored at x = 50; a change to one side should be made on the other too.
void mediaGlyph(QPainter &p, Glyph g, const QColor &c)
{
    switch (g) {
    case Glyph::FastBack:
        p.fillPath(polygon({{50, 20}, {50, 80}, {8, 50}}), c);
        p.fillPath(polygon({{92, 20}, {92, 80}, {50, 50}}), c);
        break;
    case Glyph::PlayBack:
        p.fillPath(polygon({{76, 16}, {76, 84}, {22, 50}}), c);
        break;
    case Glyph::SlowBack:
        p.fillPath(polygon({{64, 18}, {64, 82}, {16, 50}}), c);
        p.fillPath(rect(72, 18, 14, 64), c);
        break;
    case Glyph::Pause:
        p.fillPath(rect(20, 18, 22, 64), c);
        p.fillPath(rect(58, 18, 22, 64), c);
        break;
    case Glyph::SlowFwd:
        p.fillPath(rect(14, 18, 14, 64), c);
        p.fillPath(polygon({{36, 18}, {36, 82}, {84, 50}}), c);
        break;
    case Glyph::Play:
        p.fillPath(polygon({{24, 16}, {24, 84}, {78, 50}}), c);
        break;
    case Glyph::FastFwd:
        p.fillPath(polygon({{8, 20}, {8, 80}, {50, 50}}), c);
        p.fillPath(polygon({{50, 20}, {50, 80}, {92, 50}}), c);
        break;
    default: // Stop
        p.fillPath(rect(22, 22, 56, 56, 4), c);
    }
}

// Opposite arrows mirror each other at 50. The default stands for Last, the counterpart of First,
// with its bar below the triangle and not above.
void arrowGlyph(QPainter &p, Glyph g, const QColor &c)
{
    switch (g) {
    case Glyph::ArrowUp:
        p.fillPath(polygon({{50, 18}, {88, 76}, {12, 76}}), c);
        break;
    case Glyph::ArrowDown:
        p.fillPath(polygon({{50, 82}, {88, 24}, {12, 24}}), c);
        break;
    case Glyph::ArrowLeft:
        p.fillPath(polygon({{18, 50}, {76, 12}, {76, 88}}), c);
        break;
    case Glyph::ArrowRight:
        p.fillPath(polygon({{82, 50}, {24, 12}, {24, 88}}), c);
        break;
    case Glyph::First:
        p.fillPath(rect(14, 12, 72, 14), c);
        p.fillPath(polygon({{50, 34}, {86, 88}, {14, 88}}), c);
        break;
    default: // Last
        p.fillPath(rect(14, 74, 72, 14), c);
        p.fillPath(polygon({{50, 66}, {86, 12}, {14, 12}}), c);
    }
}

} // namespace

// The design box lasts until the function returns, so every case may leave its own pen and brush
// behind. The switch has no default: a glyph without a case draws nothing.
void drawGlyph(QPainter &p, Glyph g, const QRectF &box, const QColor &c)
{
    DesignBox design(p, box);
    // A fixed dark tone for separating overlapping parts; it does not adapt to the real
    // background.
    const QColor dark(18, 24, 34);
    switch (g) {
    case Glyph::Calendar:
        calendar(p, c, QRectF(14, 22, 72, 64));
        break;
    case Glyph::Clock:
        clockFace(p, c, c, QPointF(50, 50), 38);
        break;
    case Glyph::Disk:
        p.setPen(stroke(c, 8));
        // The caller's brush is still set at this point (the PTZ pad, for one, comes with a fill),
        // so outlined shapes have to switch it off. fillPath uses neither pen nor brush.
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(10, 26, 80, 48), 8, 8);
        p.drawLine(QPointF(22, 50), QPointF(54, 50));
        p.fillPath(circle(74, 50, 8), c);
        break;
    case Glyph::LockClosed:
    case Glyph::LockOpen:
        lock(p, c, g == Glyph::LockOpen);
        break;
    case Glyph::Schedule:
        calendar(p, c, QRectF(8, 20, 62, 58));
        // The order matters: the dark disc clears a corner of the calendar, then the clock is put
        // into it. The clock reaches 20 + 2.2 units, so about 3.8 units of the disc remain as a
        // gap around it.
        p.fillPath(circle(70, 70, 26), dark);
        clockFace(p, c, c, QPointF(70, 70), 20);
        break;
    case Glyph::Speaker:
        p.fillPath(speakerPath(), c);
        p.strokePath(arcs(QPointF(56, 50), {16, 32}, -45, 90), stroke(c, 8));
        break;
    case Glyph::SpeakerMute:
        p.fillPath(speakerPath(), c);
        p.setPen(stroke(c, 9));
        p.drawLine(QPointF(62, 36), QPointF(90, 64));
        p.drawLine(QPointF(90, 36), QPointF(62, 64));
        break;
    case Glyph::Split:
        // Tiles of 36 units at a step of 40, with i % 2 as the column and i / 2 as the row. Tile 3
        // starts at (52, 52) and ends at 88, so the margin is 12 on every side.
        for (int i = 0; i < 4; ++i)
            p.fillPath(rect(12 + (i % 2) * 40, 12 + (i / 2) * 40, 36, 36, 4), c);
        break;
    case Glyph::Sequence:
        // Two arcs of 140 degrees, half a turn apart, leave gaps of 40 degrees for the arrow
        // heads.
        arcArrow(p, c, QPointF(50, 50), 32, 20, 140);
        arcArrow(p, c, QPointF(50, 50), 32, 200, 140);
        break;
    case Glyph::Network:
        network(p, c);
        break;
    case Glyph::NetworkOff:
        network(p, c);
        // The stroke is a fixed red, so it still stands out when the network itself is drawn in
        // the grey of an unlit mark.
        p.setPen(stroke(QColor(230, 70, 60), 11));
        p.drawLine(QPointF(14, 14), QPointF(86, 86));
        break;
    case Glyph::FastBack: case Glyph::PlayBack: case Glyph::SlowBack: case Glyph::Pause:
    case Glyph::SlowFwd: case Glyph::Play: case Glyph::FastFwd: case Glyph::Stop:
        mediaGlyph(p, g, c);
        break;
    case Glyph::Monitor:
        p.setPen(stroke(c, 9));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(8, 14, 84, 56), 5, 5);
        p.drawLine(QPointF(50, 72), QPointF(50, 84));
        p.drawLine(QPointF(28, 86), QPointF(72, 86));
        break;
    case Glyph::Record:
        p.setPen(stroke(c, 8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(50, 50), 40, 40);
        p.fillPath(circle(50, 50, 24), kRecordRed);
        break;
    case Glyph::Camera:
        p.fillPath(cameraPath(), c);
        break;
    case Glyph::Globe:
        p.setPen(stroke(c, 7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(50, 50), 40, 40);
        p.drawEllipse(QPointF(50, 50), 17, 40);
        p.drawLine(QPointF(10, 50), QPointF(90, 50));
        // At 20 units from the centre a circle of radius 40 is 34.6 units wide to each side. The
        // line from 18 to 82 plus its round caps just reaches the rim.
        p.drawLine(QPointF(18, 30), QPointF(82, 30));
        p.drawLine(QPointF(18, 70), QPointF(82, 70));
        break;
    case Glyph::Gear:
        p.fillPath(gearPath(), c);
        break;
    case Glyph::Search:
        magnifier(p, c);
        break;
    case Glyph::ZoomIn:
        magnifier(p, c);
        p.setPen(stroke(c, 8));
        // The plus sign is centred on the lens at (42, 42), not on the square.
        p.drawLine(QPointF(30, 42), QPointF(54, 42));
        p.drawLine(QPointF(42, 30), QPointF(42, 54));
        break;
    case Glyph::Backup:
        p.setPen(stroke(c, 9));
        p.drawLine(QPointF(50, 8), QPointF(50, 46));
        // The head covers y from 36 to 62, so the shaft, which ends at 46, runs into it without a
        // gap.
        p.fillPath(arrowHead(QPointF(50, 62), -90, 26), c);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{12, 58}, {12, 88}, {88, 88}, {88, 58}}));
        break;
    case Glyph::Ptz:
        p.setPen(stroke(c, 7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(50, 50), 26, 26);
        p.fillPath(circle(50, 50, 13), c);
        p.fillPath(arrowHead(QPointF(50, 4), 90, 16), c);
        p.fillPath(arrowHead(QPointF(50, 96), -90, 16), c);
        p.fillPath(arrowHead(QPointF(4, 50), 180, 16), c);
        p.fillPath(arrowHead(QPointF(96, 50), 0, 16), c);
        break;
    case Glyph::Replay:
        // An arc of 270 degrees from 60 ends at 330, leaving a quarter of the circle open in front
        // of the arrow head.
        arcArrow(p, c, QPointF(50, 50), 36, 60, 270);
        p.fillPath(polygon({{40, 32}, {40, 68}, {68, 50}}), c);
        break;
    case Glyph::Exit:
        p.setPen(stroke(c, 8));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{52, 30}, {52, 10}, {12, 10}, {12, 90}, {52, 90}, {52, 70}}));
        p.drawLine(QPointF(34, 50), QPointF(76, 50));
        p.fillPath(arrowHead(QPointF(94, 50), 0, 24), c);
        break;
    case Glyph::Chip:
        p.fillPath(rect(26, 26, 48, 48, 5).subtracted(circle(50, 50, 9)), c);
        p.setPen(stroke(c, 6));
        for (int i = 0; i < 3; ++i) {
            // Three pins per side at 36, 50 and 64; the same offset serves as x for the top and
            // bottom and as y for the left and right.
            const qreal o = 36 + i * 14;
            p.drawLine(QPointF(o, 10), QPointF(o, 22));
            p.drawLine(QPointF(o, 78), QPointF(o, 90));
            p.drawLine(QPointF(10, o), QPointF(22, o));
            p.drawLine(QPointF(78, o), QPointF(90, o));
        }
        break;
    case Glyph::Snapshot: {
        QPainterPath body = rect(8, 30, 84, 56, 8).united(rect(32, 18, 36, 18, 4));
        // Cutting a hole of radius 19 and then adding a disc of radius 10 leaves an empty ring,
        // which reads as the lens.
        body = body.subtracted(circle(50, 58, 19));
        body.addPath(circle(50, 58, 10));
        p.fillPath(body, c);
        break;
    }
    case Glyph::Info: {
        QPainterPath info = circle(50, 50, 42);
        info = info.subtracted(circle(50, 28, 8)).subtracted(rect(43, 42, 14, 36, 3));
        p.fillPath(info, c);
        break;
    }
    case Glyph::Person: {
        QPainterPath shoulders;
        shoulders.addEllipse(QRectF(16, 54, 68, 64));
        QPainterPath cut;
        // The ellipse of the shoulders runs down to y = 118, beyond the design square.
        // Intersecting it with this rectangle gives a flat lower edge at 90.
        cut.addRect(QRectF(0, 0, 100, 90));
        p.fillPath(circle(50, 30, 19), c);
        p.fillPath(shoulders.intersected(cut), c);
        break;
    }
    case Glyph::Bell: {
        QPainterPath bell;
        // The left and right halves of the outline mirror each other at x = 50, control points
        // included.
        bell.moveTo(14, 74);
        bell.cubicTo(28, 66, 24, 44, 28, 34);
        bell.cubicTo(34, 14, 66, 14, 72, 34);
        bell.cubicTo(76, 44, 72, 66, 86, 74);
        bell.closeSubpath();
        p.fillPath(bell, c);
        p.fillPath(circle(50, 84, 9), c);
        p.fillPath(circle(50, 12, 6), c);
        break;
    }
    case Glyph::Freeze:
        p.setPen(stroke(c, 7));
        for (int i = 0; i < 3; ++i) {
            // Three lines through the centre, 60 degrees apart, make six arms. The inner loop adds
            // a pair of side branches to both ends of each line, from 26 to 38 units out.
            QTransform t;
            t.translate(50, 50);
            t.rotate(i * 60);
            p.drawLine(t.map(QPointF(0, -42)), t.map(QPointF(0, 42)));
            for (int end : {-1, 1}) {
                p.drawLine(t.map(QPointF(0, end * 26)), t.map(QPointF(-12, end * 38)));
                p.drawLine(t.map(QPointF(0, end * 26)), t.map(QPointF(12, end * 38)));
            }
        }
        break;
    case Glyph::ArrowUp: case Glyph::ArrowDown: case Glyph::ArrowLeft: case Glyph::ArrowRight:
    case Glyph::First: case Glyph::Last:
        arrowGlyph(p, g, c);
        break;
    case Glyph::Check:
        p.setPen(stroke(c, 16));
        p.drawPolyline(QPolygonF({{16, 52}, {40, 76}, {86, 24}}));
        break;
    case Glyph::Lightning:
        p.fillPath(polygon({{58, 6}, {20, 56}, {46, 56}, {36, 94}, {80, 40}, {54, 40}, {68, 6}}), c);
        break;
    case Glyph::Motion:
        p.fillPath(circle(22, 50, 12), c);
        // The span runs from -40 to 40 degrees, so the waves open evenly to the right of the dot.
        p.strokePath(arcs(QPointF(22, 50), {26, 44, 62}, -40, 80), stroke(c, 9));
        break;
    case Glyph::TextLines:
        // Lines alternate between 76 and 56 units in width, at y = 14, 34, 54 and 74.
        for (int i = 0; i < 4; ++i)
            p.fillPath(rect(12, 14 + i * 20, i % 2 ? 56 : 76, 11, 3), c);
        break;
    case Glyph::CameraOff:
        p.fillPath(cameraPath(), c);
        // A dark line twice as wide goes under the red one and leaves 4.5 units on each side,
        // which sets the stroke apart from the camera body.
        p.setPen(stroke(dark, 18));
        p.drawLine(QPointF(14, 86), QPointF(86, 14));
        p.setPen(stroke(QColor(230, 70, 60), 9));
        p.drawLine(QPointF(14, 86), QPointF(86, 14));
        break;
    }
}

// Draws a seven-segment digit. The remainder by 10 means that only the last decimal digit counts;
// the value must not be negative.
void drawDigit(QPainter &p, int digit, const QRectF &box, const QColor &c)
{
    // Segments a..g as bits 0..6.
    static const unsigned char kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                                0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    // Entry s is the rectangle for bit s of the segment table: top, upper right, lower right,
    // bottom, lower left, upper left, middle. Both tables depend on this order.
    static const QRectF kRects[7] = {
        {26, 8, 48, 12},  {70, 12, 12, 38}, {70, 50, 12, 38}, {26, 80, 48, 12},
        {18, 50, 12, 38}, {18, 12, 12, 38}, {26, 44, 48, 12},
    };
    DesignBox design(p, box);
    // Each segment is filled on its own, so the places where neighbours overlap at the corners
    // stay filled.
    for (int s = 0; s < 7; ++s)
        if (kSegments[digit % 10] & (1 << s))
            p.fillPath(rect(kRects[s].x(), kRects[s].y(), kRects[s].width(), kRects[s].height(), 4), c);
}
