/*
 * Expands rows of plain numbers into the linked focus entries that findNextFocus walks. Each arrow
 * of a control is resolved either to a neighbour inside its block or to a reference that the
 * screen's resolver turns into a widget, and a link that stays null is pointed back at the
 * control.
 */
#include "tfocustable.h"

#include "tbutton.h"
#include "tcombo.h"
#include "tedit.h"
#include "tslider.h"

int focusKindOf(const QWidget *w)
{
    if (qobject_cast<const TCombo *>(w))
        return FocusKind_Combo;
    if (qobject_cast<const TSlider *>(w))
        return FocusKind_Slider;
    if (qobject_cast<const TEdit *>(w) || (w && w->inherits("QDateTimeEdit")))
        return FocusKind_Edit;
    if (qobject_cast<const TButton *>(w))
        return FocusKind_Button;
    return 0;
}

namespace {

enum Dir { Right, Left, Down, Up };

// The block index an arrow reaches from index i, or -1 off the edge (and
// no wrap).
int stepInBlock(const TFocusRow &row, int i, Dir dir, bool wrap)
{
    const int cols = qMax(1, row.cols);
    const int r = i / cols, c = i % cols;
    const int rowStart = r * cols;
    const int rowEnd = qMin(rowStart + cols, row.count) - 1;
    // The last row with a cell in this column, as the bottom row may be short: 7 controls in 3
    // columns give (7 - 1 - 2) / 3 = 1 for column 2, but 2 for column 0.
    const int lastRow = (row.count - 1 - c) / cols;
    switch (dir) {
    case Right:
        return i < rowEnd ? i + 1 : (wrap ? rowStart : -1);
    case Left:
        return i > rowStart ? i - 1 : (wrap ? rowEnd : -1);
    case Down:
        return r < lastRow ? i + cols : (wrap ? c : -1);
    case Up:
        return r > 0 ? i - cols : (wrap ? lastRow * cols + c : -1);
    }
    return -1;
}

} // namespace

void appendFocusRows(QVector<TFocusLink> &table, const TFocusRow *rows, int count,
                     const std::function<QWidget *(int)> &control)
{
    for (int k = 0; k < count; ++k) {
        const TFocusRow &row = rows[k];
        for (int i = 0; i < row.count; ++i) {
            QWidget *w = control(row.ctrl + i);
            if (!w)
                continue;
            auto target = [&](int link, Dir dir) -> QWidget * {
                int ref = link;
                // FocusSelf is -1 and has every bit set, so the sign is tested before the flag.
                if (link > 0 && (link & FocusStepFlag)) {
                    const int j = stepInBlock(row, i, dir, link & FocusWrapFlag);
                    if (j >= 0)
                        return control(row.ctrl + j);
                    // The cast restores the sign: focusStep(-1) stores 0xffff, which becomes -1,
                    // FocusSelf, again.
                    ref = static_cast<short>(link & 0xffff);
                }
                return ref == FocusSelf ? nullptr : control(ref);
            };
            TFocusLink e{focusKindOf(w), w, target(row.right, Right), target(row.left, Left),
                         target(row.down, Down), target(row.up, Up)};
            // findNextFocus starts only from an entry whose four links are set.
            for (QWidget **l : {&e.right, &e.left, &e.down, &e.up})
                if (!*l)
                    *l = w;
            table.append(e);
        }
    }
}
