#ifndef TSETUPDISPSEQ_H
#define TSETUPDISPSEQ_H

#include <QRect>

class QWidget;
class TCombo;

// The camera sequence of an output, as the display and spot pages edit it:
// sixteen position choices ("X", then the cameras 1..N), four to a row.
// The sequence never holds a camera twice: choosing a camera that another
// position holds exchanges the two positions.  Entries are camera indexes
// (0 = camera 1), -1 for no camera.
class TSeqGrid
{
public:
    enum { Positions = 16, PerRow = 4 };

    // Creates the sixteen choices as children of `parent`, ids firstId ..
    // firstId + 15.
    void create(QWidget *parent, int firstId);
    TCombo *combo(int pos) const { return pos >= 0 && pos < Positions ? m_combo[pos] : nullptr; }
    // The position of a choice id, -1 when the id is not one of them.
    int position(int id) const;

    // Places the choices from (x, y), rows `rowStep` apart, each `w` x `h`
    // with `gap` between columns; positions at or beyond `cameras` are
    // hidden.  Returns the number of rows the visible positions take.
    int layout(int x, int y, int w, int h, int gap, int rowStep, int cameras);
    // The area the visible choices cover (empty when none).
    QRect area() const;
    // Refills the items of the visible positions' choices (signals held).
    void fill(int cameras);
    // Shows the sequence: first repairs a duplicate among the first
    // `cameras` entries (entries 0..cameras-1 become 0..cameras-1); true
    // when it did.  The choices are set with their signals held.
    bool load(int *orders, int cameras);

    // A choice of item idx at position pos.  Applies the exchange rule to
    // `orders` and shows the exchanged position's new value in its choice
    // (signals held).  Returns that position, or -1 when no other position
    // changed.
    int choose(int *orders, int cameras, int pos, int idx);

    // The rule itself, without choices: returns the position that took the
    // old entry of pos, or -1.
    static int exchange(int *orders, int cameras, int pos, int idx);
    // Two different positions among the first `cameras` hold one camera
    // (empty positions never count).
    static bool hasDuplicate(const int *orders, int cameras);
    static int clampCameras(int cameras);
    // The choice of an order entry: its camera, or "X" (empty) for an entry
    // that names no camera of the `cameras` (the settings file may hold any
    // number).
    static int comboIndex(int entry, int cameras);

private:
    TCombo *m_combo[Positions] = {};
    int m_firstId = 0;
};

#endif
