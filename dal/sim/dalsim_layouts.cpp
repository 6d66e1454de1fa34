// Live layouts of the simulated board: the grid of every layout id and the
// order in which the board offers them.  The skin generator compiles this
// file too, so that every layout button shows the layout as it is laid out.
#include "dalsim_profile.h"

namespace {

// Big cells sit side by side from the top-left corner; the rest of the grid
// is single cells.
const LayoutDef kLayouts[] = {
    {1, 1, 1, 1, 0, 0},   {2, 4, 2, 2, 0, 0},   {3, 6, 3, 3, 1, 2},   {4, 9, 3, 3, 0, 0},
    {5, 8, 4, 4, 1, 3},   {6, 13, 4, 4, 1, 2},  {7, 10, 4, 4, 2, 2},  {8, 12, 4, 3, 0, 0},
    {9, 16, 4, 4, 0, 0},  {10, 13, 4, 4, 1, 2}, {11, 10, 4, 4, 2, 2}, {12, 20, 5, 4, 0, 0},
    {13, 17, 5, 5, 1, 3}, {14, 21, 6, 6, 1, 4}, {15, 18, 6, 4, 2, 2}, {16, 25, 5, 5, 0, 0},
    {17, 32, 8, 4, 0, 0},
};

// The board offers its layouts in the order of the recorder's layout
// pictures: one order for 6, 12 and 20 cameras, one for every other count.
const int kOrderSixFamily[12] = {1, 2, 3, 4, 7, 8, 6, 9, 13, 14, 15, 12};
const int kOrderOther[12] = {1, 2, 5, 10, 4, 11, 9, 13, 14, 12, 16, 17};

const int *layoutOrder(int cameras)
{
    return cameras == 6 || cameras == 12 || cameras == 20 ? kOrderSixFamily : kOrderOther;
}

} // namespace

const LayoutDef *Profile::layoutDef(int id)
{
    for (const LayoutDef &d : kLayouts)
        if (d.id == id)
            return &d;
    return nullptr;
}

int Profile::layoutIdForCells(int cells, int cameras)
{
    const int *order = layoutOrder(cameras);
    for (int i = 0; i < 12; ++i)
        if (layoutDef(order[i])->cells == cells)
            return order[i];
    for (const LayoutDef &d : kLayouts)
        if (d.cells == cells)
            return d.id;
    return -1;
}

std::vector<int> Profile::offeredLayouts(int cameras)
{
    // In order, up to the first layout that shows every camera at once.
    std::vector<int> ids;
    const int *order = layoutOrder(cameras);
    for (int i = 0; i < 12; ++i) {
        ids.push_back(order[i]);
        if (layoutDef(order[i])->cells >= cameras)
            break;
    }
    return ids;
}

int Profile::layoutCells(int id, int w, int h, VidWnd out[32])
{
    const LayoutDef *d = layoutDef(id);
    if (!d)
        d = layoutDef(1);
    const int cw = w / d->cols, ch = h / d->rows;
    bool used[8][8] = {};
    int n = 0;
    for (int b = 0; b < d->nbig && n < 32; ++b) {
        int gx = b * d->span, gy = 0;
        out[n++] = VidWnd{0, -1, gx * cw, gy * ch, d->span * cw, d->span * ch};
        for (int y = 0; y < d->span; ++y)
            for (int x = 0; x < d->span; ++x)
                used[gy + y][gx + x] = true;
    }
    for (int y = 0; y < d->rows; ++y)
        for (int x = 0; x < d->cols && n < 32; ++x)
            if (!used[y][x])
                out[n++] = VidWnd{0, -1, x * cw, y * ch, cw, ch};
    return n;
}
