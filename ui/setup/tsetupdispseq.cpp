/*
 * Keeps a grid of combo boxes in step with the caller's array of cameras by display position,
 * where -1 is an empty position. Entry 0 of a combo stands for empty, so camera 4 is entry 5. load
 * brings the array into the combos, and choose takes a selection back through exchange, which
 * swaps cameras so that none appears twice.
 */
#include "tsetupdispseq.h"

#include <QSignalBlocker>

#include "tcombo.h"
#include "tconfig.h"

int TSeqGrid::clampCameras(int cameras)
{
    return qBound(0, cameras, int(Positions));
}

int TSeqGrid::comboIndex(int entry, int cameras)
{
    return entry >= 0 && entry < cameras ? entry + 1 : 0;
}

void TSeqGrid::create(QWidget *parent, int firstId)
{
    m_firstId = firstId;
    for (int p = 0; p < Positions; ++p)
        m_combo[p] = new TCombo(parent, firstId + p);
}

int TSeqGrid::position(int id) const
{
    const int p = id - m_firstId;
    return p >= 0 && p < Positions ? p : -1;
}

int TSeqGrid::layout(int x, int y, int w, int h, int gap, int rowStep, int cameras)
{
    const int n = clampCameras(cameras);
    for (int p = 0; p < Positions; ++p) {
        if (!m_combo[p])
            continue;
        m_combo[p]->setGeometry(x + (w + gap) * (p % PerRow), y + rowStep * (p / PerRow), w, h);
        m_combo[p]->setVisible(p < n);
    }
    // Rounded up to whole lines, so that the caller can place its next row below a partly filled
    // one.
    return (n + PerRow - 1) / PerRow;
}

QRect TSeqGrid::area() const
{
    QRect r;
    for (TCombo *c : m_combo)
        if (c && !c->isHidden())
            r = r.united(c->geometry());
    return r;
}

void TSeqGrid::fill(int cameras)
{
    const int n = clampCameras(cameras);
    const QStringList items = g_config->getdata(IDX_DATA_SEQ_CAMERA);
    for (int p = 0; p < n; ++p) {
        TCombo *c = m_combo[p];
        if (!c)
            continue;
        const QSignalBlocker hold(c);
        const int keep = c->currentIndex();
        c->clear();
        c->addItems(items);
        if (keep >= 0 && keep < c->count())
            c->setCurrentIndex(keep);
    }
}

bool TSeqGrid::hasDuplicate(const int *orders, int cameras)
{
    const int n = clampCameras(cameras);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (orders[i] >= 0 && orders[i] == orders[j])
                return true;
    return false;
}

bool TSeqGrid::load(int *orders, int cameras)
{
    const int n = clampCameras(cameras);
    const bool dup = hasDuplicate(orders, n);
    // One duplicate resets the whole order: 0, 1, 1, 3 becomes 0, 1, 2, 3.
    if (dup)
        for (int p = 0; p < n; ++p)
            orders[p] = p;
    for (int p = 0; p < n; ++p) {
        if (!m_combo[p])
            continue;
        const QSignalBlocker hold(m_combo[p]);
        m_combo[p]->setCurrentIndex(comboIndex(orders[p], n));
    }
    return dup;
}

// Returns the other position that changed, or -1 if there is none. From 0, 1, 2, 3, entry 3 at
// position 0 means camera 2, giving 2, 1, 0, 3 and the result 2.
int TSeqGrid::exchange(int *orders, int cameras, int pos, int idx)
{
    const int n = clampCameras(cameras);
    if (pos < 0 || pos >= n || idx < 0)
        return -1;
    if (idx == 0) {
        orders[pos] = -1;
        return -1;
    }
    const int cam = idx - 1;
    for (int k = 0; k < n; ++k) {
        if (orders[k] != cam)
            continue;
        if (k == pos)
            return -1;
        orders[k] = orders[pos];
        orders[pos] = cam;
        return k;
    }
    orders[pos] = cam;
    return -1;
}

int TSeqGrid::choose(int *orders, int cameras, int pos, int idx)
{
    const int k = exchange(orders, cameras, pos, idx);
    if (k >= 0 && m_combo[k]) {
        // The array already holds the swap, so this combo is updated without signalling a new
        // choice.
        const QSignalBlocker hold(m_combo[k]);
        m_combo[k]->setCurrentIndex(comboIndex(orders[k], clampCameras(cameras)));
    }
    return k;
}
